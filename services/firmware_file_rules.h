#pragma once

#include <QByteArrayView>
#include <QString>

// Rules for the firmware file that need no window.

// The file name the choice dialog proposes: the last downloaded firmware file when its name ends exactly in
// ".bin" or ".bin1" (a ".BIN" is not proposed), else none.
QString ProposedFirmwareFile(const QString &lastDownloadedFile);

// The folder the choice dialog opens in: the last firmware folder while it exists, else the data folder.
QString FirmwareChoiceFolder(const QString &firmwareDir, const QString &dataDir);

// True when the image was built for the controller's MCU series: it holds "qmcu" and the series digit,
// case-sensitively, anywhere in its bytes. A controller that reported no series (0) counts as series 1; series
// outside 0 to 6 match no file.
bool FirmwareFitsSeries(QByteArrayView image, int mcuSeries);
