// The special-setting dialog: opening from the field, the checks while typing, OK and CANCEL, the KEY SETTINGS
// fields, and the edited KAL ALARM written by TRANSMIT.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "control_text.h"
#include "link/colours.h"
#include "link/message_dialog.h"
#include "link/text_styling.h"
#include "simulated_link.h"
#include "workbench/key_settings_frame.h"
#include "workbench/main_window.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/special_setting_dialog.h"
#include "workbench/windows.h"

namespace {

// Each test drives the forms through the globals Form1 and Form9: it puts a comma-separated unit,
// output and data into a field, clicks that field's button, changes the three combo boxes and
// reads back the field's text and colour. Unit 0 in a field appears as SYS in the dialog and turns
// back into 0 on OK. Black marks a field left as it was, red one that OK changed. init() builds
// new windows before each test, and transmitted() drops them again to work with a simulated link.
QLineEdit *KalAlarm()
{
    return Form1->TabItem13->Edit17;
}

QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Unit, output and data in the field's order, read as edit text so that typed text counts even
// where no list row matches it.
QStringList Entry()
{
    return {Form9->ComboEdit1->currentText(), Form9->ComboEdit2->currentText(), Form9->ComboEdit3->currentText()};
}

const QStringList DeviceOutputs = {"0", "1", "2", "3", "4", "5", "6", "7"};
const QStringList SystemOutputs = {"1", "2", "3", "4", "5"};

} // namespace

class SpecialSettingDialogTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

    // Black is set last, so a red field afterwards can only come from the dialog. The dialog is
    // not modal, so click() returns while it is still open and the test can go on to edit it.
    static void Open(const QString &fieldText)
    {
        KalAlarm()->setText(fieldText);
        SetTextColor(KalAlarm(), Colours::Black);
        Form1->TabItem13->Button90->click();
    }

private slots:
    void init()
    {
        Windows = new TestWindows;
        Form7->ScriptAnswers({});
    }
    // Runs after a failed test too. Deleting null does nothing, which transmitted() relies on.
    void cleanup() { delete Windows; }

    void opening_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("device") << "5,3,1" << QStringList{"5", "3", "1"} << DeviceOutputs;
        QTest::newRow("controller") << "0,2,1" << QStringList{"SYS", "2", "1"} << SystemOutputs;
        QTest::newRow("empty") << "" << QStringList{"", "", ""} << DeviceOutputs;
    }
    void opening()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, entry);
        QFETCH(QStringList, outputs);
        Open(field);
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form9->isModal());
        QCOMPARE(Form9->windowTitle(), QStringLiteral("SPECIAL SETTING"));
        QCOMPARE(Form9->Text97->text(), QStringLiteral("KALALARM:"));
        QCOMPARE(Form9->SpecialSettingOldText, field);
        QCOMPARE(Entry(), entry);
        // SYS and 30 further units, which is why typing() expects 31 to be refused.
        QCOMPARE(Items(Form9->ComboEdit1).size(), 31);
        QCOMPARE(Items(Form9->ComboEdit1).first(), QStringLiteral("SYS"));
        QCOMPARE(Items(Form9->ComboEdit2), outputs);
        QCOMPARE(Items(Form9->ComboEdit3), (QStringList{"0", "1"}));
        QVERIFY(Form9->ComboEdit2->isVisible() && Form9->ComboEdit3->isVisible());
    }

    // What OK writes into the field, what it refuses, and whether the dialog stays open.
    void ok_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("entry");
        QTest::addColumn<QString>("written"); // empty: the field stays as it was, black
        QTest::addColumn<QString>("refusal"); // empty: the dialog closes

        QTest::newRow("changed device") << "0,2,1" << QStringList{"7", "2", "1"} << "7,2,1" << QString();
        QTest::newRow("controller chosen") << "5,3,1" << QStringList{"SYS", "4", "0"} << "0,4,0" << QString();
        // SYS must count as 0 when OK looks for a change, or this untouched entry would turn the
        // field red.
        QTest::newRow("unchanged controller") << "0,2,1" << QStringList{"SYS", "2", "1"} << QString() << QString();
        QTest::newRow("unchanged device") << "5,3,1" << QStringList{"5", "3", "1"} << QString() << QString();
        QTest::newRow("empty field") << "" << QStringList{"", "", ""} << QString() << "PLEASE FILL OUT ALL FIELDS";
        QTest::newRow("data missing") << "5,3,1" << QStringList{"5", "3", ""} << QString()
                                      << "PLEASE FILL OUT ALL FIELDS";
        // Output 6 fits a device, not the controller, which the unit was changed to.
        QTest::newRow("controller with output 6")
            << "5,6,1" << QStringList{"SYS", "6", "1"} << QString() << "THE OUTPUT OF SYS MUST BE 1 TO 5.";
    }
    void ok()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, entry);
        QFETCH(QString, written);
        QFETCH(QString, refusal);
        Open(field);
        // setEditText sends no key events, so the checks made on a key release do not run. That is
        // how output 6 can stand beside SYS until OK judges it.
        Form9->ComboEdit1->setEditText(entry[0]);
        Form9->ComboEdit2->setEditText(entry[1]);
        Form9->ComboEdit3->setEditText(entry[2]);
        Form9->Button17->click();

        QCOMPARE(ShownMessages(), refusal.isEmpty() ? QStringList() : QStringList{"INFORMATION: " + refusal});
        QCOMPARE(Form9->isVisible(), !refusal.isEmpty());
        QCOMPARE(KalAlarm()->text(), written.isEmpty() ? field : written);
        // The text alone would not show whether OK rewrote the field with the same value; the
        // colour does.
        QCOMPARE(TextColor(KalAlarm()), written.isEmpty() ? Colours::Black : Colours::Red);
    }

    void cancel()
    {
        Open("5,3,1");
        // 9 is a valid unit, so OK would have written 9,3,1 here; only CANCEL keeps the old text.
        Form9->ComboEdit1->setEditText("9");
        Form9->Button1->click();
        QVERIFY(!Form9->isVisible());
        QCOMPARE(KalAlarm()->text(), QStringLiteral("5,3,1"));
        QCOMPARE(TextColor(KalAlarm()), Colours::Black);
    }

    // A key release empties a text outside its range at once; the unit decides the outputs' range and list.
    void typing()
    {
        Open("5,3,1");
        Form9->ComboEdit1->setEditText(QString());
        // keyClicks releases the key after each character, so the check runs on "3" and then on
        // "31", which is too high and is emptied as a whole.
        QTest::keyClicks(Form9->ComboEdit1, "31");
        QCOMPARE(Form9->ComboEdit1->currentText(), QString());
        // A lone S is emptied too, so SYS cannot be typed letter by letter.
        QTest::keyClicks(Form9->ComboEdit1, "S");
        QCOMPARE(Form9->ComboEdit1->currentText(), QString());
        // 12 can only appear if the 1 outlived its own key release.
        QTest::keyClicks(Form9->ComboEdit1, "12");
        QCOMPARE(Form9->ComboEdit1->currentText(), QStringLiteral("12"));
        QTest::keyClicks(Form9->ComboEdit3, "2");
        QCOMPARE(Form9->ComboEdit3->currentText(), QString());

        Form9->ComboEdit2->setEditText(QString());
        QTest::keyClicks(Form9->ComboEdit2, "6");
        QCOMPARE(Form9->ComboEdit2->currentText(), QStringLiteral("6"));

        // "SYS" is chosen from the list, with the keyboard too; the output typed so far stays.
        Form9->ComboEdit1->setEditText(QString());
        // With no row current, Key_Down goes to row 0, which is SYS. Clearing the edit text alone
        // would not reset the current row.
        Form9->ComboEdit1->setCurrentIndex(-1);
        QTest::keyClick(Form9->ComboEdit1, Qt::Key_Down);
        QCOMPARE(Form9->ComboEdit1->currentText(), QStringLiteral("SYS"));
        QCOMPARE(Items(Form9->ComboEdit2), SystemOutputs);
        // The list now ends at 5, yet the 6 typed for unit 12 is kept: a new list does not clear
        // the text, and neither does a key release that changes nothing.
        QCOMPARE(Form9->ComboEdit2->currentText(), QStringLiteral("6"));
        QTest::keyClick(Form9->ComboEdit2, Qt::Key_Left); // moves the caret only
        QCOMPARE(Form9->ComboEdit2->currentText(), QStringLiteral("6"));
        // The same 6, typed afresh, is now measured against the controller's outputs and emptied.
        Form9->ComboEdit2->setEditText(QString());
        QTest::keyClicks(Form9->ComboEdit2, "6");
        QCOMPARE(Form9->ComboEdit2->currentText(), QString());
    }

    // The fields of the KEY SETTINGS frame are edited the same way.
    void keySettingsFields()
    {
        TFrame1 *frame = Form1->TabItem16->Frame11;
        frame->Edit1->setText("0,5,0");
        frame->Button90->click();
        QCOMPARE(Form9->Text97->text(), QStringLiteral("ACTLED:"));
        QCOMPARE(Entry(), (QStringList{"SYS", "5", "0"}));
        Form9->ComboEdit3->setEditText("1");
        Form9->Button17->click();
        QCOMPARE(frame->Edit1->text(), QStringLiteral("0,5,1"));
        QCOMPARE(TextColor(frame->Edit1), Colours::Red);
        // OK writes to the field the dialog was opened from, so KAL ALARM stays empty.
        QCOMPARE(KalAlarm()->text(), QString());

        frame->Edit17->setText("3,0,1");
        frame->Button1->click();
        QCOMPARE(Form9->Text97->text(), QStringLiteral("ACTOUT:"));
        QCOMPARE(Entry(), (QStringList{"3", "0", "1"}));
    }

    // The edited KAL ALARM is written by the next TRANSMIT, as the settings editors are.
    void transmitted()
    {
        // The windows from init() go before the simulated link is made, and the null keeps
        // cleanup() from deleting them twice.
        delete Windows;
        Windows = nullptr;
        SimulatedLink link;
        QVERIFY(link.ConnectTcp());
        Form1->NetConnected = 1;
        Open("0,2,1");
        Form9->ComboEdit1->setEditText("7");
        Form9->Button17->click();

        Form1->TabItem13->Button18->click();
        // The write is stepped by hand until its state is back at 0. The limit of 60 steps lets a
        // stuck write fail at the checks below instead of hanging the test.
        for (int tick = 0; tick < 60 && Form1->SettingsWriteState != 0; ++tick)
            Form1->SettingsWriteStep();
        // The commas of the field are sent as bars, so 7,2,1 arrives as 7|2|1. qWaitFor keeps the
        // event loop running until it does.
        QVERIFY(QTest::qWaitFor([&] { return link.Simulated.Settings.Value("KALALARM") == u"7|2|1"; }));
        QCOMPARE(TextColor(KalAlarm()), Colours::Black);
    }
};

QTEST_MAIN(SpecialSettingDialogTest)
#include "special_setting_dialog_test.moc"
