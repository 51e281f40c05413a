/*
 * Drives the firmware upload of the main window against a simulated boot loader over each of the
 * listed transports. TransferFixture holds both ends: a test connects, scripts NAKs, silence or a
 * closed connection, requests the start with an image and then calls StartFirmwareTransfer, in
 * this order. The boot loader's counters show what the workbench sent, while the status text, the
 * START button and the list of shown messages tell what the user sees. The waiting macros keep the
 * event loop running meanwhile.
 */
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include "firmware_transfer_fixture.h"
#include "link/control_state.h"
#include "link/message_dialog.h"
#include "link/serial_port.h"
#include "link/tcp_client.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

class FirmwareTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void transfer_data();
    void transfer();
    void cancelAndRefusals_data();
    void cancelAndRefusals();
    void interfaceLost_data();
    void interfaceLost();
};

void FirmwareTransferTest::transfer_data()
{
    QTest::addColumn<BootTransport>("transport");
    QTest::addColumn<int>("naks"); // for block 2

    for (const BootTransport transport : BootTransports) {
        QTest::addRow("%s, clean", BootTransportName(transport)) << transport << 0;
        QTest::addRow("%s, NAKs", BootTransportName(transport)) << transport << 2;
    }
}

void FirmwareTransferTest::transfer()
{
    QFETCH(BootTransport, transport);
    QFETCH(int, naks);
    TransferFixture fixture(transport);
    QVERIFY(fixture.Connect());
    // The clean rows pass 0 here; in the others block 2 is turned down twice and must be sent
    // three times.
    fixture.Server.BootLoader.NakBlock(2, naks);
    // Not a multiple of 128: seven times 128 bytes leave 104, so the end of the image is compared
    // in its padded form.
    const QByteArray image = FirmwareImage(1000);
    QVERIFY(fixture.RequestStart(image));
    // The transfer sends what was checked, even when the file changes before the countdown ends.
    QFile file(Form1->FirmwareFileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("changed");
    file.close();

    Form1->StartFirmwareTransfer();
    QCOMPARE(fixture.Status(), QString("PRESS SHORT RESET"));
    QVERIFY(fixture.StartHidden());
    QVERIFY(Form1->FwUploadState != 0);
    // The boot loader's EOT count is the sign that all blocks have gone out; the image is compared
    // only after it.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.Server.BootLoader.Eots(), 1, 10000);

    QCOMPARE(fixture.Server.BootLoader.Image(), PaddedImage(image));
    QCOMPARE(fixture.FaultsSinceStart(), QStringList());
    QCOMPARE(fixture.Server.BootLoader.Cans(), 0);
    QCOMPARE(fixture.Status(), QString("FIRMWARE COMPLETELY TRANSFERRED"));
    QCOMPARE(Form1->TabItem8->ProgressBar2->value(), 100);
    // The field counts the repeated blocks, 2 in the NAK rows, and stays empty rather than "0" in
    // the clean ones.
    QCOMPARE(Form1->TabItem8->Text150->text(), naks ? QString::number(naks) : QString());
    QCOMPARE(Form1->FwUploadState, quint8(0));
    QCOMPARE(Form7->Shown.size(), 1); // the warning before the start, nothing since

    // The START button returns only with the time-out, the final status stays.
    QVERIFY(fixture.StartHidden());
    fixture.PassTimeOut();
    QVERIFY(!fixture.StartHidden());
    QCOMPARE(Opacity(Form1->TabItem8->Button49), 1.0);
    QVERIFY(!Form1->IdThreadComponent1->isActive());
    QCOMPARE(fixture.Status(), QString("FIRMWARE COMPLETELY TRANSFERRED"));
    // The time-out resets the progress bar but not the status text.
    QCOMPARE(Form1->TabItem8->ProgressBar2->value(), 0);
}

void FirmwareTransferTest::cancelAndRefusals_data()
{
    QTest::addColumn<BootTransport>("transport");
    for (const BootTransport transport : BootTransports)
        QTest::addRow("%s", BootTransportName(transport)) << transport;
}

void FirmwareTransferTest::cancelAndRefusals()
{
    QFETCH(BootTransport, transport);
    TransferFixture fixture(transport);
    QVERIFY(fixture.Connect());
    // Silent from the beginning, the boot loader holds the transfer in its wake-up phase, which
    // gives the test time to try the refused actions.
    fixture.Server.BootLoader.StaySilentFrom(0);
    QVERIFY(fixture.RequestStart(FirmwareImage(300)));
    Form1->StartFirmwareTransfer();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Server.BootLoader.WakeUps() >= 6, 3000);
    // Drops the warning shown before the start, so that the count below covers the refusals only.
    Form7->Shown.clear();

    // While the transfer owns the connection: no commands, no new connection, no closing.
    Form1->TcpUdpRsClient1Senden("get,sys,run", 0);
    Form1->Button5Click();
    bool canClose = true;
    Form1->FormCloseQuery(canClose);
    QVERIFY(!canClose);
    QCOMPARE(Form7->Shown.size(), 2);
    for (const TForm7::ShownMessage &message : std::as_const(Form7->Shown))
        QCOMPARE(message.Text, QString("FIRMWAREUPLOAD ACTIVE - PLEASE WAIT OR CANCEL FIRMWAREUPLOAD."));
    // Which flag is set depends on the row's transport; either one shows that the refused actions
    // left the connection open.
    QVERIFY(Form1->ComConnected == 1 || Form1->NetConnected == 1);

    // NO leaves the transfer running.
    Form7->ScriptAnswers({TForm7::AnswerNo});
    Form1->Button56Click();
    QCOMPARE(Form1->FwUploadState, quint8(2));

    // The answer must be scripted before the click, because the click itself asks the question.
    Form7->ScriptAnswers({TForm7::AnswerYes});
    Form1->Button56Click();
    QCOMPARE(Form7->Shown.back().Text, QString("DO YOU REALLY WANT TO CANCEL THE FIRMWARE UPDATE?\n\r"
                                               "WARNING: THE CONTROLLER-WIRMWARE MAY BE CORRUPTED!"));
    // Exactly one CAN goes to the controller. The START button is back here without PassTimeOut,
    // unlike after a completed or lost transfer.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.Server.BootLoader.Cans(), 1, 3000);
    QCOMPARE(Form1->FwUploadState, quint8(0));
    QVERIFY(!fixture.StartHidden());
    QVERIFY(!Form1->IdThreadComponent1->isActive());
    QCOMPARE(fixture.Status(), QString("NO RESPONSE FROM CONTROLLER"));
    QCOMPARE(fixture.FaultsSinceStart(), QStringList());

    // After the end a cancel changes nothing.
    const int wakeUps = fixture.Server.BootLoader.WakeUps();
    Form7->ScriptAnswers({TForm7::AnswerYes});
    Form1->Button56Click();
    // Gives a stray wake-up or a second CAN time to arrive before the counters are compared with
    // their earlier values.
    QTest::qWait(50);
    QCOMPARE(Form1->FwUploadState, quint8(0));
    QCOMPARE(fixture.Server.BootLoader.Cans(), 1);
    QCOMPARE(fixture.Server.BootLoader.WakeUps(), wakeUps);
}

void FirmwareTransferTest::interfaceLost_data()
{
    QTest::addColumn<BootTransport>("transport");
    for (const BootTransport transport : BootTransports)
        QTest::addRow("%s", BootTransportName(transport)) << transport;
}

void FirmwareTransferTest::interfaceLost()
{
    QFETCH(BootTransport, transport);
    TransferFixture fixture(transport);
    QVERIFY(fixture.Connect());
    // The controller's end goes at block 2; a UDP peer leaves only silence, so there the listener is closed.
    if (transport == BootTransport::Udp)
        fixture.Server.BootLoader.StaySilentFrom(2);
    else
        fixture.Server.BootLoader.CloseAtBlock(2);
    QVERIFY(fixture.RequestStart(FirmwareImage(300)));
    Form1->StartFirmwareTransfer();
    // The second transmission is block 2, so block 1 has already been taken. Closing the UDP
    // listener before this point would end the transfer too early for the image comparison below.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.Server.BootLoader.Transmissions(), 2, 5000);
    if (transport == BootTransport::Udp)
        Form1->IdUDPServer1->close();

    const QString closed = "INTERFACE CLOSED - PLEASE CONNECT TO CONTROLLER";
    QTRY_COMPARE_WITH_TIMEOUT(fixture.Status(), closed, 3000);
    QCOMPARE(Form1->FwUploadState, quint8(0));
    // Only block 1 was kept, the first 128 of the 300 bytes.
    QCOMPARE(fixture.Server.BootLoader.Image(), FirmwareImage(128));
    QCOMPARE(Form7->Shown.size(), 1); // the warning before the start: the loss is no note
    // As after a completed transfer, the START button waits for the time-out, and the message
    // about the lost interface must outlast it.
    QVERIFY(fixture.StartHidden());
    fixture.PassTimeOut();
    QVERIFY(!fixture.StartHidden());
    QCOMPARE(fixture.Status(), closed);
    QCOMPARE(Form7->Shown.size(), 1);
}

QTEST_MAIN(FirmwareTransferTest)
#include "firmware_transfer_test.moc"
