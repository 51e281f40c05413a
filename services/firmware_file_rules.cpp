/*
 * Decides on names, folders and bytes without keeping any state, so download and upload can share
 * the rules.
 */
#include "services/firmware_file_rules.h"

#include <QDir>

QString ProposedFirmwareFile(const QString &lastDownloadedFile)
{
    const bool firmware =
        lastDownloadedFile.endsWith(QStringLiteral(".bin")) || lastDownloadedFile.endsWith(QStringLiteral(".bin1"));
    return firmware ? lastDownloadedFile : QString();
}

QString FirmwareChoiceFolder(const QString &firmwareDir, const QString &dataDir)
{
    // The empty path is ruled out first: QDir takes it for the current directory, which exists.
    return !firmwareDir.isEmpty() && QDir(firmwareDir).exists() ? firmwareDir : dataDir;
}

bool FirmwareFitsSeries(QByteArrayView image, int mcuSeries)
{
    if (mcuSeries < 0 || mcuSeries > 6)
        return false;
    // Series 0 and 1 both look for "qmcu1", series 3 for "qmcu3".
    const QByteArray marker = "qmcu" + QByteArray::number(mcuSeries == 0 ? 1 : mcuSeries);
    return image.contains(marker);
}
