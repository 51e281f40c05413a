#pragma once

class ReplyLine;

// The keyword rows of the reply parser by area, each area's rows in their fixed order. They write the pages'
// controls, their project mirrors and the main window's shared state; the parser runs the areas in the order
// of reply_parser.cpp.

// Factory keys, new-controller flag, clock, identity, firmware, description and location.
void ControllerIdentityRows(const ReplyLine &line);
// System alarm, alarm status and limits, digital outputs and inputs, analog output.
void ControllerAlarmAndIoRows(const ReplyLine &line);
// The fifteen settings of SETTING/MAIN.
void SettingsEditorRows(const ReplyLine &line);
// "_DIO|": the input-to-output mode.
void InputToOutputModeRow(const ReplyLine &line);
// "_COUNT|": the number of devices.
void DeviceCountRow(const ReplyLine &line);
// "_KALALARM|": the KAL ALARM setting.
void KalAlarmRow(const ReplyLine &line);
// "LST|": one row of the device list.
void DeviceListRow(const ReplyLine &line);
// "_SEN": a value of an analog input.
void AnalogInputRow(const ReplyLine &line);
// "LSTE1|": one row of the device error list and its summary.
void ErrorListRow(const ReplyLine &line);
// "_ERR": an error message of the controller.
void ControllerErrorRow(const ReplyLine &line);
// Acknowledgements of deleting devices, deleting the device memory and saving the device list.
void DeviceDeleteAndSaveRows(const ReplyLine &line);
// "_SAVE|1": settings and alarm limits saved permanently.
void SettingsSavedRow(const ReplyLine &line);
// "_RUN|": the bus runs or pauses.
void BusRunRow(const ReplyLine &line);
// Acknowledgements of device id, article, move and name commands.
void DeviceAcknowledgementRows(const ReplyLine &line);
// Values of the selected device.
void DeviceValueRow(const ReplyLine &line);
// Sensor-finder settings, finder state and the found sensor's data.
void SensorFinderRows(const ReplyLine &line);
