#pragma once

#include <QByteArray>
#include <QString>

// MODBUS/TCP polling of the 1-Wire devices: device u (1 to 30) is unit u, its 17 holding registers start at
// register u x 100. The same frames go raw over the serial line.

constexpr quint8 ModbusLastUnit = 30;

// The 12-byte read request for one unit.
QByteArray ModbusReadRequest(quint8 unit);

// "OWD" + unit + "|MODBUS-DATA:" and each data byte in decimal followed by ",", ended by CR.
QString ModbusDataLine(quint8 unit, const QByteArray &data);

struct ModbusResponse
{
    enum Kind { None, Valid, Invalid };
    Kind Result = None;
    quint8 Unit = 0;
    QByteArray Data; // at most 35 bytes, only when Valid
};

// The bytes one TCP poll took from the connection. An answer counts only for the unit asked (1 to 30) and the
// transaction every request sends (0). Its header may stand anywhere, behind text the controller sent before; it is
// valid when exactly its announced byte count, at most 35, follows it to the end of the bytes. Of several headers
// the first that this holds for counts; a header without one makes the poll invalid.
ModbusResponse ScanModbusTcp(const QByteArray &bytes, quint8 expectedUnit);

// One chunk of the serial line. A response for the unit asked is recognised only at the chunk's start and is valid
// when the chunk holds exactly the response, with at most 35 data bytes.
ModbusResponse CheckModbusSerial(const QByteArray &chunk, quint8 expectedUnit);
