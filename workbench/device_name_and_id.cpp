#include <QLineEdit>

#include "link/command_value.h"
#include "link/message_dialog.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

constexpr int TypedNameLength = 18;
constexpr int SentNameLength = 20;
constexpr int RomIdLength = 16;

void Inform(const QString &text)
{
    Form7->MyShow(QStringLiteral("INFORMATION"), text, TForm7::AnswerOk);
}

// Cuts the field back to its limit, with the note, once a key release finds it longer.
void LimitTyping(QLineEdit *field, int limit, const QString &note)
{
    if (field->text().size() <= limit)
        return;
    field->setText(field->text().left(limit));
    Inform(note);
}

bool DeviceSelected()
{
    if (Form1->SelectedOwdNo != 0)
        return true;
    Inform(QStringLiteral("NO OWD SELECTED."));
    return false;
}

} // namespace

void TForm1::Edit15KeyUp()
{
    LimitTyping(TabItem4->TabItem20->Edit15, TypedNameLength, QStringLiteral("MAXIMUM LENGTH (18) REACHED."));
}

// Typing stops at 18 characters, but a name taken from a list row or a project may use the command's 20.
void TForm1::Button53Click()
{
    if (!DeviceSelected())
        return;
    const QString name = CommandValue(TabItem4->TabItem20->Edit15->text().left(SentNameLength));
    TcpUdpRsClient1Senden(QStringLiteral("set,owd,name,%1,%2").arg(int(SelectedOwdNo)).arg(name), 0);
}

void TForm1::Edit16KeyUp()
{
    LimitTyping(TabItem4->TabItem20->Edit16, RomIdLength, QStringLiteral("LENGTH SERIALNUMBER 16 CHARACTERS."));
}

void TForm1::Button55Click()
{
    const QString romId = CommandValue(TabItem4->TabItem20->Edit16->text().left(RomIdLength));
    if (!DeviceSelected())
        return;
    if (romId.size() != RomIdLength) {
        Inform(QStringLiteral("THE LENGTH MUST BE EXACTLY 16 CHARACTERS."));
        return;
    }
    TcpUdpRsClient1Senden(QStringLiteral("set,owd,id,%1,%2").arg(int(SelectedOwdNo)).arg(romId), 0);
}
