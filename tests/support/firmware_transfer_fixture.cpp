#include "firmware_transfer_fixture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "link/command_framing.h"
#include "link/control_state.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// "get,sys,time" as the transport puts it on the wire.
QByteArray TimeRequest(BootTransport transport)
{
    const QString command = QStringLiteral("get,sys,time");
    switch (transport) {
    case BootTransport::Tcp:
        return TcpCommandFrame(command);
    case BootTransport::Udp:
        return UdpCommandFrame(command);
    case BootTransport::Serial:
        break;
    }
    return SerialCommandFrame(command);
}

} // namespace

QByteArray FirmwareImage(qsizetype size)
{
    QByteArray image(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        image[i] = char(i * 7 + 3);
    return image.replace(0, 5, "qmcu1");
}

QByteArray PaddedImage(const QByteArray &image)
{
    return image + QByteArray((128 - image.size() % 128) % 128, char(0xFF));
}

TransferFixture::TransferFixture(BootTransport transport)
    : Transport(transport)
{
    Clock::Install(&Time);
}

bool TransferFixture::Connect()
{
    return ConnectToBootLoader(Server, Transport);
}

bool TransferFixture::RequestStart(const QByteArray &image)
{
    QFile file(Files.filePath("firmware.bin"));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return false;
    file.close();
    Form1->FirmwareFileName = file.fileName();
    Form1->McuSeries = 1;
    const qsizetype before = Server.BootLoader.Faults().size();
    Form1->Button49Click();
    // The start asks the controller's firmware for its time first; the boot loader takes each byte of that
    // request as a stray byte. A loaded machine may deliver it late, so it is waited for, not a fixed time.
    const qsizetype requestBytes = TimeRequest(Transport).size();
    if (!QTest::qWaitFor([&] { return Server.BootLoader.Faults().size() >= before + requestBytes; }, 5000))
        return false;
    FaultsBeforeStart = Server.BootLoader.Faults();
    return Form1->FwUploadStartDelay == 8;
}

QStringList TransferFixture::FaultsSinceStart() const
{
    return Server.BootLoader.Faults().mid(FaultsBeforeStart.size());
}

QString TransferFixture::Status() const
{
    Form1->ShowBootStatus();
    return Form1->TabItem8->Text134->text();
}

bool TransferFixture::StartHidden()
{
    QPushButton *start = Form1->TabItem8->Button49;
    return Opacity(start) == 0.0 && !start->isEnabled() && start->testAttribute(Qt::WA_TransparentForMouseEvents);
}

void TransferFixture::PassTimeOut()
{
    Time.Ahead += 8001;
    Form1->IdThreadComponent1Run();
}
