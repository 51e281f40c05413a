// The support mail against a real SMTP server (aiosmtpd with STARTTLS, a certificate made here, log-in required):
// the consent and its gate, the mail's fields and HTML body as a mail reader decodes them, escaping and encoding of
// what users type, a whole request through the load-all sequence with 30 devices, and every way the mail is refused
// or not tried.
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "control_text.h"
#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "projects/project_general_page.h"
#include "services/help_support_page.h"
#include "services/service_accounts.h"
#include "services/smtp_client.h"
#include "services/support_mail_window.h"
#include "simulated_link.h"
#include "smtp_test_server.h"
#include "test_certificate.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

const QString User = QStringLiteral("workbench@velantor.test");
const QString Password = QStringLiteral("Xy7kP2mQ9rT4wZ8a");
const QString Mailbox = QStringLiteral("support@velantor.test");
const QString Consent =
    QStringLiteral("IF YOU CLICK \"YES\", THE NAME, COUNTRY, E-MAIL AND CONTROLLER DATA ARE TRANSMITTED.");
const QString Sent = QStringLiteral("INFORMATION: SUPPORTMAIL SUCCESSFULLY SENT.");

struct Account
{
    quint16 Port = 0;
    QString Password;
    QString CaFile;
};

// accounts.ini of the windows' InternDir, as a user fills it in.
void WriteAccount(const Account &account)
{
    QFile file(ServiceAccounts::FilePath(Form1->InternDir));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    file.write(QStringLiteral("[SupportMail]\r\nServer=127.0.0.1\r\nPort=%1\r\nUser=%2\r\nPassword=%3\r\n"
                              "SupportMailbox=%4\r\nCaFile=%5\r\n")
                   .arg(account.Port)
                   .arg(User, account.Password, Mailbox, account.CaFile)
                   .toUtf8());
}

// Sends the mail the windows hold now and waits for its result.
QStringList SendAndWait()
{
    Form7->Shown.clear();
    Form1->SendSupportmail();
    // The load-all sequence calls it inside its timer tick, which must not wait for the user to close a note.
    if (!Form7->Shown.isEmpty())
        return {QStringLiteral("<shown inside the call>")};
    if (!QTest::qWaitFor([] { return !Form7->Shown.isEmpty(); }, 10000))
        return {QStringLiteral("<no result>")};
    return ShownMessages();
}

// The windows as after a load-all: installer, message, information, communication, settings.
void FillWindows()
{
    ProjectGeneralPage *installer = Form1->GENERAL;
    installer->Edit3->setText("Hans Muster");
    installer->Edit6->setText("Schweiz");
    installer->Edit7->setText("hans@example.test");
    Form8->Memo1->setPlainText("Bus stops at night.");
    InterfacePage *link = Form1->TabItem11;
    link->Text17->setText("1000120");
    link->Text19->setText("C-0004224");
    link->Text21->setText("V1.24_100");
    link->Text22->setText("3");
    link->Text344->setText("2");
    link->SpinBox1->setValue(7);
    link->ComboBox1->setCurrentText("ETHERNET");
    link->Edit1->setText("192.168.1.20");
    link->NumberBox1->setValue(5000);
    link->RadioButton2->setChecked(true);
    SettingsMainPage *settings = Form1->TabItem13;
    const QStringList values{"1", "120", "0", "90", "1", "10", "5", "2", "60", "1", "0", "1", "0", "1", "0"};
    const QList<QComboBox *> editors{settings->ComboEdit1,  settings->ComboEdit2,  settings->ComboEdit3,
                                     settings->ComboEdit4,  settings->ComboEdit5,  settings->ComboEdit6,
                                     settings->ComboEdit7,  settings->ComboEdit8,  settings->ComboEdit9,
                                     settings->ComboEdit10, settings->ComboEdit11, settings->ComboEdit12,
                                     settings->ComboEdit13, settings->ComboEdit17, settings->ComboEdit27};
    for (int i = 0; i < editors.size(); ++i)
        editors[i]->setCurrentText(values[i]);
    settings->Edit17->setText("0,1,1");
}

const QString GoldenHead = QStringLiteral(
    "Name: Hans Muster<br>Land: Schweiz<br>Email: hans@example.test<br><br>"
    "Bus stops at night.<br>"
    "CONTROLLER INFORMATION<br>ARTICLE NO:  1000120<br>SERIAL NO:  C-0004224<br>FIRMWARE: V1.24_100<br>"
    "HARDWARE: 3<br>MCU-VERSION: 2<br>CONTROLLER NO:  7<br>"
    "<br>COMMUNICATION TO CONTROLLER<br>TYPE: ETHERNET<br>IP-ADRESS: 192.168.1.20<br>PORT: 5000<br>PROTOKOLL: UDP<br>"
    "<br>CONTROLLER SETTINGS<br>KAL SEND [0/1]: 1<br>KAL SEND TIME [60-240]: 120<br>KAL REC [0/1]: 0<br>"
    "KAL REC TIME [60-240]: 90<br>DATA PRINT [0/1]: 1<br>DATA TIME [0, 10-240]: 10<br>OWB-POLLTIME [1-240]: 5<br>"
    "OWB SEARCH [0/1/2]: 2<br>OWB SEARCH TIME [10-240]: 60<br>OWD-FORMAT [0/1/2]: 1<br>DS2408 INV [0/1]:  0<br>"
    "OWD-ID [0/1]: 1<br>DEBUG [0/1/2]: 0<br>AUTO-VASKOR 1+2 [0/1]: 1<br>AUTO-VASKOR 3 [0/1]: 0<br>"
    "KAL ALARM: 0,1,1<br>"
    "<br>OWD (1-WIRE-DEVICES)<br>");

QString DeviceRow(int n)
{
    return QStringLiteral("_OWD%1  28FF00000000000%1  0  11340  Room %1").arg(n);
}

} // namespace

class SupportMailTest : public QObject
{
    Q_OBJECT

    QTemporaryDir Files;
    TestCertificate Certificate;
    TestCertificate Stranger; // trusted by nobody here
    std::unique_ptr<SmtpTestServer> Server;

    // The TLS server of every test but those that need another.
    Account Good() const { return {Server->Port(), Password, Certificate.CaFile}; }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(Files.path()).mkpath("trusted") && QDir(Files.path()).mkpath("stranger"));
        Certificate = MakeTestCertificate(Files.filePath("trusted"));
        Stranger = MakeTestCertificate(Files.filePath("stranger"));
        QVERIFY(!Certificate.CaFile.isEmpty() && !Stranger.CaFile.isEmpty());
        Server = std::make_unique<SmtpTestServer>(User, Password, Certificate.ServerPem);
        QVERIFY2(Server->Port() != 0, Server->Log().constData());
    }

    void cleanupTestCase() { Server.reset(); }

    // The consent, then the gate: a connection, or everything loaded before it was lost, lets the request go on to
    // the load-all sequence; the form closes only then.
    void consentAndGate_data()
    {
        QTest::addColumn<quint8>("answer");
        QTest::addColumn<quint8>("connected");
        QTest::addColumn<int>("loaded"); // how many of information, settings and device list are loaded
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QStringList>("shown");
        const QStringList asked{"INFORMATION: " + Consent};
        const QStringList refused = asked + QStringList{"INFO: PLEASE CONNECT TO CONTROLLER FIRST."};
        QTest::newRow("no consent") << quint8(TForm7::AnswerNo) << quint8(1) << 3 << false << asked;
        QTest::newRow("connected, nothing loaded") << quint8(TForm7::AnswerYes) << quint8(1) << 0 << true << asked;
        QTest::newRow("connected, all loaded") << quint8(TForm7::AnswerYes) << quint8(1) << 3 << true << asked;
        QTest::newRow("not connected, all loaded") << quint8(TForm7::AnswerYes) << quint8(0) << 3 << true << asked;
        QTest::newRow("not connected, two loaded") << quint8(TForm7::AnswerYes) << quint8(0) << 2 << false << refused;
        QTest::newRow("not connected, nothing loaded")
            << quint8(TForm7::AnswerYes) << quint8(0) << 0 << false << refused;
    }
    void consentAndGate()
    {
        QFETCH(quint8, answer);
        QFETCH(quint8, connected);
        QFETCH(int, loaded);
        QFETCH(bool, requested);
        QFETCH(QStringList, shown);
        TestWindows windows;
        Form1->ConnectionShown = connected;
        Form1->InfoLoaded = loaded >= 1;
        Form1->SettingsLoaded = loaded >= 2;
        Form1->OwdListLoaded = loaded >= 3;
        Form1->TabItem10->Button45->click();
        QVERIFY(Form8->isVisible());
        QCOMPARE(Form8->windowTitle(), QStringLiteral("SUPPORTMAIL"));

        Form7->ScriptAnswers({answer});
        Form8->Button45->click();
        QCOMPARE(ShownMessages(), shown);
        QCOMPARE(Tag(Form1->TabItem10->Button45), requested ? 1 : 0);
        QCOMPARE(Form1->LoadAllState, requested ? 42 : 0);
        QCOMPARE(Form8->isVisible(), !requested);
    }

    // The message survives closing and reopening until CLEAR MESSAGE; its lines are joined by CR LF.
    void messageKeptUntilCleared()
    {
        TestWindows windows;
        Form1->Button45Click();
        Form8->Memo1->setFocus();
        QTest::keyClicks(Form8->Memo1, "first");
        QTest::keyClick(Form8->Memo1, Qt::Key_Return);
        QTest::keyClicks(Form8->Memo1, "second");
        Form8->close();
        Form1->Button45Click();
        QCOMPARE(Form8->MessageText(), QStringLiteral("first\r\nsecond"));
        Form8->Button1->click();
        QCOMPARE(Form8->MessageText(), QString());
    }

    // The body as a mail reader decodes it equals the golden HTML; the device rows go in only from two rows on.
    void goldenBody_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("rows");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << QString();
        QTest::newRow("three") << 3 << DeviceRow(1) + "<br>" + DeviceRow(2) + "<br>" + DeviceRow(3) + "<br>";
    }
    void goldenBody()
    {
        QFETCH(int, devices);
        QFETCH(QString, rows);
        TestWindows windows;
        WriteAccount(Good());
        FillWindows();
        for (int n = 1; n <= devices; ++n)
            new QListWidgetItem(DeviceRow(n), Form1->TabItem4->ListBox1);
        const qsizetype before = Server->Mails().size();

        QCOMPARE(SendAndWait(), QStringList{Sent});
        const QList<QJsonObject> mails = Server->Mails();
        QCOMPARE(mails.size(), before + 1);
        const QJsonObject mail = mails.constLast();
        // The HTML is one line of the mail, ended by its line break.
        QCOMPARE(mail["body"].toString(), GoldenHead + rows + "<br><br>\r\n");
        QCOMPARE(mail["subject"].toString(), QStringLiteral("Velantor - Hans Muster"));
        QCOMPARE(mail["from"].toString(), User);
        QCOMPARE(mail["to"].toString(), Mailbox);
        QCOMPARE(mail["mail_from"].toString(), User);
        QCOMPARE(mail["rcpt_tos"].toArray(), QJsonArray{Mailbox});
        QCOMPARE(mail["content_type"].toString(), QStringLiteral("text/html"));
        QCOMPARE(mail["charset"].toString(), QStringLiteral("utf-8"));
        QCOMPARE(mail["transfer_encoding"].toString(), QStringLiteral("quoted-printable"));
        QVERIFY(!mail["date"].toString().isEmpty());
        // The log-in and the mail went inside TLS.
        const QStringList commands = Server->Commands();
        QVERIFY(commands.indexOf("STARTTLS") >= 0 && commands.indexOf("STARTTLS") < commands.lastIndexOf("AUTH"));
    }

    // What users type can neither become markup nor a header of its own; the mail stays 7-bit, and the subject and
    // body decode to the typed text.
    void typedTextEscapedAndEncoded()
    {
        TestWindows windows;
        WriteAccount(Good());
        ProjectGeneralPage *installer = Form1->GENERAL;
        installer->Edit3->setText("<script>alert(1)</script> & Jürg\r\nBcc: victim@example.test");
        installer->Edit6->setText("Österreich");
        installer->Edit7->setText("a&b@example.test");
        Form8->Memo1->setPlainText("Zeile 1\nZeile <2> & ü");

        QCOMPARE(SendAndWait(), QStringList{Sent});
        const QJsonObject mail = Server->Mails().constLast();
        QCOMPARE(mail["subject"].toString(),
                 QStringLiteral("Velantor - <script>alert(1)</script> & JürgBcc: victim@example.test"));
        QCOMPARE(mail["rcpt_tos"].toArray(), QJsonArray{Mailbox});
        const QString body = mail["body"].toString();
        QVERIFY(body.startsWith("Name: &lt;script&gt;alert(1)&lt;/script&gt; &amp; Jürg\r\nBcc: victim@example.test"
                                "<br>Land: Österreich<br>Email: a&amp;b@example.test<br><br>"
                                "Zeile 1\r\nZeile &lt;2&gt; &amp; ü<br>CONTROLLER INFORMATION<br>"));
        QVERIFY(!body.contains("<script>"));

        const QByteArray raw = Server->RawMail(Server->Mails().size());
        QVERIFY(std::all_of(raw.begin(), raw.end(), [](char c) { return uchar(c) < 128; }));
        const QByteArray header = raw.left(raw.indexOf("\r\n\r\n") + 2);
        QVERIFY(!header.contains("\r\nBcc:"));
        QVERIFY(header.contains("\r\nSubject: =?UTF-8?B?"));
    }

    // An empty name keeps the subject's trailing blank; a long one is folded into encoded words and comes back whole.
    void subjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("Anna Beispiel");
        QTest::newRow("long with umlauts") << QString("Ä€😀 ").repeated(30);
    }
    void subjects()
    {
        QFETCH(QString, name);
        TestWindows windows;
        WriteAccount(Good());
        Form1->GENERAL->Edit3->setText(name);
        QCOMPARE(SendAndWait(), QStringList{Sent});
        const QJsonObject mail = Server->Mails().constLast();
        QCOMPARE(mail["subject"].toString(), "Velantor - " + name);
        QVERIFY2(mail["longest_line"].toInt() <= 78, qPrintable(QString::number(mail["longest_line"].toInt())));
    }

    // The whole way: the form, the consent, the load-all sequence against the simulated controller with 30 devices,
    // the mail at the server; the window keeps running meanwhile, and the message stays in the form.
    void requestThroughLoadAll()
    {
        SimulatedLink link;
        QVERIFY(link.ConnectTcp());
        Form1->FirmwareCheckDelay = 0;
        Form1->Timer1Timer();
        WriteAccount(Good());
        Form1->GENERAL->Edit3->setText("Hans Muster");
        Form1->TabItem10->Button45->click();
        Form8->Memo1->setPlainText("Device 7 is missing.");
        Form7->ScriptAnswers({TForm7::AnswerYes});
        Form8->Button45->click();
        QVERIFY(!Form8->isVisible());

        const qsizetype before = Server->Mails().size();
        link.SecondsUntil([] { return Form1->LoadAllState <= 0; });
        QCOMPARE(Form1->LoadAllState, 0);
        QVERIFY(QTest::qWaitFor([] { return ShownMessages().contains(Sent); }, 10000));
        QCOMPARE(Tag(Form1->TabItem10->Button45), 0);
        const QList<QJsonObject> mails = Server->Mails();
        QCOMPARE(mails.size(), before + 1);
        const QString body = mails.constLast()["body"].toString();
        QVERIFY(body.contains("<br>Device 7 is missing.<br>"));
        QCOMPARE(body.count("<br>_OWD"), 30);
        QVERIFY(body.contains("SERIAL NO:  C-0004224<br>"));
        // One HTML line of about 2 kB is carried in short lines.
        QVERIFY(mails.constLast()["longest_line"].toInt() <= 76);
        QCOMPARE(Form8->MessageText(), QStringLiteral("Device 7 is missing."));
    }

    // Every mail ends its connection with a goodbye right after its result: nothing stays logged in while the
    // program idles, and the next mail has a connection of its own.
    void connectionEndsWithEachMail()
    {
        TestWindows windows;
        WriteAccount(Good());
        FillWindows();
        const QStringList session{"EHLO", "STARTTLS", "EHLO", "AUTH", "MAIL", "RCPT", "DATA", "QUIT", "CLOSE"};
        for (int mail = 1; mail <= 2; ++mail) {
            const qsizetype seen = Server->Commands().size();
            QCOMPARE(SendAndWait(), QStringList{Sent});
            QTRY_COMPARE_WITH_TIMEOUT(Server->Commands().mid(seen), session, GoodbyeMs);
        }
    }

    // Nothing is sent without TLS, to an unverified server or with a refused log-in; nothing is tried without an
    // account. Each says why.
    void refusals_data()
    {
        QTest::addColumn<QString>("server"); // "plain", "tls" or "none"
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no STARTTLS") << "plain" << Password << true << QStringList{"EHLO"}
                                     << "THE MAIL SERVER OFFERS NO ENCRYPTED CONNECTION (STARTTLS).";
        QTest::newRow("untrusted certificate") << "tls" << Password << false << QStringList{"EHLO", "STARTTLS"}
                                               << "THE MAIL SERVER'S CERTIFICATE COULD NOT BE VERIFIED.";
        QTest::newRow("535 to the log-in")
            << "tls"
            << "wrong-password" << true << QStringList{"EHLO", "STARTTLS", "EHLO", "AUTH"}
            << "THE MAIL SERVER REFUSED THE LOG-IN.";
        QTest::newRow("no server") << "none" << Password << true << QStringList{}
                                   << "THE MAIL SERVER COULD NOT BE REACHED.";
        QTest::newRow("no account") << "tls" << QString() << true << QStringList{}
                                    << "THE MAIL ACCOUNT IS NOT SET UP: SERVER, USER, PASSWORD AND SUPPORTMAILBOX IN "
                                       "SECTION [SupportMail] OF\n";
    }
    void refusals()
    {
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(bool, trusted);
        QFETCH(QStringList, commands);
        QFETCH(QString, reason);
        TestWindows windows;
        // Only the server without TLS is a server of its own; the others count from what the shared one saw.
        std::unique_ptr<SmtpTestServer> plain;
        SmtpTestServer *peer = Server.get();
        if (server == "plain") {
            plain = std::make_unique<SmtpTestServer>(User, Password);
            peer = plain.get();
            QVERIFY(peer->Port() != 0);
        }
        const qsizetype seen = peer->Commands().size();
        const qsizetype mails = peer->Mails().size();
        quint16 port = peer->Port();
        if (server == "none") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        WriteAccount({port, password, trusted ? Certificate.CaFile : Stranger.CaFile});
        FillWindows();

        const QStringList shown = SendAndWait();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("INFORMATION: SUPPORTMAIL NOT SENT!\n" + reason), qPrintable(shown[0]));
        QVERIFY(!shown[0].contains(Password));
        // The server saw the expected commands, then at most a goodbye, and the close right away (libcurl drops a
        // connection it failed on without a goodbye).
        if (!commands.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(peer->Commands().constLast() == "CLOSE", GoodbyeMs);
        QTest::qWait(100);
        const QStringList received = peer->Commands().mid(seen);
        QCOMPARE(received.mid(0, commands.size()), commands);
        const QStringList after = received.mid(commands.size());
        QVERIFY2(after.isEmpty() == commands.isEmpty(), qPrintable(after.join(' ')));
        QVERIFY2(after == QStringList{"CLOSE"} || after == QStringList({"QUIT", "CLOSE"}) || after.isEmpty(),
                 qPrintable(after.join(' ')));
        QCOMPARE(peer->Mails().size(), mails);
    }

    // A server that never answers: the windows keep running, the wait ends after the response time, and a client
    // destroyed meanwhile (the program ends) stops its thread without waiting for the server and delivers nothing.
    void silentServer()
    {
        TestWindows windows;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        WriteAccount({silent.serverPort(), Password, Certificate.CaFile});
        Form1->IdSMTP1->Timeouts.ResponseS = 1;
        QElapsedTimer elapsed;
        elapsed.start();
        Form1->SendSupportmail();
        QVERIFY(elapsed.elapsed() < 500);
        QVERIFY(Form1->IdSMTP1->Busy());
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(50);
        QVERIFY(QTest::qWaitFor([] { return !Form7->Shown.isEmpty(); }, 5000));
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QCOMPARE(ShownMessages(),
                 QStringList{"INFORMATION: SUPPORTMAIL NOT SENT!\nTHE MAIL SERVER DID NOT ANSWER IN TIME."});

        bool answered = false;
        {
            SmtpClient client;
            client.Send({"127.0.0.1", silent.serverPort(), User, Password, Certificate.CaFile}, {User, Mailbox, "x"},
                        [&answered](CURLcode) { answered = true; });
            QTest::qWait(200);
            elapsed.restart();
        }
        // libcurl waits up to a second for the goodbye of a connection it drops.
        QVERIFY2(elapsed.elapsed() < 2000, qPrintable(QString::number(elapsed.elapsed())));
        QTest::qWait(50);
        QVERIFY(!answered);
    }
};

QTEST_MAIN(SupportMailTest)
#include "support_mail_test.moc"
