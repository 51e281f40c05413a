/*
 * Drives the combo box editors of the main window by simulated keys and compares their text,
 * colour and pending re-check. A value passes two checks: one at the key, which may empty the
 * field at once, and one that falls due after ten calls of SettingsRangeCheckStep without a
 * further key. The tests call that step themselves, so no real time has to pass. The data
 * functions hold the cases, and the test functions of the same name without _data run once for
 * each row.
 */
#include <QComboBox>
#include <QTest>

#include "link/control_state.h"
#include "link/text_styling.h"
#include "test_windows.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

// Colours as 0xAARRGGBB, fully opaque, to compare with what TextColor returns.
constexpr quint32 Red = 0xFFFF0000;
constexpr quint32 Black = 0xFF000000;

// Finds an editor by its object name. A wrong name ends the whole run with a message, where a null
// pointer would crash later without one.
QComboBox *Editor(const QString &name)
{
    auto *editor = Form1->findChild<QComboBox *>(name);
    if (!editor)
        qFatal("no editor %s", qPrintable(name));
    return editor;
}

// Stands in for the timer: each call is one tick of the re-check's countdown.
void RecheckTicks(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        Form1->SettingsRangeCheckStep();
}

} // namespace

// The settings editors as the user types into them: the check at each key release, the red mark of an edited
// value and the range re-check about a second after the last key.
class SettingsEditorsTest : public QObject
{
    Q_OBJECT

    TestWindows *Windows = nullptr;

private slots:
    // Runs before each data row too, so text, colour and countdown of one row cannot reach the
    // next.
    void init() { Windows = new TestWindows; }
    void cleanup() { delete Windows; }

    // An empty textNow means that the check at the key threw the value out; an empty
    // textAfterRecheck after a filled textNow means that the re-check did.
    void typing_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("textNow");
        QTest::addColumn<bool>("redNow");
        QTest::addColumn<QString>("textAfterRecheck");

        // 6 is below the lowest value of 60 but may be the start of it, so it stays at the key and
        // goes at the re-check.
        QTest::newRow("send time 6 on the way to 60") << "ComboEdit2"
                                                      << "6"
                                                      << "6" << true << "";
        QTest::newRow("send time 60") << "ComboEdit2"
                                      << "60"
                                      << "60" << true << "60";
        // The keys give 2, 25 and 250; the third passes the upper end of 240, and no further digit
        // could bring it back.
        QTest::newRow("send time 250 at once") << "ComboEdit2"
                                               << "250"
                                               << "" << true << "";
        QTest::newRow("send time 0 at once") << "ComboEdit2"
                                             << "0"
                                             << "" << true << "";
        QTest::newRow("rec time 240") << "ComboEdit4"
                                      << "240"
                                      << "240" << true << "240";
        QTest::newRow("data time 0 survives") << "ComboEdit6"
                                              << "0"
                                              << "0" << true << "0";
        // 0 passes the re-check and 5 does not, so the accepted values are no unbroken range from
        // 0.
        QTest::newRow("data time 5 later") << "ComboEdit6"
                                           << "5"
                                           << "5" << true << "";
        QTest::newRow("data time 250 at once") << "ComboEdit6"
                                               << "250"
                                               << "" << true << "";
        QTest::newRow("poll time 5 kept") << "ComboEdit7"
                                          << "5"
                                          << "5" << true << "5";
        QTest::newRow("poll time 241 at once") << "ComboEdit7"
                                               << "241"
                                               << "" << true << "";
        QTest::newRow("search 3") << "ComboEdit8"
                                  << "3"
                                  << "" << true << "";
        // The 1 has to stay until the 2 makes it 12, which is then thrown out as a whole. Had the
        // 1 been emptied first, the 2 would stand alone and be accepted, as in the next row.
        QTest::newRow("search 12") << "ComboEdit8"
                                   << "12"
                                   << "" << true << "";
        QTest::newRow("search 2") << "ComboEdit8"
                                  << "2"
                                  << "2" << true << "2";
        QTest::newRow("search time 10") << "ComboEdit9"
                                        << "10"
                                        << "10" << true << "10";
        QTest::newRow("search time 9 later") << "ComboEdit9"
                                             << "9"
                                             << "9" << true << "";
        QTest::newRow("debug 1") << "ComboEdit13"
                                 << "1"
                                 << "1" << true << "1";
        // The digit is a short form: 1 turns into ON and 0 into OFF at the key, and the re-check
        // must accept the words it then finds.
        QTest::newRow("switch 1") << "ComboEdit1"
                                  << "1"
                                  << "ON" << true << "ON";
        QTest::newRow("switch 0") << "ComboEdit11"
                                  << "0"
                                  << "OFF" << true << "OFF";
        QTest::newRow("switch on lower case") << "ComboEdit12"
                                              << "on"
                                              << "" << true << "";
        QTest::newRow("switch 2") << "ComboEdit27"
                                  << "2"
                                  << "" << true << "";
        QTest::newRow("system alarm 1") << "ComboEdit32"
                                        << "1"
                                        << "ON" << true << "ON";
        QTest::newRow("cycle 100") << "ComboEdit20"
                                   << "100"
                                   << "100" << true << "100";
        // Below the lowest list value of 60, this is left to the re-check, while 255 in the next
        // row goes at the key for passing 250.
        QTest::newRow("cycle 30 later") << "ComboEdit20"
                                        << "30"
                                        << "30" << true << "";
        QTest::newRow("cycle 255 at once") << "ComboEdit20"
                                           << "255"
                                           << "" << true << "";
        QTest::newRow("LED 1") << "ComboEdit19"
                               << "1"
                               << "1" << true << "1";
        QTest::newRow("LED 5") << "ComboEdit19"
                               << "5"
                               << "" << true << "";
        QTest::newRow("temperature min -20") << "ComboEdit28"
                                             << "-20"
                                             << "-20" << true << "-20";
        QTest::newRow("temperature min 40") << "ComboEdit28"
                                            << "40"
                                            << "40" << true << "40";
        // A minus must survive the key, or -20 could not be typed; with no digit after it the
        // re-check empties the field.
        QTest::newRow("temperature min lone minus") << "ComboEdit28"
                                                    << "-"
                                                    << "-" << true << "";
        // One above the upper end of 40. Unlike a time such as 250, a limit that is too high stays
        // until the re-check.
        QTest::newRow("temperature min 41") << "ComboEdit28"
                                            << "41"
                                            << "41" << true << "";
        QTest::newRow("temperature max 61") << "ComboEdit29"
                                            << "61"
                                            << "61" << true << "";
        QTest::newRow("humidity max 70") << "ComboEdit30"
                                         << "70"
                                         << "70" << true << "70";
        // The list ends at 10, but the range check accepts more than the list offers: 50 passes
        // and 95 does not.
        QTest::newRow("dewpoint 50 beyond the list") << "ComboEdit31"
                                                     << "50"
                                                     << "50" << true << "50";
        QTest::newRow("dewpoint 95") << "ComboEdit31"
                                     << "95"
                                     << "95" << true << "";
        QTest::newRow("DIO 2") << "ComboEdit16"
                               << "2"
                               << "2" << false << "2";
        QTest::newRow("DIO 4") << "ComboEdit16"
                               << "4"
                               << "" << false << "";
        // The 1 alone stays; the 0 makes it 10, beyond the highest value of 3, and the field is
        // emptied.
        QTest::newRow("DIO 10") << "ComboEdit16"
                                << "10"
                                << "" << false << "";
        QTest::newRow("DIO letter") << "ComboEdit16"
                                    << "x"
                                    << "" << false << "";
    }

    void typing()
    {
        QFETCH(QString, editor);
        QFETCH(QString, typed);
        QFETCH(QString, textNow);
        QFETCH(bool, redNow);
        QFETCH(QString, textAfterRecheck);

        QComboBox *combo = Editor(editor);
        // Sends a press and a release for each character, so the editor's check runs between them
        // and may change the text on the way.
        QTest::keyClicks(combo, typed);
        QCOMPARE(combo->currentText(), textNow);
        QCOMPARE(TextColor(combo), redNow ? Red : Black);

        // The re-check falls ten ticks after the last key, not one earlier, and leaves the colour.
        RecheckTicks(9);
        QCOMPARE(combo->currentText(), textNow);
        RecheckTicks(1);
        QCOMPARE(combo->currentText(), textAfterRecheck);
        QCOMPARE(TextColor(combo), redNow ? Red : Black);
    }

    // The 0 comes eight ticks after the 6, two before the 6 alone would be thrown out. Eight ticks
    // later the text is still 60, and ten more complete the countdown. Tag is above zero while a
    // re-check is pending and 0 once it has run.
    void eachKeyRestartsTheRecheck()
    {
        QComboBox *combo = Editor("ComboEdit2");
        QTest::keyClicks(combo, "6");
        RecheckTicks(8);
        QTest::keyClicks(combo, "0");
        RecheckTicks(8);
        QCOMPARE(combo->currentText(), QString("60"));
        RecheckTicks(10);
        QCOMPARE(combo->currentText(), QString("60"));
        QCOMPARE(Tag(combo), 0);
    }

    void navigationKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");

        QTest::newRow("left") << int(Qt::Key_Left) << "120" << false;
        QTest::newRow("right") << int(Qt::Key_Right) << "120" << false;
        QTest::newRow("home") << int(Qt::Key_Home) << "120" << false;
        QTest::newRow("end") << int(Qt::Key_End) << "120" << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << "120" << false;
        QTest::newRow("shift") << int(Qt::Key_Shift) << "120" << false;
        // Page keys step through the list but, like the other navigation keys, do not mark the value edited.
        QTest::newRow("page up") << int(Qt::Key_PageUp) << "110" << false;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << "130" << false;
        // The arrows step through the list as the page keys do, but count as editing: they turn
        // the value red and start the countdown.
        QTest::newRow("up") << int(Qt::Key_Up) << "110" << true;
        QTest::newRow("down") << int(Qt::Key_Down) << "130" << true;
    }

    void navigationKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, red);

        QComboBox *combo = Editor("ComboEdit2");
        // Choosing the entry by code sends no key, so the editor is still black with no re-check
        // pending when the key under test arrives.
        combo->setCurrentIndex(combo->findText("120"));
        QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(TextColor(combo), red ? Red : Black);
        // The red mark and a pending re-check go together here: a key brings both or neither.
        QCOMPARE(Tag(combo) > 0, red);
    }

    // The DIO editor has no key filter: a Tab runs its check too.
    void dioChecksOnEveryKey()
    {
        QComboBox *combo = Editor("ComboEdit16");
        // Setting the text by code runs no check, so the 7, beyond the highest value of 3, stands
        // until the Tab.
        combo->setEditText("7");
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(TextColor(combo), Black);
    }

    void closingTheListMarksEdited_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("red");
        QTest::newRow("settings") << "ComboEdit7" << true;
        QTest::newRow("finder") << "ComboEdit19" << true;
        QTest::newRow("alarm limit") << "ComboEdit30" << true;
        QTest::newRow("DIO") << "ComboEdit16" << false;
    }

    void closingTheListMarksEdited()
    {
        QFETCH(QString, editor);
        QFETCH(bool, red);

        QComboBox *combo = Editor(editor);
        // 2 lies outside the lists of ComboEdit19 (0 to 1) and ComboEdit30 (50 to 90) and yet has
        // to stay: closing the list marks the value but does not check it.
        combo->setEditText("2");
        combo->showPopup();
        combo->hidePopup();
        QCOMPARE(combo->currentText(), QString("2"));
        QCOMPARE(TextColor(combo), red ? Red : Black);
        // Choosing from the list starts no re-check.
        QCOMPARE(Tag(combo), 0);
    }

    // The lists offer what the captions promise; an editor shows nothing until a value is loaded.
    void listsAndStart_data()
    {
        // The counts help to catch a missing entry between the ends. Send time from 60 to 240 in
        // tens gives 180 / 10 + 1 = 19, and the lower temperature limit from -20 to 40 in twos
        // gives 60 / 2 + 1 = 31. Poll time's 38 entries from 1 to 240 fit no single step.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("send time") << "ComboEdit2" << 19 << "60"
                                   << "240";
        QTest::newRow("data time") << "ComboEdit6" << 25 << "0"
                                   << "240";
        QTest::newRow("poll time") << "ComboEdit7" << 38 << "1"
                                   << "240";
        QTest::newRow("search time") << "ComboEdit9" << 24 << "10"
                                     << "240";
        QTest::newRow("switch") << "ComboEdit17" << 2 << "OFF"
                                << "ON";
        QTest::newRow("format") << "ComboEdit10" << 3 << "0"
                                << "2";
        QTest::newRow("cycle") << "ComboEdit20" << 20 << "60"
                               << "250";
        QTest::newRow("LED") << "ComboEdit19" << 2 << "0"
                             << "1";
        QTest::newRow("temperature min") << "ComboEdit28" << 31 << "-20"
                                         << "40";
        QTest::newRow("temperature max") << "ComboEdit29" << 16 << "30"
                                         << "60";
        QTest::newRow("humidity") << "ComboEdit30" << 21 << "50"
                                  << "90";
        QTest::newRow("dewpoint") << "ComboEdit31" << 9 << "2"
                                  << "10";
        QTest::newRow("DIO") << "ComboEdit16" << 4 << "0"
                             << "3";
    }

    void listsAndStart()
    {
        QFETCH(QString, editor);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);

        QComboBox *combo = Editor(editor);
        // Compared first: a wrong count ends the test here, before the count serves as an index
        // for the last entry.
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->itemText(0), first);
        QCOMPARE(combo->itemText(count - 1), last);
        // A combo box selects its first entry when the list is filled, so the empty text has to be
        // set on purpose.
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(TextColor(combo), Black);
    }

    // Typed text is never completed from the list nor added to it.
    void typedTextStaysAsTyped()
    {
        QComboBox *combo = Editor("ComboEdit2");
        QTest::keyClicks(combo, "6");
        // An editable combo box by default completes the text from its list, which would make 60
        // of the 6.
        QCOMPARE(combo->currentText(), QString("6"));
        // Return by default adds the typed text to the list as a new entry; the count must stay at
        // 19.
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(combo->count(), 19);
    }
};

QTEST_MAIN(SettingsEditorsTest)
#include "settings_editors_test.moc"
