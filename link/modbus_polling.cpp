#include "link/modbus_frame.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "workbench/main_window.h"

bool TForm1::ModbusPossible() const
{
    const bool serial = Serial->SerialConnected == 1 && RelayMode == 0;
    return serial || !UdpInUse();
}

// The request for the next polled unit from ModbusUnit on; empty when no poll cycle runs or it is over.
QByteArray TForm1::NextModbusRequest()
{
    if (ModbusUnit == 0)
        return {};
    while (ModbusUnit <= ModbusLastUnit && ModbusUnitTable[ModbusUnit] == 0)
        ++ModbusUnit;
    if (ModbusUnit > ModbusLastUnit)
        return {};
    ModbusMode = 1;
    return ModbusReadRequest(ModbusUnit);
}

// Takes every byte the TCP client holds while responses are expected; a valid response becomes a data line and
// asks the next unit, an invalid one asks the same unit again.
void TForm1::ModbusTcpScan()
{
    const ModbusResponse response = ScanModbusTcp(IdTCPClient1->readAll(), ModbusUnit);
    if (response.Result == ModbusResponse::None)
        return;
    if (response.Result == ModbusResponse::Valid) {
        ProcEmpfangen(ModbusDataLine(response.Unit, response.Data), LineSource::Modbus);
        if (ModbusUnit >= ModbusLastUnit || ModbusMode != 1)
            return;
        ++ModbusUnit;
    }
    TcpUdpRsClient1Senden({}, 1);
}

// The serial line is back in text mode after each valid response until the next request goes out.
void TForm1::ModbusSerialResponse(const QByteArray &chunk)
{
    const ModbusResponse response = CheckModbusSerial(chunk, ModbusUnit);
    if (response.Result == ModbusResponse::None)
        return;
    if (response.Result == ModbusResponse::Valid) {
        ProcEmpfangen(ModbusDataLine(response.Unit, response.Data), LineSource::Modbus);
        ModbusMode = 0;
        if (ModbusUnit >= ModbusLastUnit)
            return;
        ++ModbusUnit;
    }
    TcpUdpRsClient1Senden({}, 1);
}
