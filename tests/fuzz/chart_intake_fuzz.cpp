// libFuzzer target: reply lines straight into the chart intake of a shown chart window, with chart lines set up from
// the input, and arbitrary values into a chart line's series and its value summaries. The receive-path target stops
// at the intake's gate (its chart window is never shown); this one goes past it.
//
// Input: byte 0 chooses the mode. Lines mode (even): bytes 1 to 8 set the source and channel of chart lines 1 to 4
// (item index modulo the item count), bit 1 of byte 0 arms the automatic assignment; the rest is reply lines
// separated by LF, taken as Latin-1 and cut to their printable characters as the receive path does. Series mode (odd):
// the rest is 32-bit values (little endian), each added to one series; the last eight bytes read as two point numbers
// bound the range that is measured.
#include <QComboBox>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <qcustomplot.h>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/line_splitter.h"
#include "link/message_dialog.h"
#include "recording/chart_intake_rules.h"
#include "recording/chart_window.h"
#include "workbench/windows.h"

using ChartIntake::NoValue;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    Form7->ScriptAnswers({});
    Form16->show();
    return 0;
}

namespace {

constexpr int Lines = TForm16::ChartLines;
constexpr size_t SetUpBytes = 9;

// Every input starts from an empty chart with no value held, every line OFF but the first four, which the input
// sets, and the automatic assignment armed or used up.
void StartClean(const uint8_t *data, bool armed)
{
    Form16->Button3Click();
    for (int line = 1; line <= TForm16::OwnLines; ++line) {
        const TForm16::LineControls controls = Form16->ChartLine(line);
        controls.Source->setCurrentIndex(data[2 * line - 1] % controls.Source->count());
        controls.Channel->setCurrentIndex(data[2 * line] % controls.Channel->count());
    }
    if (!armed)
        Form16->AutoAssignCount = TForm16::AutoAssignLimit;
    for (const auto &series : Form16->Series)
        series->Clear();
    Form16->ChartLineValue.fill(NoValue);
}

int ClaimFlags()
{
    int claimed = 0;
    for (const auto &device : Form16->AutoAssignTable) {
        for (const quint8 flag : device)
            claimed += flag;
    }
    return claimed;
}

// A point reaches only the lines that show the device channel or sensor the reply names, never as NoValue, and
// its value is what the line holds for the next record.
void CheckPoints(const QString &line, const std::array<int, Lines> &before)
{
    const bool modbus = line.contains(u"MODBUS-DATA");
    for (int chartLine = 1; chartLine <= Lines; ++chartLine) {
        const ChartSeries &series = *Form16->Series[size_t(chartLine - 1)];
        const int added = series.Count() - before[size_t(chartLine - 1)];
        RequireProperty(added == 0 || added == 1, "at most one point a reply line");
        if (added == 0)
            continue;
        const double value = series.Value(series.Count() - 1);
        RequireProperty(value != NoValue, "NoValue never becomes a point");
        RequireProperty(value == Form16->ChartLineValue[size_t(chartLine)], "a point's value is held for the record");
        const TForm16::LineControls controls = Form16->ChartLine(chartLine);
        const QString src = controls.Source->currentText();
        const QString chan = controls.Channel->currentText();
        RequireProperty(!src.isEmpty() && !src.contains(u"OFF"), "a point only on an active line");
        RequireProperty(line.contains(src + (modbus || chan.isEmpty() ? QStringLiteral("|") : chan)),
                        "a point only from a reply that names the line's device channel or sensor");
    }
}

void FeedLines(const uint8_t *data, size_t size)
{
    const bool armed = data[0] & 2;
    StartClean(data, armed);
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char *>(data + SetUpBytes), qsizetype(size - SetUpBytes));
    for (const QStringView raw : QStringView(text).tokenize(u'\n')) {
        const QString line = PrintableText(raw);
        std::array<int, Lines> before{};
        for (int chartLine = 0; chartLine < Lines; ++chartLine)
            before[size_t(chartLine)] = Form16->Series[size_t(chartLine)]->Count();
        Form16->Chartdarstellung(line);
        CheckPoints(line, before);
        RequireProperty(Form16->RecordDelay == TForm16::RecordDelayTicks, "every reply line arms the record");
        RequireProperty(Form16->AutoAssignCount <= TForm16::AutoAssignLimit, "line 20 is never assigned automatically");
        if (armed)
            RequireProperty(Form16->AutoAssignCount == ClaimFlags(), "one claim for every automatically assigned line");
    }
}

// The summaries answer for any run of points as the points themselves do.
void FeedValues(const uint8_t *data, size_t size)
{
    ChartSeries &series = *Form16->Series[0];
    series.Clear();
    const size_t values = (size - 1) / 4;
    for (size_t i = 0; i < values; ++i) {
        qint32 value;
        memcpy(&value, data + 1 + 4 * i, sizeof value);
        series.Add(value, qint64(i));
    }
    if (values < 3)
        return;
    quint32 ends[2];
    memcpy(ends, data + size - sizeof ends, sizeof ends);
    const double lower = double(ends[0] % values) - 0.5 * (ends[0] >> 31);
    const double upper = lower + double(ends[1] % values);
    double lowest = 0;
    double highest = 0;
    bool any = false;
    for (int i = 0; i < series.Count(); ++i) {
        if (series.Key(i) < lower || series.Key(i) > upper)
            continue;
        lowest = any ? std::min(lowest, series.Value(i)) : series.Value(i);
        highest = any ? std::max(highest, series.Value(i)) : series.Value(i);
        any = true;
    }
    QCPRange measured;
    RequireProperty(series.ValueRange(QCPRange(lower, upper), measured) == any,
                    "a range holds points when it has some");
    if (any)
        RequireProperty(measured.lower == lowest && measured.upper == highest,
                        "a measured range is that of its points");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < SetUpBytes)
        return 0;
    if (data[0] & 1)
        FeedValues(data, size);
    else
        FeedLines(data, size);
    return 0;
}
