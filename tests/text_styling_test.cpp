/*
 * Sets text colours and fonts through the styling helpers and reads back what the widgets and the
 * list item then hold. Each data function feeds its rows to the test it is named after, and the
 * widgets are local to the test, so no row sees the state of another. Colours are compared as ARGB
 * numbers, with full opacity in the top byte.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTest>

#include "link/text_styling.h"

class TextStylingTest : public QObject
{
    Q_OBJECT

private slots:
    void textColorRoundTrip_data();
    void textColorRoundTrip();
    void fontBoldOnlyForBold_data();
    void fontBoldOnlyForBold();
    void comboItemsFitTheirList();
};

void TextStylingTest::textColorRoundTrip_data()
{
    QTest::addColumn<quint32>("argb");
    QTest::newRow("edited red") << quint32(0xFFFF0000);
    QTest::newRow("saved black") << quint32(0xFF000000);
}

void TextStylingTest::textColorRoundTrip()
{
    QFETCH(quint32, argb);
    QLabel label;
    QLineEdit edit;
    QComboBox combo;
    for (QWidget *widget : std::initializer_list<QWidget *>{&label, &edit, &combo}) {
        SetTextColor(widget, argb);
        QCOMPARE(TextColor(widget), argb);
    }
    // The roles that the styles actually paint with.
    QCOMPARE(label.palette().color(QPalette::WindowText).rgba(), argb);
    QCOMPARE(edit.palette().color(QPalette::Text).rgba(), argb);
}

void TextStylingTest::fontBoldOnlyForBold_data()
{
    QTest::addColumn<QString>("styleText");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Bold") << "Bold" << true;
    QTest::newRow("None") << "None" << false;
    // The style text is matched with its case: "bold" leaves the font regular.
    QTest::newRow("lower case") << "bold" << false;
}

void TextStylingTest::fontBoldOnlyForBold()
{
    QFETCH(QString, styleText);
    QFETCH(bool, bold);

    QLabel label;
    QFont italic = label.font();
    italic.setItalic(true);
    // The label starts italic and with the opposite weight, so the checks below fail if the helper
    // keeps any of the old style. For "Bold" it starts regular, for "None" bold.
    italic.setBold(!bold);
    label.setFont(italic);
    SetTextFont(&label, "Arial", 12, 0xFFFF8C00, styleText);
    QCOMPARE(label.font().bold(), bold);
    QVERIFY(!label.font().italic());
    QCOMPARE(label.font().family(), "Arial");
    QCOMPARE(label.font().pointSize(), 12);
    QCOMPARE(TextColor(&label), 0xFFFF8C00u);

    QListWidgetItem item;
    SetTextFont(&item, "Arial", 10, 0xFFFF0000, styleText);
    QCOMPARE(item.font().bold(), bold);
    QCOMPARE(item.foreground().color().rgba(), 0xFFFF0000u);
}

// Items in a larger font than the combo's own are not cut short in the drop-down list.
void TextStylingTest::comboItemsFitTheirList()
{
    QComboBox combo;
    combo.addItems({"VIEW MINIMUM", "VIEW NORMAL", "VIEW EXPERT"});
    combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Three times the combo's own size, so a list measured with the combo's own font would be far
    // too narrow for the items.
    SetComboItemsFont(&combo, "Arial", 0xFF000000, 3 * combo.font().pointSizeF());
    const QFont items = combo.itemData(0, Qt::FontRole).value<QFont>();
    QCOMPARE(items.family(), "Arial");
    QVERIFY(combo.view()->minimumWidth() > QFontMetrics(items).horizontalAdvance("VIEW MINIMUM"));
}

QTEST_MAIN(TextStylingTest)
#include "text_styling_test.moc"
