#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <optional>

#include "link/ini_file.h"
#include "recording/chart_window.h"
#include "recording/color_combo_box.h"
#include "workbench/main_window.h"
#include "workbench/program_folders.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

// The Chart section of registration.ini: restored at the first showing of the chart window, saved at each close.

namespace {

const QString Section = QStringLiteral("Chart");
const BoundsKeys WindowBoundsKeys{Section, "FensterLeft", "FensterTop", "FensterWidth", "FensterHeight"};

QString Key(const char *name, int line)
{
    return name + QString::number(line);
}

int DefaultChannel(int line)
{
    return line <= TForm16::OwnLines ? line : 1;
}

qint32 DefaultColour(int line)
{
    switch (line) {
    case 2:
        return -65536; // red
    case 3:
        return -16776961; // blue
    case 4:
        return -16744448; // green
    default:
        return -16777216; // black
    }
}

// The user copy counts only when it holds chart settings; else the delivered defaults; else none. The user copy is
// read once, for the check and the settings alike.
std::optional<IniFile> SettingsFile()
{
    const QString user = Form1->InternDir + "registration.ini";
    const QString defaults = Form1->ProgramDir + "Dateien/registration.ini";
    if (QFile::exists(user)) {
        IniFile ini(user);
        if (ini.ReadInteger(Section, "dummy", 0) == 1)
            return ini;
    }
    if (QFile::exists(defaults))
        return IniFile(defaults);
    return std::nullopt;
}

// The box's handler runs once after the box is set, also when the box did not change.
template <typename Handler> void SetBox(QCheckBox *box, bool checked, Handler handler)
{
    if (!box)
        return;
    {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    handler();
}

} // namespace

void TForm16::FormShow()
{
    ConnectChartLines();
    // Later showings keep what the controls hold: restoring again would change lines under a running record.
    if (!SettingsRestored) {
        SettingsRestored = true;
        RestoreSettings();
    }
    ChartShown = 1;
    HideValueDisplay();
    CalloutPanel1->hide();
    ChartDirty = true;
}

void TForm16::RestoreSettings()
{
    const std::optional<IniFile> file = SettingsFile();
    if (!file)
        return;
    const IniFile &ini = *file;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    RestoreBounds(this, ReadBounds(ini, WindowBoundsKeys, {0, 0, 930, 480}), Form1->DesktopGeometry());

    for (int line = 1; line <= ChartLines; ++line) {
        if (QComboBox *source = ChartLine(line).Source)
            source->setCurrentIndex(ini.ReadInteger(Section, Key("OWD-Nr", line), 0));
    }
    // Lines 5 to 20 first, then 1 to 4.
    for (int step = 0; step < ChartLines; ++step) {
        const int line = (step + OwnLines) % ChartLines + 1;
        const LineControls controls = ChartLine(line);
        if (controls.Channel)
            controls.Channel->setCurrentIndex(ini.ReadInteger(Section, Key("OWD-Par", line), DefaultChannel(line)));
        if (controls.Colour)
            controls.Colour->SetColor(quint32(ini.ReadInteger(Section, Key("Farbe", line), DefaultColour(line))));
        SetBox(controls.Show, ini.ReadBool(Section, Key("Visible", line), false), [&] { LineShowChange(line); });
    }
    for (int line = 1; line <= ChartLines; ++line) {
        SetBox(ChartLine(line).RightAxis, ini.ReadBool(Section, Key("LinksRechts", line), false),
               [&] { LineRightAxisChange(line); });
    }
    SetBox(CheckBox5, ini.ReadBool(Section, "ScalingAutomLinks", true), [this] { CheckBox5Change(); });
    SetBox(CheckBox6, ini.ReadBool(Section, "ScalingautomRechts", true), [this] { CheckBox6Change(); });
    SetBox(CheckBox7, ini.ReadBool(Section, "HelplinesLinks", false), [this] { CheckBox7Change(); });
    SetBox(CheckBox8, ini.ReadBool(Section, "HelplinesRechts", false), [this] { CheckBox8Change(); });

    // The bounds are applied as the edits' own change would apply them.
    Edit1->setText(QString::number(ini.ReadInteger(Section, "LinksMin", 0)));
    Edit1Change();
    Edit2->setText(QString::number(ini.ReadInteger(Section, "RechtsMin", 0)));
    Edit2Change();
    Edit3->setText(QString::number(ini.ReadInteger(Section, "LinksMax", 65535)));
    Edit3Change();
    Edit4->setText(QString::number(ini.ReadInteger(Section, "RechtsMax", 65535)));
    Edit4Change();
    Edit5->setText(QString::number(ini.ReadInteger(Section, "PointsPerPage", 500)));
    Edit5Change();
    SpinBox1->setValue(ini.ReadInteger(Section, "TaktModbus", 10));
}

void TForm16::MyClose()
{
    if (!isVisible() || Form1->InternDir.isEmpty())
        return;
    IniFile ini(Form1->InternDir + "registration.ini");
    ini.WriteInteger(Section, "dummy", 1);
    // A maximised or minimised window keeps the bounds of its last normal state in the file.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        WriteBounds(ini, WindowBoundsKeys, this);
    // A line whose controls are not there keeps what the file holds for it.
    for (int line = 1; line <= ChartLines; ++line) {
        const LineControls controls = ChartLine(line);
        if (controls.Source)
            ini.WriteInteger(Section, Key("OWD-Nr", line), controls.Source->currentIndex());
        if (controls.Channel)
            ini.WriteInteger(Section, Key("OWD-Par", line), controls.Channel->currentIndex());
        if (controls.Colour)
            ini.WriteInteger(Section, Key("Farbe", line), qint32(controls.Colour->Color()));
        if (controls.Show)
            ini.WriteBool(Section, Key("Visible", line), controls.Show->isChecked());
        if (controls.RightAxis)
            ini.WriteBool(Section, Key("LinksRechts", line), controls.RightAxis->isChecked());
    }
    ini.WriteBool(Section, "ScalingAutomLinks", CheckBox5->isChecked());
    ini.WriteBool(Section, "ScalingautomRechts", CheckBox6->isChecked());
    ini.WriteBool(Section, "HelplinesLinks", CheckBox7->isChecked());
    ini.WriteBool(Section, "HelplinesRechts", CheckBox8->isChecked());
    ini.WriteString(Section, "LinksMin", Edit1->text());
    ini.WriteString(Section, "RechtsMin", Edit2->text());
    ini.WriteString(Section, "LinksMax", Edit3->text());
    ini.WriteString(Section, "RechtsMax", Edit4->text());
    ini.WriteString(Section, "PointsPerPage", Edit5->text());
    ini.WriteInteger(Section, "TaktModbus", SpinBox1->value());
    // Saving is a courtesy at closing time: a failure leaves the old file as it was.
    UpdateUserSettings(ini);
}
