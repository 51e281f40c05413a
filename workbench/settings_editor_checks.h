#pragma once

#include <QStringList>

// The checks of the settings editors, made while the user types and a moment after the last key.

enum class EditorKind {
    Switch,              // "OFF" or "ON"; "0" and "1" are taken for them
    TwoValue,            // "0" or "1"
    Range,               // a number within the typed range, re-checked later against the stricter range
    RangeWithoutRecheck, // a number within the typed range
    ItemList,            // one of the listed items
    DelayedOnly,         // anything while typing, checked only by the re-check
    NumberInList,        // a number that is one of the listed items; no colour, no key filter
};

struct EditorRule
{
    EditorKind Kind;
    int TypedMin = 0;
    int TypedMax = 0;
};

// The key releases that leave an editor alone: Tab, Shift, Page Up, Page Down, End, Home, Left and Right arrow.
bool KeyLeavesEditorAlone(int qtKey);

// The editor's text after the check of a key release; a refused text becomes empty.
QString CheckedText(const EditorRule &rule, const QString &text, const QStringList &items);

// Whether a key release that passed the filter marks the editor red, and whether it (re)starts the re-check.
bool MarksEdited(EditorKind kind);
bool StartsRecheck(EditorKind kind);

// The re-check about a second after the last key: a text whose value (fallback for no number) lies outside
// Min to Max is emptied; with ZeroPasses the value 0 is kept too.
struct RecheckRule
{
    int Min;
    int Max;
    int Fallback;
    bool ZeroPasses = false;
};

bool PassesRecheck(const RecheckRule &rule, const QString &text);

// Ticks of the main window's 100 ms timer from the last key release to the re-check.
inline constexpr int RecheckDelayTicks = 10;
