/*
 * Works the interface page through its real widgets and checks that the page's controls, the
 * interface choice kept in Form1 and the labels of the mirror page agree. Tests that need a port
 * list set the extra ports, and the saved choice where it matters, before they call
 * Button12Click(), because that call fills the combo box from them. Every test gets a new set of
 * windows from init() and cleanup() deletes it, so ports and ticks do not carry over.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "projects/project_information_page.h"
#include "test_windows.h"
#include "workbench/editor_items.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

class InterfacePageTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;
    InterfacePage *Page = nullptr;
    ProjectInformationPage *Mirror = nullptr;

private slots:
    void init()
    {
        // The windows must exist before the next two lines look up the pages through Form1. Page
        // and Mirror are only borrowed; cleanup() deletes nothing but Windows.
        Windows = new TestWindows;
        Page = Form1->TabItem11;
        Mirror = Form1->RESTOREINFORMATION;
    }
    void cleanup() { delete Windows; }

    void refreshListsEthernetThenThePorts()
    {
        Form1->ExtraSerialPorts = {"/tmp/velantor-com3", "/tmp/velantor-com1"};
        Form1->SelectedInterface = "/tmp/velantor-com1";
        // The tag 1 stands for the refresh at start. The handler sets it back to 0, which is why
        // the second call below opens the list.
        SetTag(Page->Button12, 1);
        Form1->Button12Click();

        const QStringList items = ComboItems(Page->ComboBox1);
        QCOMPARE(items.first(), QString("ETHERNET"));
        // Only the first entry and the last two are compared, so ports of the test machine listed
        // between them do no harm. The extra ports keep their given order, com3 before com1, and
        // are not sorted.
        QCOMPARE(items.mid(items.size() - 2), (QStringList{"/tmp/velantor-com3", "/tmp/velantor-com1"}));
        QCOMPARE(Page->ComboBox1->currentText(), QString("/tmp/velantor-com1"));
        QCOMPARE(Mirror->Text240->text(), QString("/tmp/velantor-com1"));
        // At start the list stays closed; a later refresh drops it down.
        QVERIFY(!Page->ComboBox1->view()->isVisible());
        QCOMPARE(Tag(Page->Button12), 0);
        Form1->Button12Click();
        QVERIFY(Page->ComboBox1->view()->isVisible());
        Page->ComboBox1->hidePopup();
    }

    void savedPortNoLongerListed()
    {
        // "/tmp/velantor-com10" begins with the saved name "/tmp/velantor-com1", so a match on the
        // start of the name would select the wrong port. Index -1 demands a match on the whole
        // name, while the saved choice itself is kept.
        Form1->ExtraSerialPorts = {"/tmp/velantor-com10"};
        Form1->SelectedInterface = "/tmp/velantor-com1";
        Form1->Button12Click();
        QCOMPARE(Page->ComboBox1->currentIndex(), -1);
        QCOMPARE(Form1->SelectedInterface, QString("/tmp/velantor-com1"));
        Page->ComboBox1->hidePopup();
    }

    void serialChoiceGreysOutTheNetworkFields()
    {
        Form1->ExtraSerialPorts = {"/tmp/velantor-com3"};
        Form1->Button12Click();
        const QList<QWidget *> networkFields{Page->Edit1,        Page->NumberBox1, Page->Button13,
                                             Page->RadioButton1, Page->Text31,     Page->Button11};
        Page->ComboBox1->setCurrentText("/tmp/velantor-com3");
        QCOMPARE(Form1->SelectedInterface, QString("/tmp/velantor-com3"));
        for (QWidget *field : networkFields)
            QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        QVERIFY(Page->RadioButton2->isEnabled());

        Page->ComboBox1->setCurrentText("ETHERNET");
        QCOMPARE(Mirror->Text240->text(), QString("ETHERNET"));
        for (QWidget *field : networkFields)
            QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    }

    void addressKeyFilter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("letter typed") << "192.168.1"
                                      << "x"
                                      << "192.168.1";
        QTest::newRow("blank typed in the middle") << "192.168"
                                                   << " "
                                                   << "192.168";
        QTest::newRow("digit typed") << "192.168.1"
                                     << "5"
                                     << "192.168.15";
        // One key press filters the whole text, not just the last character: "1a9b2,c" loses a, b,
        // the comma and c, which leaves "192".
        QTest::newRow("pasted letters go at once") << "1a9b2,c"
                                                   << ""
                                                   << "192";
    }
    void addressKeyFilter()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        // setText() brings the text in without a key press, so the filter has not seen it yet. The
        // cursor then goes to the end without selecting anything; a selection would be replaced by
        // the typed character instead of "5" making "192.168.15".
        Page->Edit1->setText(before);
        Page->Edit1->setFocus();
        Page->Edit1->end(false);
        if (typed.isEmpty())
            QTest::keyClick(Page->Edit1, Qt::Key_End); // a key without a character, as after a paste
        else
            QTest::keyClicks(Page->Edit1, typed);
        QCOMPARE(Page->Edit1->text(), after);
        QCOMPARE(Mirror->Text238->text(), after);
    }

    void mirrorsFollowTheControls()
    {
        // No interface is chosen yet; the other mirrors show the page's values from the start.
        QCOMPARE(Mirror->Text240->text(), QString("---"));
        // Compared with the field itself, so the test does not depend on a particular default
        // address.
        QCOMPARE(Mirror->Text238->text(), Page->Edit1->text());
        QCOMPARE(Mirror->Text237->text(), QString("502"));
        QCOMPARE(Mirror->Text242->text(), QString("TCP"));
        Form1->Button13Click();
        QCOMPARE(Page->NumberBox1->value(), 5000);
        QCOMPARE(Mirror->Text237->text(), QString("5000"));
        Page->RadioButton2->setChecked(true);
        QCOMPARE(Mirror->Text242->text(), QString("UDP"));
        Page->RadioButton1->setChecked(true);
        QCOMPARE(Mirror->Text242->text(), QString("TCP"));
    }
};

QTEST_MAIN(InterfacePageTest)
#include "interface_page_test.moc"
