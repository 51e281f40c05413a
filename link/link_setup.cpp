#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUdpSocket>

#include "link/clock.h"
#include "link/interface_page.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"

namespace {

// Bytes the TCP client takes in between two polls.
constexpr qint64 TcpReadLimit = 512 * 1024;

} // namespace

// The link's components and the wiring of its controls to their handlers.
void TForm1::CreateLink()
{
    IdTCPClient1 = new TcpClient(this);
    IdTCPClient1->setObjectName("IdTCPClient1");
    IdUDPServer1 = new QUdpSocket(this);
    IdUDPServer1->setObjectName("IdUDPServer1");
    Serial = new SerialPort(*this);

    // The status texts of the original network library stand for the connected and disconnected statuses.
    connect(IdTCPClient1, &QTcpSocket::connected, this, [this] { IdTCPClient1Status("Verbunden."); });
    connect(IdTCPClient1, &QTcpSocket::disconnected, this, [this] { IdTCPClient1Status("Verbindung getrennt."); });
    // The poll reads the controller's text at its tick and needs only to know when text last came; while a
    // firmware transfer runs, the boot loader's bytes go to the transfer as they arrive. What waits for the poll
    // is bounded: a peer that sends faster is held back by the connection itself.
    IdTCPClient1->setReadBufferSize(TcpReadLimit);
    connect(IdTCPClient1, &QTcpSocket::readyRead, this, [this] {
        LastTcpTick = Clock::Current().NowMs();
        if (FwUploadState != 0)
            BootloaderReceive(IdTCPClient1->readAll());
    });
    connect(IdUDPServer1, &QUdpSocket::readyRead, this, [this] {
        while (IdUDPServer1->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = IdUDPServer1->receiveDatagram();
            IdUDPServer1UDPRead(datagram.data(), datagram.senderAddress());
        }
    });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

    InterfacePage *page = TabItem11;
    connect(page->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(page->Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(page->Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    // The key's character, empty for keys without one.
    OnEvent(page->Edit1, QEvent::KeyRelease, [this](QEvent *event) {
        Edit1KeyUp(static_cast<QKeyEvent *>(event)->text());
        return false;
    });
    connect(page->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(page->NumberBox1, &QSpinBox::valueChanged, this, [this] { NumberBox1Change(); });
    connect(page->RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1Change(); });
    connect(page->RadioButton2, &QRadioButton::toggled, this, [this] { RadioButton2Change(); });
    // The VELANTOR column of COMMUNICATION/INFO shows the page's values from the start: settings that leave a value
    // as it was change nothing, and the project compare would find a difference where there is none.
    Edit1Change();
    NumberBox1Change();
    RadioButton1Change();
    RadioButton2Change();
}
