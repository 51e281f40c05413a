/*
 * Pure decisions on editor text, free of any widget. One group judges the text at each key
 * release, the other judges the finished entry later against a narrower range, so a number may
 * pass through values that are too small while it is being typed.
 */
#include "workbench/settings_editor_checks.h"

#include <Qt>

#include "link/number_text.h"

bool KeyLeavesEditorAlone(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

namespace {

bool WithinTypedRange(const EditorRule &rule, const QString &text)
{
    // Text that is no number counts as -1, which lies below the typed minimum of each range editor
    // and is therefore refused.
    const int value = NumberOr(text, -1);
    return value >= rule.TypedMin && value <= rule.TypedMax;
}

// Exactly a listed item passes (an empty text stays empty); a text holding a line break can never pass.
bool Listed(const QString &text, const QStringList &items)
{
    return text.isEmpty() || items.contains(text);
}

} // namespace

QString CheckedText(const EditorRule &rule, const QString &text, const QStringList &items)
{
    switch (rule.Kind) {
    case EditorKind::Switch:
        if (text == u"0")
            return QStringLiteral("OFF");
        if (text == u"1")
            return QStringLiteral("ON");
        return text == u"OFF" || text == u"ON" ? text : QString();
    case EditorKind::TwoValue:
        return text == u"0" || text == u"1" ? text : QString();
    case EditorKind::Range:
    case EditorKind::RangeWithoutRecheck:
        return WithinTypedRange(rule, text) ? text : QString();
    case EditorKind::ItemList:
        return Listed(text, items) ? text : QString();
    case EditorKind::DelayedOnly:
        return text;
    case EditorKind::NumberInList:
        return NumberOr(text, -1) != -1 && Listed(text, items) ? text : QString();
    }
    return text;
}

bool MarksEdited(EditorKind kind)
{
    // In SettingsEditorKeyUp a false result also switches off the key filter, not only the red
    // mark.
    return kind != EditorKind::NumberInList;
}

bool StartsRecheck(EditorKind kind)
{
    return kind == EditorKind::Range || kind == EditorKind::DelayedOnly;
}

bool PassesRecheck(const RecheckRule &rule, const QString &text)
{
    // The fallback must lie outside Min to Max: the rule for -20 to 40 uses -9999, because -1
    // would let text without a number pass.
    const int value = NumberOr(text, rule.Fallback);
    return (value >= rule.Min && value <= rule.Max) || (rule.ZeroPasses && value == 0);
}
