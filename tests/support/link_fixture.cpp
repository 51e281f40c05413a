/*
 * Drives the main window's own connect, send and timer routines against the fake controller. A
 * test opens a link first, through Open or one of the three openers it chooses from; OpenToAnswer
 * adds a first command. Tick is the smallest step of time: TickUntil repeats it with real waits
 * between, and SecondsUntil runs TickUntil after each one-second timer step.
 */
#include "link_fixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QUdpSocket>

#include "link/command_memo.h"
#include "link/interface_page.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

LinkFixture::LinkFixture()
{
    if (!Controller.Listen())
        qFatal("fake controller: no port on 127.0.0.2");
    if (!Controller.OpenPty())
        qFatal("fake controller: no pseudo-terminal");
}

void LinkFixture::ChooseNetwork(bool udp)
{
    Form1->SelectedInterface = "ETHERNET";
    InterfacePage *page = Form1->TabItem11;
    page->Edit1->setText("127.0.0.2");
    page->NumberBox1->setValue(Controller.Port());
    (udp ? page->RadioButton2 : page->RadioButton1)->setChecked(true);
}

bool LinkFixture::ConnectTcp()
{
    ChooseNetwork(false);
    Form1->TcpConnect("127.0.0.2", Controller.Port());
    // The client may be connected before the fake has accepted, so the wait runs the event loop
    // until it has.
    return Form1->IdTCPClient1->Connected() && QTest::qWaitFor([this] { return Controller.TcpConnections() == 1; });
}

bool LinkFixture::OpenUdp()
{
    ChooseNetwork(true);
    Form1->UdpConnect();
    return Form1->IdUDPServer1->state() == QAbstractSocket::BoundState;
}

bool LinkFixture::OpenSerial(const QString &path)
{
    Form1->Serial->SerialOpen(path);
    return Form1->Serial->SerialConnected == 1;
}

bool LinkFixture::Open(FakeController::Transport via)
{
    switch (via) {
    case FakeController::Transport::Tcp:
        return ConnectTcp();
    case FakeController::Transport::Udp:
        return OpenUdp();
    case FakeController::Transport::Serial:
        return OpenSerial(Controller.PtyPath());
    }
    return false;
}

bool LinkFixture::OpenToAnswer(FakeController::Transport via)
{
    if (!Open(via))
        return false;
    Form1->TcpUdpRsClient1Senden("hello", 0);
    return QTest::qWaitFor([this] { return Controller.Log.size() == 1; });
}

void LinkFixture::Tick()
{
    Windows.Time.Advance(101);
    Form1->Timer2Timer();
}

bool LinkFixture::TickUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The condition is tested before the time-out, so the last tick still counts. The time-out is
    // real time: 3000 ms at 80 ms a wait gives about 38 ticks, which move the test clock by some
    // 3.8 s.
    while (!done()) {
        if (elapsed.hasExpired(timeoutMs))
            return false;
        QTest::qWait(80);
        Tick();
    }
    return true;
}

bool LinkFixture::SecondsUntil(const std::function<bool()> &done, int seconds)
{
    for (int second = 0; second < seconds && !done(); ++second) {
        Form1->Timer1Timer();
        // A time-out here only means that this second is over, so its result is not used; 250 ms
        // leaves room for about four ticks.
        TickUntil(done, 250);
    }
    return done();
}

QStringList LinkFixture::MemoLines()
{
    const QString text = Form1->TabItem8->Memo2->toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}
