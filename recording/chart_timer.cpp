#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <qcustomplot.h>

#include "link/message_dialog.h"
#include "link/regional.h"
#include "recording/chart_record.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// The chart window's 100 ms timer runs from start to exit, shown or not: polling and recording go on meanwhile.

namespace {

constexpr int TicksPerSecond = 10;
// Under steady traffic the record waits at most this long after its first value (or a poll interval, when longer).
constexpr int LatestRecordTicks = 100;

} // namespace

void TForm16::Timer1Timer()
{
    Timer1Guard.Run([this] {
        if (HoverDelay > 0 && --HoverDelay == 0) {
            HideValueDisplay();
            HoverArmed = 1;
        }
        ModbusPollStep();
        if (ChartLinesClosed) {
            ChartLinesClosed = 0;
            raise();
            activateWindow();
        }
        RecordStep();
        KeepOneLineShown();
        RedrawStep();
    });
}

// Every "MODBUS INTERVAL" seconds the link asks each device a chart line shows; the count goes on while polling is
// off, so ticking the box after a pause starts a cycle at once.
void TForm16::ModbusPollStep()
{
    ++ModbusTick;
    if (ModbusTick < SpinBox1->value() * TicksPerSecond || !CheckBox14->isChecked())
        return;
    // The link was switched to UDP since the box was ticked.
    if (!Form1->ModbusPossible()) {
        RefuseModbusPolling(false);
        return;
    }
    ModbusTick = 0;
    Form1->ModbusUnitTable.fill(0);
    for (int line = 1; line <= ChartLines; ++line) {
        const int unit = LineSrc[size_t(line)].mid(3, 2).toInt();
        if (unit >= 1 && unit <= ChartIntake::Devices)
            Form1->ModbusUnitTable[size_t(unit)] = 1;
    }
    Form1->ModbusUnit = 1;
    Form1->TcpUdpRsClient1Senden({}, 1);
}

// UDP has no MODBUS path: rather than stay ticked with nothing polled, the box is unticked with a note. A tick
// refused at once leaves no trace (quiet: as if never ticked); polling that lost its path ends as an untick does.
void TForm16::RefuseModbusPolling(bool quiet)
{
    {
        const QSignalBlocker blocker(quiet ? CheckBox14 : nullptr);
        CheckBox14->setChecked(false);
    }
    Form7->MyShow("INFORMATION", "MODBUS POLLING NEEDS TCP OR THE SERIAL LINE.", 1);
}

// A record is due 1.2 s after the last reply line, and at the latest some seconds after its first value, so a
// steady stream of lines cannot hold it back.
void TForm16::RecordStep()
{
    if (UnrecordedTicks >= 0)
        ++UnrecordedTicks;
    bool due = false;
    if (RecordDelay > 0)
        due = --RecordDelay == 0;
    const int latest = std::max(LatestRecordTicks, CheckBox14->isChecked() ? SpinBox1->value() * TicksPerSecond : 0);
    if (UnrecordedTicks >= latest)
        due = true;
    if (due && CheckBox9->isChecked())
        ProcDatensatzAnlegen();
}

void TForm16::ProcDatensatzAnlegen()
{
    const QString folder = RecordFolder();
    QList<ChartRecord::Line> lines;
    for (int line = 1; line <= ChartLines; ++line) {
        if (!LineActive(line))
            continue;
        const auto at = size_t(line);
        const qint32 value = ChartLineValue[at];
        lines.append({LineSrc[at] + LineChan[at], value == ChartIntake::NoValue ? QString() : QString::number(value),
                      ChartLineOwdNo[at], ChartLineStatus[at], ChartLineErrorCounter[at], ChartLineArticle[at]});
    }
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(WallClockMs());
    const ChartRecord::Text record = ChartRecord::Build(lines, CheckBox14->isChecked(), Regional::ShortDate(now.date()),
                                                        Regional::LongTime(now.time()));

    // A file's columns are those of its header: other columns start a new file.
    QString error;
    const bool current = !ChartRecordFileName.isEmpty() && QFile::exists(QDir(folder).filePath(ChartRecordFileName)) &&
                         record.Header == ChartRecordHeader;
    if (!current) {
        const QString name = ChartRecord::Create(folder, ChartRecord::FileName(now), record.Header, &error);
        ChartRecordFileName = name;
        ChartRecordHeader = record.Header;
    }
    if (ChartRecordFileName.isEmpty() ||
        !ChartRecord::Append(QDir(folder).filePath(ChartRecordFileName), record, &error)) {
        // The values wait for the next record; the reason is shown once, until a record is written again.
        if (!RecordFailing) {
            RecordStatusText->setText("CHART DATA NOT STORED IN " + QDir::toNativeSeparators(folder) + ": " + error);
            RecordStatusText->setToolTip(RecordStatusText->text());
        }
        RecordFailing = true;
        UnrecordedTicks = 0;
        return;
    }
    ChartLineValue.fill(ChartIntake::NoValue);
    UnrecordedTicks = -1;
    if (RecordFailing) {
        RecordStatusText->clear();
        RecordStatusText->setToolTip({});
    }
    RecordFailing = false;
}

void TForm16::KeepOneLineShown()
{
    for (int line = 1; line <= ChartLines; ++line) {
        if (const QCheckBox *show = LineShowBox(line); show && show->isChecked())
            return;
    }
    CheckBox10->setChecked(true);
}

// At most one redraw per tick, and none while the window is hidden.
void TForm16::RedrawStep()
{
    if (!ChartDirty || !isVisible())
        return;
    ChartDirty = false;
    ShowView();
    Chart1->replot();
}
