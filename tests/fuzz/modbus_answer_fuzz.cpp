// libFuzzer target: MODBUS answers as they come from the controller, over TCP (behind and among text) and on the
// serial line, up to the chart line they feed. The property that matters: an answer is only ever taken for the
// unit asked, from bytes that follow each other as a whole answer.
//
// Input: byte 0 is the unit asked (modulo 32, so 0 and 31, which no request names, come too); byte 1 the mode:
//   0 the rest is one TCP poll's bytes; 1 the rest is one serial chunk, through the link into a shown chart;
//   2 a well-formed answer, its data the rest after a text prefix whose length is byte 2 (cut to printable
//     characters): it must be found behind the text and read back by the chart as the link wrote it.
#include <QComboBox>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/message_dialog.h"
#include "link/modbus_frame.h"
#include "recording/chart_intake_rules.h"
#include "recording/chart_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    Form16->show();
    Form16->AutoAssignCount = TForm16::AutoAssignLimit;
    return 0;
}

namespace {

constexpr int MaxDataBytes = 35;

QByteArray Answer(quint8 unit, const QByteArray &data)
{
    const int length = 3 + int(data.size());
    return QByteArray(4, 0) + char(length >> 8) + char(length & 0xFF) + char(unit) + char(3) + char(data.size()) + data;
}

// A valid answer is the unit asked, and its data is what follows a header for that unit (transaction and protocol
// 0) and the byte count, to the end of the bytes.
void CheckValid(const ModbusResponse &response, const QByteArray &bytes, quint8 unit)
{
    if (response.Result != ModbusResponse::Valid)
        return;
    RequireProperty(unit >= 1 && unit <= ModbusLastUnit && response.Unit == unit, "an answer only for the unit asked");
    const qsizetype dataAt = bytes.size() - response.Data.size();
    RequireProperty(response.Data.size() <= MaxDataBytes && dataAt >= 9,
                    "an answer holds a header and at most 35 bytes");
    const QByteArray header = bytes.mid(dataAt - 9, 9);
    RequireProperty(header.startsWith(QByteArray(5, 0)) && header[5] != 0 && quint8(header[6]) == unit &&
                        quint8(header[8]) == response.Data.size() && bytes.endsWith(response.Data),
                    "an answer's data follows its own header");
}

void TcpPoll(quint8 unit, const QByteArray &bytes)
{
    CheckValid(ScanModbusTcp(bytes, unit), bytes, unit);
}

// Chart line 1 shows the unit asked, line 2 another unit: only line 1 may take a value.
void SerialChunk(quint8 unit, const QByteArray &chunk)
{
    const ModbusResponse response = CheckModbusSerial(chunk, unit);
    CheckValid(response, chunk, unit);
    if (response.Result == ModbusResponse::Valid)
        RequireProperty(chunk.size() == response.Data.size() + 9, "a serial answer is the whole chunk");

    Form16->ChartLine(1).Source->setCurrentText(QStringLiteral("OWD%1").arg(unit));
    Form16->ChartLine(2).Source->setCurrentText(QStringLiteral("OWD%1").arg(unit % ModbusLastUnit + 1));
    Form16->ChartLineValue.fill(ChartIntake::NoValue);
    Form1->ModbusUnitTable.fill(0);
    Form1->ClearReceived(TForm1::LineSource::Modbus);
    Form1->ModbusUnit = unit;
    Form1->ModbusMode = 1;
    // A valid answer asks the next unit, which finds no link: that note is answered at once.
    Form7->StopScript();
    Form7->ScriptAnswers({});
    Form1->ModbusSerialResponse(chunk);
    RequireProperty(Form16->ChartLineValue[2] == ChartIntake::NoValue, "no value for a unit that was not asked");
}

// The registers as the chart reads them from the bytes of an answer, 0 where the answer does not reach.
qint32 Register(const QByteArray &data, int first, int bytes)
{
    if (data.size() < first + bytes)
        return 0;
    quint32 value = 0;
    for (int i = first; i < first + bytes; ++i)
        value = value << 8 | quint8(data[i]);
    return qint32(value);
}

void WellFormed(quint8 unit, const QByteArray &rest)
{
    if (unit < 1 || unit > ModbusLastUnit || rest.isEmpty())
        return;
    QByteArray prefix = rest.left(quint8(rest[0]) + 1).mid(1);
    for (char &c : prefix)
        c = char(32 + quint8(c) % 95);
    const QByteArray data = rest.mid(1 + prefix.size()).left(MaxDataBytes);
    const ModbusResponse tcp = ScanModbusTcp(prefix + Answer(unit, data), unit);
    RequireProperty(tcp.Result == ModbusResponse::Valid && tcp.Data == data, "a whole answer behind text is taken");
    const ModbusResponse serial = CheckModbusSerial(Answer(unit, data), unit);
    RequireProperty(serial.Result == ModbusResponse::Valid && serial.Data == data, "a whole serial answer is taken");

    const ChartIntake::ModbusData read = ChartIntake::DecodeModbusData(ModbusDataLine(unit, data).chopped(1));
    RequireProperty(read.Device == QStringLiteral("OWD%1").arg(unit), "the chart reads the unit's device");
    RequireProperty(read.Register0 == Register(data, 0, 2), "the chart reads register 0");
    for (int channel = 0; channel < 5; ++channel)
        RequireProperty(read.Channels[size_t(channel)] == Register(data, 2 + 4 * channel, 4),
                        "the chart reads a channel");
    RequireProperty(read.Status == Register(data, 22, 4) && read.ErrorCounter == Register(data, 26, 4) &&
                        read.Article == Register(data, 30, 4),
                    "the chart reads status, error counter and article");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto unit = quint8(data[0] % 32);
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    switch (data[1] % 3) {
    case 0:
        TcpPoll(unit, rest);
        break;
    case 1:
        SerialChunk(unit, rest);
        break;
    default:
        WellFormed(unit, rest);
        break;
    }
    return 0;
}
