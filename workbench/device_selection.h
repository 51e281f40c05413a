#pragma once

#include <QString>

// The device number of a device-list row (between "_OWD" and the next blank); 0 when it is no byte-sized number.
quint8 DeviceNoOfRow(const QString &row);

// The article number of a device-list row (field 4, a leading "DS" dropped); 0 when it is no number up to 65535.
quint16 ArticleNoOfRow(const QString &row);
