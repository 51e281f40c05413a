#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "link/command_value.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "link/routines.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_restore_page.h"
#include "workbench/device_selection.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

constexpr int RomIdLength = 16;
const QString FreePosition = QStringLiteral("FFFFFFFFFFFFFFFF");

// The acknowledgement codes the reply parser leaves in OwdRestoreAck.
enum Ack : quint8 { IdSet = 1, NameSet = 2, ArticleSet = 3, ListSaved = 4 };

void Note(const QString &text)
{
    Form7->MyShow(QStringLiteral("INFO"), text, 0);
}

// Every state that waits is entered with its countdown, so none can wait on a countdown of 0.
void Enter(TForm1 &form, int state, int wait)
{
    form.OwdRestoreState = state;
    form.OwdRestoreWait = wait;
}

// One tick of the current wait; true once its countdown has run out.
bool CountedDown(TForm1 &form)
{
    if (form.OwdRestoreWait > 0)
        --form.OwdRestoreWait;
    return form.OwdRestoreWait == 0;
}

// A plain wait: once its countdown has run out, the restore goes on in state next.
void WaitThen(TForm1 &form, int next)
{
    if (CountedDown(form))
        form.OwdRestoreState = next;
}

// A step that tells the user what it does, sends its command and waits in state for the controller.
void Send(TForm1 &form, const QString &note, const QString &command, int state, int wait)
{
    Note(note);
    form.TcpUdpRsClient1Senden(command, 0);
    Enter(form, state, wait);
}

// What selecting a row fills and the restore then sends.
QStringList DeviceFields(const TForm1 &form)
{
    const OwdStandardPage *fields = form.TabItem4->TabItem20;
    return {QString::number(form.SelectedOwdNo), fields->Edit16->text(), fields->Edit15->text(),
            fields->Text70->text()};
}

void SelectRow(TForm1 &form, int row)
{
    form.RESTORE->ListBox6->setCurrentRow(row);
    form.ListBox6Click();
    form.OwdRestoreRow = row;
    form.OwdRestoreFields = DeviceFields(form);
}

// Selects the restore's row again when another device was chosen since (or its fields were changed); otherwise
// nothing happens, so the commands go as the row was selected once.
void KeepRow(TForm1 &form)
{
    if (form.RESTORE->ListBox6->currentRow() != form.OwdRestoreRow || DeviceFields(form) != form.OwdRestoreFields)
        SelectRow(form, form.OwdRestoreRow);
}

bool NextRowExists(const TForm1 &form)
{
    return form.OwdRestoreRow + 1 < form.RESTORE->ListBox6->count();
}

// What went wrong names the device the row holds, as the controller's list shows it; a row without a device number
// (or gone, when another project was opened meanwhile) can only be named by its place.
QString DeviceName(const QListWidget *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    const int device = item ? DeviceNoOfRow(item->text()) : 0;
    return device != 0 ? QStringLiteral("OWD%1").arg(device) : QStringLiteral("ROW %1").arg(row + 1);
}

// Rows holding a ROM id that the id command cannot take (shorter than its 16 characters) or no device number.
// Free positions are no such rows: the restore passes over them anyway.
QList<int> UnsendableRows(const QListWidget *list)
{
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        const QString romId = GetField(text, QStringLiteral(" "), 2);
        if (romId.isEmpty() || romId == FreePosition)
            continue;
        if (CommandValue(romId.left(RomIdLength)).size() != RomIdLength || DeviceNoOfRow(text) == 0)
            rows.append(row);
    }
    return rows;
}

// The restore's row has a device to register.
bool RowToRestore(TForm1 &form)
{
    KeepRow(form);
    return !form.TabItem4->TabItem20->Edit16->text().isEmpty() &&
           !form.OwdRestoreSkippedRows.contains(form.OwdRestoreRow);
}

// An acknowledgement did not come: nothing more is registered, the partial list is not saved permanently (the
// controller keeps its old list over a power cycle), and RESTORE ALL does not go on to the settings.
void GiveUp(TForm1 &form, const char *what)
{
    form.OwdRestoreFailure = QStringLiteral("%1: THE CONTROLLER DID NOT ACKNOWLEDGE THE %2.\n\r"
                                            "THE OWD-LIST WAS NOT SAVED PERMANENT.")
                                 .arg(DeviceName(form.RESTORE->ListBox6, form.OwdRestoreRow), QLatin1String(what));
    if (Tag(form.TabItem14->Button87) == 1) {
        form.OwdRestoreFailure += QStringLiteral("\n\rTHE CONTROLLER SETTINGS WERE NOT RESTORED.");
        SetTag(form.TabItem14->Button87, 0);
    }
    form.OwdRestoreState = 58;
}

// What went wrong, for the message at the end; empty when every row was restored.
QString EndMessage(const TForm1 &form)
{
    QStringList lines;
    if (!form.OwdRestoreFailure.isEmpty())
        lines << form.OwdRestoreFailure;
    if (!form.OwdRestoreSkippedRows.isEmpty()) {
        QStringList rows;
        for (int row : form.OwdRestoreSkippedRows)
            rows << DeviceName(form.RESTORE->ListBox6, row);
        lines << QStringLiteral("NOT RESTORED (ROM-ID NOT 16 CHARACTERS OR NO OWD NUMBER): ") + rows.join(", ");
    }
    return lines.join(QStringLiteral("\n\r"));
}

} // namespace

// Writes the opened project's device list into the controller: the bus stops, the list is deleted, every row with
// a ROM id is registered again with its name and article number, each step waiting for the controller's
// acknowledgement, the list is saved permanently and the bus runs again. RESTORE ALL then goes on to the settings.
void TForm1::OwdRestoreStep()
{
    switch (OwdRestoreState) {
    case 200:
        // An acknowledgement left over from an earlier restore must not stand for one of this run.
        OwdRestoreAck = 0;
        OwdRestoreFailure.clear();
        OwdRestoreSkippedRows = UnsendableRows(RESTORE->ListBox6);
        Send(*this, "STOP RUNNING OWB...", "set,sys,run,0", 199, 10);
        break;
    case 199:
        WaitThen(*this, 198);
        break;
    case 198:
        Send(*this, "DELETE ALL OWD IN CONTROLLER...", "set,owb,delall", 197, 10);
        TabItem4->TabItem20->Text65->setText(QStringLiteral("---"));
        TabItem4->TabItem20->ComboEdit14->setEditText(QString());
        SelectRow(*this, 0);
        break;
    case 197:
        WaitThen(*this, 196);
        break;
    case 196:
        while (!RowToRestore(*this) && NextRowExists(*this))
            SelectRow(*this, OwdRestoreRow + 1);
        if (RowToRestore(*this)) {
            OwdRestoreRetries = 0;
            OwdRestoreState = 190;
        } else {
            OwdRestoreState = 60;
        }
        break;
    case 190:
        // The progress note counts the rows of the list, not the devices.
        Note(QStringLiteral("RESTORE OWD%1 DATA ...").arg(OwdRestoreRow + 1));
        KeepRow(*this);
        Button55Click();
        Enter(*this, 189, 20);
        break;
    case 189: {
        // An id acknowledged within five ticks of sending moves the restore on at the sixth.
        const bool timedOut = CountedDown(*this);
        if (OwdRestoreAck == IdSet && OwdRestoreWait < 15)
            OwdRestoreState = 188;
        else if (timedOut && OwdRestoreRetries < 2) {
            ++OwdRestoreRetries;
            OwdRestoreState = 190; // the id is sent again
        } else if (timedOut) {
            GiveUp(*this, "ROM-ID");
        }
        break;
    }
    case 188:
        KeepRow(*this);
        if (TabItem4->TabItem20->Edit15->text().isEmpty()) {
            OwdRestoreState = 180;
        } else {
            Button53Click();
            Enter(*this, 187, 10);
        }
        break;
    case 187: {
        const bool timedOut = CountedDown(*this);
        if (OwdRestoreAck == NameSet)
            OwdRestoreState = 180;
        else if (timedOut)
            GiveUp(*this, "NAME");
        break;
    }
    case 180:
        KeepRow(*this);
        // "---" and any other text that is no number send article 0.
        TcpUdpRsClient1Senden(QStringLiteral("set,owd,art,%1,%2")
                                  .arg(int(SelectedOwdNo))
                                  .arg(NumberOr(TabItem4->TabItem20->Text70->text(), 0)),
                              0);
        Enter(*this, 179, 10);
        break;
    case 179: {
        // The article step always takes nine or ten ticks.
        const bool timedOut = CountedDown(*this);
        if (OwdRestoreAck == ArticleSet && OwdRestoreWait < 2)
            OwdRestoreState = 170;
        else if (timedOut)
            GiveUp(*this, "ARTICLE NO");
        break;
    }
    case 170:
        if (NextRowExists(*this)) {
            SelectRow(*this, OwdRestoreRow + 1);
            OwdRestoreState = 196;
        } else {
            OwdRestoreState = 60;
        }
        break;
    case 60:
        Send(*this, "SAVE ALL OWD TO CONTROLLER PERMANENT...", "set,owb,save", 59, 50);
        break;
    case 59:
        if (CountedDown(*this) || OwdRestoreAck == ListSaved)
            OwdRestoreState = 58;
        break;
    case 58:
        Send(*this, "START RUNNING OWB...", "set,sys,run,1", 57, 10);
        break;
    case 57:
        WaitThen(*this, 56);
        break;
    case 56: {
        SelectRow(*this, 0);
        Button20Click();
        if (Tag(TabItem14->Button87) == 1) {
            Enter(*this, 10, 10);
        } else {
            Form7->CloseNote();
            OwdRestoreState = 0;
        }
        // The message waits for the user; it is shown after this tick, so the timers go on meanwhile.
        if (const QString message = EndMessage(*this); !message.isEmpty())
            QTimer::singleShot(0, this, [message] { Form7->MyShow("WARNING", message, TForm7::AnswerOk); });
        break;
    }
    case 10:
        WaitThen(*this, 9);
        break;
    case 9:
        // The restore is over before the settings restore is asked, which refuses while it runs.
        OwdRestoreState = 0;
        if (Tag(TabItem14->Button87) == 1) {
            Button65Click();
            if (Tag(RESTORE->Button65) != 1) {
                SetTag(TabItem14->Button87, 0);
                Form7->CloseNote();
            }
        }
        break;
    default:
        break;
    }
}
