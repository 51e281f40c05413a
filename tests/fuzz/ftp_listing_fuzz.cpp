// libFuzzer target: what an FTP server lists, through the listing rules of the firmware download and of the
// self-update, the update comparison and the firmware file rules.
//
// Input: byte 0 holds flags (bit 0: the settings name an updater of the program's own; bits 1 to 3: the controller's
// MCU series); the rest is the listing as the server sent it, cut into lines as the FTP client cuts it.
// Entries of even lines are the server's update folder, those of odd lines the program folder beside the rows the
// program always adds.
//
// Properties: no name that a listing yields holds "/", "\", ".." or a control character; an offer holds only server
// files and never a single file without an updater to install it.
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "services/firmware_file_rules.h"
#include "services/ftp_listing.h"
#include "services/update_comparison.h"

namespace {

const QStringList Extensions{"zip", "txt", "bin", "bin1"};

// Checked by its own reading of the rule, not by the function under test.
bool SafeName(const QString &name)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); };
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral("..")) &&
           std::none_of(name.cbegin(), name.cend(), control);
}

void CheckName(const QString &name, const char *rule)
{
    if (!SafeName(name))
        qFatal("%s yields an unsafe name: %s", rule, qPrintable(name.toUtf8().toPercentEncoding()));
}

// The rows the program adds to its own files: the updater without time and the three English documents.
const QList<FtpFileEntry> &ProgramRows()
{
    static const QList<FtpFileEntry> rows = [] {
        const QTemporaryDir emptyProgramFolder;
        return LocalUpdateFiles(emptyProgramFolder.path() + '/', nullptr);
    }();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool localUpdater = data[0] & 1;
    const int mcuSeries = (data[0] >> 1) & 7;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QStringList lines = ListingLines(bytes);
    QList<FtpFileEntry> server;
    QList<FtpFileEntry> local = ProgramRows();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const FirmwareListEntry firmware = ClassifyFirmwareLine(line, Extensions);
        if (firmware.EntryKind != FirmwareListEntry::Kind::Skip) {
            CheckName(firmware.Name, "the firmware listing");
            if (firmware.Name.size() > 255)
                qFatal("the firmware listing yields a name longer than 255 characters");
            const QString proposed = ProposedFirmwareFile(firmware.Name);
            if (!proposed.isEmpty() && proposed != firmware.Name)
                qFatal("the proposed firmware file is not the downloaded one");
        } else if (!firmware.Name.isEmpty()) {
            qFatal("a skipped firmware line yields a name");
        }
        if (const std::optional<FtpFileEntry> file = ParseFileEntry(line)) {
            CheckName(file->Name, "the update listing");
            if (!UpdateListLine(*file).startsWith(file->Name) || !UpdateOfferLine(*file).startsWith(file->Name))
                qFatal("a list row does not start with its file's name");
            (i % 2 == 0 ? server : local).append(*file);
        }
    }

    const QList<FtpFileEntry> offer = UpdateOffer(server, local, localUpdater);
    const auto isUpdater = [](const FtpFileEntry &file) { return file.Name == UpdaterFileName; };
    const bool updaterOffered = std::any_of(offer.cbegin(), offer.cend(), isUpdater);
    if (offer.size() == 1 && !(localUpdater && !updaterOffered))
        qFatal("a single file is offered without an updater to install it");
    for (const FtpFileEntry &file : offer) {
        const auto same = [&file](const FtpFileEntry &listed) {
            return listed.Name == file.Name && listed.Modified == file.Modified && listed.Size == file.Size;
        };
        if (std::none_of(server.cbegin(), server.cend(), same))
            qFatal("the offer holds a file that the server did not list");
    }

    const bool fits = FirmwareFitsSeries(bytes, mcuSeries);
    if (fits && !bytes.contains("qmcu"))
        qFatal("a firmware image without a series marker fits");
    return 0;
}
