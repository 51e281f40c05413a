/*
 * Prepares a firmware upload: Button39Click remembers a file, Button49Click asks for consent, and
 * Button49ClickAusfuehren checks connection and file before it leaves the bytes in FirmwareImage
 * and a countdown in FwUploadStartDelay. StartFirmwareTransfer later hands that image to
 * Bootloader, the object through which Button56Click cancels.
 */
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <optional>

#include "link/message_dialog.h"
#include "link/serial_port.h"
#include "recording/chart_window.h"
#include "services/firmware_file_rules.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

const QString NotForThisSeries = QStringLiteral("THIS FIRMWARE FILE IS NOT FOR THIS CONTROLLER SERIES.\n\r"
                                                "WHEN YOU INSTALL THIS VERSION, YOUR DEVICE BECOMES IRREVOCABLY "
                                                "UNUSABLE.\n\r"
                                                "DO YOU STILL WANT TO INSTALL?");

// The countdown of Timer2 ticks from the start request to the transfer: the controller gets time to answer
// "get,sys,time" before the transfer owns the connection.
constexpr int StartDelayTicks = 8;

// Tells a failure (no value) from an empty file (an empty array), which get different messages.
// readAll returns what it got even after an error, so the file's error state is asked afterwards.
std::optional<QByteArray> ReadWholeFile(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

// Remembers the path without opening the file; it is read when the upload is started and may have
// changed or gone by then.
void TForm1::Button39Click()
{
    QFileDialog dialog(this, "Firmware für 1-Wire-Controller auswählen:", FirmwareChoiceFolder(FirmwareDir, DataDir),
                       "1-Wire-Controller (*.bin1 *.bin)");
    dialog.setObjectName("OpenDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("bin");
    if (const QString proposed = ProposedFirmwareFile(LastDownloadedFirmwareFile); !proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    FirmwareFileName = chosen.absoluteFilePath();
    FirmwareDir = chosen.absolutePath() + u'/';
    TabItem8->Text133->setText(chosen.fileName());
}

void TForm1::Button49Click()
{
    // MODBUS polling would write into the transfer.
    if (Form16->CheckBox14->isChecked())
        Form16->CheckBox14->setChecked(false);
    if (Form7->MyShow("WARNING", "PLEASE DO NOT INTERRUPT THE DATE CONNECTION DURING THE FIRMWARE UPLOAD!", 1) ==
        TForm7::AnswerOk)
        Button49ClickAusfuehren();
}

void TForm1::Button49ClickAusfuehren()
{
    LoescheGetFelder();
    // A function and not a stored value, because it is asked again after the message windows, when
    // the answer may differ.
    const auto connected = [this] { return Serial->SerialConnected == 1 || NetConnected == 1; };
    if (!connected()) {
        ShowNotConnected();
        return;
    }
    // The file is read once, here: what was checked is what the transfer sends.
    FirmwareImage.clear();
    QByteArray image;
    QFile file(FirmwareFileName);
    // A remembered file that no longer exists counts as none chosen. It skips the checks and is
    // reported further down, after the time request was sent.
    const bool chosen = !FirmwareFileName.isEmpty() && file.exists();
    if (chosen) {
        const std::optional<QByteArray> read = ReadWholeFile(file);
        if (!read) {
            Form7->MyShow("INFORMATION", "THE FIRMWARE FILE CANNOT BE READ.", 1);
            return;
        }
        image = *read;
        if (image.isEmpty()) {
            Form7->MyShow("INFORMATION", "THE FIRMWARE FILE IS EMPTY.", 1);
            return;
        }
        // The question appears only when the image does not fit. An answer other than yes ends
        // here, with FirmwareImage still empty.
        if (!FirmwareFitsSeries(image, McuSeries) &&
            Form7->MyShow("WARNING", NotForThisSeries, TForm7::AnswerNo | TForm7::AnswerYes) != TForm7::AnswerYes)
            return;
    }
    // The questions above may have waited while the connection went.
    if (!connected()) {
        ShowNotConnected();
        return;
    }
    TcpUdpRsClient1Senden("get,sys,time", 0);
    if (!chosen) {
        Form7->MyShow("INFORMATION", "NO FIRMWARE FILE SELECTED.", 1);
        return;
    }
    // Set after the last early return, so an upload given up on the way leaves neither an image
    // nor a countdown behind.
    FirmwareImage = image;
    FwUploadStartDelay = StartDelayTicks;
    // The controller comes back from the update with new information.
    InfoLoaded = 0;
}

void TForm1::Button56Click()
{
    if (Form7->MyShow("QUESTION",
                      "DO YOU REALLY WANT TO CANCEL THE FIRMWARE UPDATE?\n\r"
                      "WARNING: THE CONTROLLER-WIRMWARE MAY BE CORRUPTED!",
                      TForm7::AnswerNo | TForm7::AnswerYes) != TForm7::AnswerYes)
        return;
    // Once the transfer has ended the answer changes nothing.
    Bootloader.Cancel();
    // Copied at once, so that code which asks FwUploadState does not have to wait for the next
    // tick of the transfer's timer.
    FwUploadState = quint8(Bootloader.FwUploadState());
}
