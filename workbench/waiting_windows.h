#pragma once

#include <QString>

class QWidget;

// A note that nobody reads: its caption and text on standard error.
void TellUnread(const QString &caption, const QString &text);

// Closes the popups and the windows that wait for an answer, the latest first, down to below (which stays, as do the
// windows under it): their callers get the answer of a close without a button (NO where there is one), and their
// event loops end once the current handler returns. A note closed so tells its text on standard error, as nobody read
// it. True when there was one to close.
bool CloseWaitingWindows(const QWidget *below = nullptr);
