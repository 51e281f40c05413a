#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>
#include <QTimeEdit>

#include "link/ini_file.h"
#include "link/list_file.h"
#include "link/message_dialog.h"
#include "recording/debug_console_window.h"
#include "workbench/editor_items.h"
#include "workbench/main_window.h"
#include "workbench/program_folders.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

// The console's section of the user's registration.ini: its bounds, the ten commands and intervals and the forced
// pause. The section is read at every show and written only once it was read in this run, so a run that never opened
// the console leaves what is stored untouched.

namespace {

const QString Section = QStringLiteral("DebugIntern");
// Intervals are stored in one format whatever the regional time format, so a file moves between locales.
const QString IntervalFormat = QStringLiteral("HH:mm:ss");
const BoundsKeys WindowBoundsKeys{Section, "FormLeft", "FormTop", "FormWidth", "FormHeight"};

QString UserSettingsPath()
{
    return Form1->InternDir + "registration.ini";
}

QString RowKey(const char *name, int row)
{
    return QLatin1String(name) + QString::number(row);
}

// A stored interval that is not a time leaves its row at 00:00:00; the other rows still load.
QTime StoredInterval(const IniFile &ini, int row)
{
    const QTime time = QTime::fromString(ini.ReadString(Section, RowKey("Intervall", row), {}), IntervalFormat);
    return time.isValid() ? time : QTime(0, 0);
}

} // namespace

void TForm19::FormShow()
{
    const QString commandList = Form1->ProgramDir + "Dateien/debugcommandlist.txt";
    if (QFileInfo::exists(commandList)) {
        const QStringList items = ReadListLines(commandList);
        for (CommandRow &line : Rows)
            ReplaceComboItems(line.Command, items);
    }
    for (CommandRow &line : Rows)
        line.Interval->setTime(QTime(0, 0));

    const IniFile ini(UserSettingsPath());
    DebugSettingsLoaded = 1;
    PlaceStoredBounds(ReadBounds(ini, WindowBoundsKeys, {100, 100, 900, 700}));
    for (int row = 1; row <= RowCount; ++row)
        Rows[size_t(row - 1)].Command->setEditText(ini.ReadString(Section, RowKey("Befehl", row), {}));
    for (int row = 1; row <= RowCount; ++row)
        Rows[size_t(row - 1)].Interval->setTime(StoredInterval(ini, row));
    SpinBox1->setValue(ini.ReadInteger(Section, "Zwangspause", 10));
}

// A stored size below the size limits is taken as it stands: the limits are there to stop the person from dragging
// the window smaller, so they come down to the stored size until the window is shown again.
void TForm19::PlaceStoredBounds(const StoredBounds &stored)
{
    const QRect workArea = Form1->DesktopGeometry();
    const std::optional<QRect> bounds = BoundsOnWorkArea(stored, {}, workArea);
    setMinimumSize(bounds ? SizeLimits.boundedTo(bounds->size()) : SizeLimits);
    PlaceOnWorkArea(this, bounds, workArea);
}

void TForm19::MyClose()
{
    if (DebugSettingsLoaded != 1)
        return;
    IniFile ini(UserSettingsPath());
    WriteBounds(ini, WindowBoundsKeys, this);
    for (int row = 1; row <= RowCount; ++row)
        ini.WriteString(Section, RowKey("Befehl", row), Rows[size_t(row - 1)].Command->currentText());
    for (int row = 1; row <= RowCount; ++row)
        ini.WriteString(Section, RowKey("Intervall", row),
                        Rows[size_t(row - 1)].Interval->time().toString(IntervalFormat));
    ini.WriteInteger(Section, "Zwangspause", SpinBox1->value());
    if (const QString reason = UpdateUserSettings(ini); !reason.isEmpty()) {
        const QString caption = QStringLiteral("INFORMATION");
        const QString text = QStringLiteral("THE SETTINGS OF DEBUG INTERN COULD NOT BE SAVED:\n%1\n%2")
                                 .arg(QDir::toNativeSeparators(ini.FileName()), reason);
        Form1->TellExitFailure(caption, text, [&] { Form7->MyShow(caption, text, TForm7::AnswerOk); });
    }
}
