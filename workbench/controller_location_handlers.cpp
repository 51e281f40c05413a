/*
 * Sends the location and identification entries of the system page to the controller, one
 * "set,sys,..." command per click. The four text settings share one path that reads the field,
 * passes it through CommandValue and cuts it to the limit of that setting. The height is checked
 * first and goes out only when the check calls it valid.
 */
#include <QLineEdit>

#include "link/command_value.h"
#include "link/message_dialog.h"
#include "workbench/controller_commands.h"
#include "workbench/main_window.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// A text setting is sent at most limit characters long; a longer text is cut after a note.
void SendTextSetting(TForm1 &form, const QLineEdit *edit, int limit, const QString &prefix)
{
    const QString text = CommandValue(edit->text());
    // The length is measured after CommandValue, so note and cut concern the text that is really
    // sent: 14 characters with a limit of 12 bring the note, and the first 12 go out.
    if (text.size() > limit)
        Form7->MyShow("INFORMATION", QStringLiteral("THE INPUT LENGTH IS LIMITED TO %1 CHARACTERS.").arg(limit),
                      TForm7::AnswerOk);
    form.TcpUdpRsClient1Senden(prefix + text.left(limit), 0);
}

} // namespace

void TForm1::Button113Click()
{
    SendTextSetting(*this, TabItem25->Edit32, 12, "set,sys,latitude,");
}

void TForm1::Button114Click()
{
    SendTextSetting(*this, TabItem25->Edit33, 12, "set,sys,longitude,");
}

void TForm1::Button116Click()
{
    SendTextSetting(*this, TabItem25->Edit35, 20, "set,sys,description,");
}

void TForm1::Button117Click()
{
    SendTextSetting(*this, TabItem25->Edit36, 10, "set,sys,number,");
}

void TForm1::Button115Click()
{
    const HeightValue height = CheckHeight(TabItem25->Edit34->text());
    switch (height.Result) {
    case HeightValue::NotANumber:
        Form7->MyShow("INFORMATION", "ONLY NUMBERS CAN BE ENTERED (0-65535)", TForm7::AnswerOk);
        return;
    case HeightValue::TooLarge:
        Form7->MyShow("INFORMATION", "THE MAXIMUM VALUE IS 65535", TForm7::AnswerOk);
        return;
    case HeightValue::Valid:
        // The command carries the text CheckHeight returned, not the field's own.
        TcpUdpRsClient1Senden("set,sys,height," + height.Text, 0);
        return;
    }
}
