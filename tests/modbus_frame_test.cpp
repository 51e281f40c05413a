/*
 * Checks the MODBUS frame functions on plain bytes, with no link or window behind them. Small
 * builders assemble TCP-style answers whose announced byte count may differ from what follows, and
 * a table runs each chunk through both the TCP scan and the serial check. The two share the
 * expected data but have separate expected results, because the scan may look past leading bytes
 * and the serial check may not.
 */
#include <QTest>

#include "link/modbus_frame.h"

namespace {

// The length and count fields come from announced, not from the size of data, so a caller can
// build a frame that lies about itself. The length covers unit, function and count as well: 34
// announced bytes give 37, sent as 00 25.
QByteArray Answer(quint8 unit, int announced, const QByteArray &data, quint16 transaction = 0)
{
    const int length = 3 + announced;
    return QByteArray(1, char(transaction >> 8)) + char(transaction & 0xFF) + QByteArray(2, 0) + char(length >> 8) +
           char(length & 0xFF) + char(unit) + char(3) + char(announced) + data;
}

QByteArray Response(quint8 unit, int announced, int delivered, quint16 transaction = 0)
{
    QByteArray data;
    for (int i = 0; i < delivered; ++i)
        data.append(char(i + 1));
    return Answer(unit, announced, data, transaction);
}

QByteArray Data(int count)
{
    // Nine bytes stand before the data: two each for transaction, protocol and length, then unit,
    // function and count.
    return Response(0, count, count).mid(9);
}

// Registers whose bytes read like the header of an answer for unit 7.
const QByteArray HeaderLikeData = QByteArray::fromHex("00000000000507") + QByteArray(27, 1);
// A header for unit 7 and more than 100 bytes after it: a wrapping window read its end as unit 12's answer.
const QByteArray BeyondTheWindow =
    QByteArray::fromHex("00000000002507") + QByteArray(100, 'x') + QByteArray::fromHex("0c030401020304");

} // namespace

class ModbusFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void readRequest_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("frame");
        // The first register is the unit times 100 and the count is 17: unit 2 asks from 00c8
        // (200), unit 30 from 0bb8 (3000). Seventeen registers make the 34 data bytes of a normal
        // answer.
        QTest::newRow("unit 2") << 2 << QByteArray::fromHex("000000000006020300c80011");
        QTest::newRow("unit 5") << 5 << QByteArray::fromHex("000000000006050301f40011");
        QTest::newRow("unit 30") << 30 << QByteArray::fromHex("0000000000061e030bb80011");
    }
    void readRequest()
    {
        QFETCH(int, unit);
        QFETCH(QByteArray, frame);
        QCOMPARE(ModbusReadRequest(quint8(unit)), frame);
    }

    void dataLine()
    {
        // Each byte becomes a decimal number followed by a comma, the last one too, so 00 15 reads
        // "0,21,".
        QCOMPARE(ModbusDataLine(3, QByteArray::fromHex("0015")), QString("OWD3|MODBUS-DATA:0,21,\r"));
        QCOMPARE(ModbusDataLine(12, {}), QString("OWD12|MODBUS-DATA:\r"));
    }

    void responses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("tcpResult");
        QTest::addColumn<int>("serialResult");
        QTest::addColumn<QByteArray>("data");

        const int none = ModbusResponse::None;
        const int valid = ModbusResponse::Valid;
        const int invalid = ModbusResponse::Invalid;
        const QByteArray text = "_OWD1|2150\r\n_SEN2|00870\r\n";
        QTest::newRow("34 data bytes") << Response(7, 34, 34) << 7 << valid << valid << Data(34);
        QTest::newRow("35 data bytes is the most") << Response(7, 35, 35) << 7 << valid << valid << Data(35);
        QTest::newRow("short: 33 of 34") << Response(7, 34, 33) << 7 << invalid << invalid << QByteArray();
        QTest::newRow("one byte too many") << Response(7, 34, 34) + 'x' << 7 << invalid << invalid << QByteArray();
        QTest::newRow("byte count too large") << Response(7, 36, 36) << 7 << invalid << invalid << QByteArray();
        QTest::newRow("other unit") << Response(8, 34, 34) << 7 << none << none << QByteArray();
        QTest::newRow("other transaction") << Response(7, 34, 34, 1) << 7 << none << none << QByteArray();
        QTest::newRow("nothing") << QByteArray() << 7 << none << none << QByteArray();
        // Units 0 and 31 get no result even for a well-formed answer that carries the same number.
        QTest::newRow("no unit asked") << Response(0, 34, 34) << 0 << none << none << QByteArray();
        QTest::newRow("poll cycle over") << Response(31, 34, 34) << 31 << none << none << QByteArray();
        // Over TCP an answer is found behind text the controller sent; on the serial line only at the chunk's start.
        QTest::newRow("after leftover bytes")
            << QByteArray("ab") + Response(7, 34, 34) << 7 << valid << none << Data(34);
        QTest::newRow("after text") << text + Response(7, 34, 34) << 7 << valid << none << Data(34);
        QTest::newRow("text after the answer") << Response(7, 34, 34) + text << 7 << invalid << invalid << QByteArray();
        QTest::newRow("split: first part") << Response(7, 34, 20) << 7 << invalid << invalid << QByteArray();
        // The rest of a split answer has no header, so it counts as no answer rather than a bad
        // one.
        QTest::newRow("split: the rest") << Data(34).mid(20) << 7 << none << none << QByteArray();
        QTest::newRow("data that reads like a header")
            << Answer(7, 34, HeaderLikeData) << 7 << valid << valid << HeaderLikeData;
        QTest::newRow("more than a window after the header")
            << BeyondTheWindow << 7 << invalid << invalid << QByteArray();
    }
    void responses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, asked);
        QFETCH(int, tcpResult);
        QFETCH(int, serialResult);
        QFETCH(QByteArray, data);

        const ModbusResponse tcp = ScanModbusTcp(bytes, quint8(asked));
        QCOMPARE(int(tcp.Result), tcpResult);
        const ModbusResponse serial = CheckModbusSerial(bytes, quint8(asked));
        QCOMPARE(int(serial.Result), serialResult);
        // Unit and data are compared only for a valid result; the other rows leave the data column
        // empty.
        if (tcpResult == ModbusResponse::Valid) {
            QCOMPARE(tcp.Unit, quint8(asked));
            QCOMPARE(tcp.Data, data);
        }
        if (serialResult == ModbusResponse::Valid)
            QCOMPARE(serial.Data, data);
    }

    // Of a stale beginning and a whole answer in one poll, the whole answer counts.
    void tcpScanSkipsAnAnswerThatWasCutShort()
    {
        // The first answer needs 9 + 34 = 43 bytes, but the whole chunk has only 29 + 11 = 40. The
        // scan must therefore go on to offset 29, where a frame ends exactly with the chunk.
        const QByteArray bytes = Response(7, 34, 20) + Response(7, 2, 2);
        const ModbusResponse response = ScanModbusTcp(bytes, 7);
        QCOMPARE(int(response.Result), int(ModbusResponse::Valid));
        QCOMPARE(response.Data, QByteArray::fromHex("0102"));
    }
};

QTEST_APPLESS_MAIN(ModbusFrameTest)
#include "modbus_frame_test.moc"
