#pragma once

#include <QString>

// The device number of a device-list row (between "_OWD" and the next blank); 0 when it is no byte-sized number.
quint8 DeviceNoOfRow(const QString &row);
