#include <QTest>

#include "link/modbus_frame.h"

namespace {

QByteArray Response(quint8 unit, int announced, int delivered)
{
    QByteArray data;
    for (int i = 0; i < delivered; ++i)
        data.append(char(i + 1));
    const int length = 3 + announced;
    return QByteArray::fromHex("00000000") + char(length >> 8) + char(length & 0xFF) + char(unit) + char(3) +
           char(announced) + data;
}

QByteArray Data(int count)
{
    return Response(0, count, count).mid(9);
}

} // namespace

class ModbusFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void readRequest_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QByteArray>("frame");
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
        QCOMPARE(ModbusDataLine(3, QByteArray::fromHex("0015")), QString("OWD3|MODBUS-DATA:0,21,\r"));
        QCOMPARE(ModbusDataLine(12, {}), QString("OWD12|MODBUS-DATA:\r"));
    }

    void responses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("tcpResult");
        QTest::addColumn<int>("serialResult");
        QTest::addColumn<QByteArray>("data");

        const int none = ModbusResponse::None;
        const int valid = ModbusResponse::Valid;
        const int invalid = ModbusResponse::Invalid;
        QTest::newRow("34 data bytes") << Response(7, 34, 34) << valid << valid << Data(34);
        QTest::newRow("35 data bytes is the most") << Response(7, 35, 35) << valid << valid << Data(35);
        QTest::newRow("short: 33 of 34") << Response(7, 34, 33) << invalid << invalid << QByteArray();
        QTest::newRow("one byte too many") << Response(7, 34, 34) + 'x' << invalid << invalid << QByteArray();
        QTest::newRow("byte count too large") << Response(7, 36, 36) << invalid << invalid << QByteArray();
        QTest::newRow("other unit") << Response(8, 34, 34) << none << none << QByteArray();
        QTest::newRow("nothing") << QByteArray() << none << none << QByteArray();
        // Over TCP a response is found behind leftover bytes; on the serial line only at the chunk's start.
        QTest::newRow("after leftover bytes") << QByteArray("ab") + Response(7, 34, 34) << valid << none << Data(34);
    }
    void responses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, tcpResult);
        QFETCH(int, serialResult);
        QFETCH(QByteArray, data);

        const ModbusResponse tcp = ScanModbusTcp(bytes, 7);
        QCOMPARE(int(tcp.Result), tcpResult);
        const ModbusResponse serial = CheckModbusSerial(bytes, 7);
        QCOMPARE(int(serial.Result), serialResult);
        if (tcpResult == ModbusResponse::Valid) {
            QCOMPARE(tcp.Unit, quint8(7));
            QCOMPARE(tcp.Data, data);
        }
        if (serialResult == ModbusResponse::Valid)
            QCOMPARE(serial.Data, data);
    }

    void tcpScanTakesTheLastHeader()
    {
        const QByteArray bytes = Response(7, 34, 20) + Response(7, 2, 2);
        const ModbusResponse response = ScanModbusTcp(bytes, 7);
        QCOMPARE(int(response.Result), int(ModbusResponse::Valid));
        QCOMPARE(response.Data, QByteArray::fromHex("0102"));
    }
};

QTEST_APPLESS_MAIN(ModbusFrameTest)
#include "modbus_frame_test.moc"
