#include <QComboBox>
#include <QDateTime>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "link/command_memo.h"
#include "recording/command_text.h"
#include "recording/debug_console_window.h"
#include "workbench/control_events.h"
#include "workbench/data_debug_page.h"
#include "workbench/elided_text.h"
#include "workbench/main_window.h"
#include "workbench/save_file_dialog.h"
#include "workbench/windows.h"

// The command line of the DATA/DEBUG page: a command typed or picked from the prepared list goes to the controller
// with SEND or Enter; the replies fill the page's memo, which can be saved and cleared.

void TForm1::ConnectCommandLine()
{
    DataDebugPage *page = TabItem8;
    connect(page->ComboEdit15, &QComboBox::editTextChanged, this, [this] { ComboEdit15ChangeTracking(); });
    OnPopupClosed(page->ComboEdit15, [this] { ComboEdit15ClosePopup(); });
    OnKeyPress(page->ComboEdit15, [this](int key) { ComboEdit15KeyDown(key); });
    OnClicked(page->Button3, this, &TForm1::Button3Click);
    OnClicked(page->Button40, this, &TForm1::Button40Click);
    OnClicked(page->Button41, this, &TForm1::Button41Click);
    OnClicked(page->Button42, this, &TForm1::Button42Click);
    OnClicked(page->Button108, this, &TForm1::Button108Click);
}

// A picked list line leaves its command in the line and shows the whole line as the description.
void TForm1::ComboEdit15ChangeTracking()
{
    QComboBox *combo = TabItem8->ComboEdit15;
    const QString text = combo->currentText();
    const QString command = ListLineCommand(text);
    if (command == text)
        return;
    TabItem8->Text75->setText(text);
    combo->setEditText(command);
}

void TForm1::ComboEdit15ClosePopup()
{
    TabItem8->Text75->setText(QStringLiteral("---"));
    CommandCaretToEnd = 1;
}

void TForm1::ComboEdit15KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Button3Click();
}

// No check here: the send routine tells about a missing connection itself.
void TForm1::Button3Click()
{
    TcpUdpRsClient1Senden(CommandToSend(TabItem8->ComboEdit15->currentText()), 0);
}

void TForm1::Button40Click()
{
    const QString text = TabItem8->Memo2->toPlainText();
    SaveLinesAs({QStringLiteral("Dateiname eingeben:"), QStringLiteral("Textdatei (*.txt)"), QStringLiteral("txt"),
                 DataDir, DatedFileName(QStringLiteral("Debug_"), QDateTime::currentDateTime())},
                text.isEmpty() ? QStringList() : text.split(u'\n'));
}

void TForm1::Button41Click()
{
    TabItem8->Memo2->clear();
}

void TForm1::Button42Click()
{
    TabItem8->ListBox3->clear();
}

void TForm1::Button108Click()
{
    Form19->show();
    Form19->raise();
    Form19->activateWindow();
}
