#include "link/reply_parser.h"

#include "link/relay_server_window.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

void EvaluateReplyRows(const QString &text, std::initializer_list<ReplyRows> areas)
{
    try {
        const ReplyLine line(text);
        for (const ReplyRows rows : areas)
            rows(line);
    } catch (...) {
        // Silently: the line is given up, the link goes on with the next one.
    }
}

void TForm1::BefehlAuswerten(const QString &line)
{
    // Relay clients see every reply unchanged; a failing relay must not keep the line from the rows.
    try {
        Form18->IdTCPServer1Mysenden(line);
    } catch (...) {
    }

    // A fixed order, so that a failing row always skips the same rows after it.
    EvaluateReplyRows(line, {ControllerIdentityRows, ControllerAlarmAndIoRows, SettingsEditorRows, InputToOutputModeRow,
                             DeviceCountRow, KalAlarmRow, DeviceListRow, AnalogInputRow, ErrorListRow,
                             ControllerErrorRow, DeviceDeleteAndSaveRows, SettingsSavedRow, BusRunRow,
                             DeviceAcknowledgementRows, DeviceValueRow, SensorFinderRows});
}
