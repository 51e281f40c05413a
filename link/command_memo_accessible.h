#pragma once

#include <QString>

class CommandMemo;

// Command memos speak to screen readers and UI automation as read-only multi-line text: their text, caret and
// selection, and what each batch of lines changed. The interface comes from a factory that this installs once.
void InstallCommandMemoAccessible();

// What a memo's text and selection just did, for whoever listens to the accessibility layer; offsets count the
// characters of its text. A batch reports the text that went and the text that came, once each. Empty text is no
// change.
void AnnounceMemoTextRemoved(CommandMemo *memo, qsizetype position, const QString &text);
void AnnounceMemoTextInserted(CommandMemo *memo, qsizetype position, const QString &text);
void AnnounceMemoSelection(CommandMemo *memo);
