/*
 * Builds the INTERN page and turns its widgets into the plain structs that the checks and the
 * comparison work on. FillLists stores each item's key from the file as item data, and
 * ChooseHardwareOfArticle later uses that key to find the partner in the other list. WriteColumn
 * and ReadColumn are snapshots taken at the moment of the call.
 */
#include "projects/factory_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "link/ini_file.h"
#include "workbench/named_controls.h"

namespace {

// The highest key asked for; a list entry under "31" would not be read.
constexpr int ListKeys = 30;

// Each item keeps the key it was listed under, so that an article finds its hardware version by key.
void FillList(QComboBox *list, const IniFile &ini, const QString &section)
{
    // Clearing and adding change the current index; with signals blocked, no currentIndexChanged
    // handler runs on a half-filled list.
    const QSignalBlocker blocker(list);
    list->clear();
    for (int key = 1; key <= ListKeys; ++key) {
        const QString value = ini.ReadString(section, QString::number(key), {});
        // Row and key drift apart once a key is empty: with "2" missing, the entry of "3" sits in
        // row 1 but still carries 3.
        if (!value.isEmpty())
            list->addItem(value, key);
    }
    // Qt selects the first item added to an empty combo box by itself; this takes that choice
    // back.
    list->setCurrentIndex(-1);
}

} // namespace

// The controls are created with their group box as parent, so Qt deletes them with the page and
// the plain pointers need no cleanup.
FactoryPage::FactoryPage(QWidget *parent)
    : Page("TabItem18", parent)
{
    InformationGroup = AddGroup("CONTROLLER INFORMATION", 0, 0);
    InitialConfigurationGroup = AddGroup("INITIAL CONFIGURATION", 0, 1);

    Button97 = Named(new QPushButton("SET", InformationGroup), "Button97");
    Button98 = Named(new QPushButton("LOAD INFORMATION FROM CONTROLLER", InformationGroup), "Button98");
    Text264 = Named(new QLabel("NEW FIRMWARE AVAILABLE", InformationGroup), "Text264");
    Text264->setCursor(Qt::PointingHandCursor);
    Button107 = Named(new QPushButton("HTTP JSON", InformationGroup), "Button107");
    auto *information = new QVBoxLayout(InformationGroup);
    for (QWidget *control : std::initializer_list<QWidget *>{Button97, Button98, Text264, Button107})
        information->addWidget(control);

    // Column 1 is the WRITE DATA column, column 2 the READ DATA column.
    QGroupBox *group = InitialConfigurationGroup;
    // Row 0 holds the headings, rows 1 to 8 the data, rows 9 to 11 the state of the sequence and
    // its buttons; row 2 belongs to the check box alone.
    auto *configuration = new QGridLayout(group);
    configuration->addWidget(new QLabel("WRITE DATA", group), 0, 1);
    configuration->addWidget(new QLabel("READ DATA", group), 0, 2);
    const auto field = [group](const char *name, bool readOnly) {
        QLineEdit *edit = Named(new QLineEdit("---", group), name);
        edit->setReadOnly(readOnly);
        return edit;
    };
    Edit23 = field("Edit23", true);
    Edit24 = field("Edit24", true);
    Edit25 = field("Edit25", true);
    Edit26 = field("Edit26", true);
    Edit27 = field("Edit27", true);
    Edit28 = field("Edit28", true);
    ComboBox4 = Named(new QComboBox(group), "ComboBox4");
    CheckBox9 = Named(new QCheckBox("Seriennummern automatisch vergeben", group), "CheckBox9");
    Edit18 = field("Edit18", false);
    Button101 = Named(new QPushButton("+1", group), "Button101");
    Edit31 = field("Edit31", true);
    Edit19 = field("Edit19", false);
    ComboBox5 = Named(new QComboBox(group), "ComboBox5");
    Edit20 = field("Edit20", true);
    Edit21 = field("Edit21", true);

    // Created without a parent; addLayout below hands it to the grid. The stretch of 1 gives the
    // spare width to Edit18, not to the "+1" button.
    auto *serial = new QHBoxLayout;
    serial->addWidget(Edit18, 1);
    serial->addWidget(Button101);
    configuration->addWidget(CheckBox9, 2, 1, 1, 2);
    configuration->addLayout(serial, 3, 1);
    // A null pointer leaves its cell alone. Row 3 needs this: its write cell already holds the
    // serial layout, and nothing is read back there.
    const struct
    {
        int row;
        const char *caption;
        QWidget *write;
        QWidget *read;
    } rows[] = {{1, "ARTICLE NO", ComboBox4, Edit23},
                {3, "SERIAL NUMBER TO BE PROGRAMMED", nullptr, nullptr},
                {4, "LAST PROGRAMMED SERIAL NUMBER", Edit31, Edit24},
                {5, "YEAR OF PRODUCTION", Edit19, Edit25},
                {6, "HARDWARE VERSION", ComboBox5, Edit26},
                {7, "TIME", Edit20, Edit27},
                {8, "DATE", Edit21, Edit28}};
    for (const auto &[row, caption, write, read] : rows) {
        configuration->addWidget(new QLabel(caption, group), row, 0);
        if (write)
            configuration->addWidget(write, row, 1);
        if (read)
            configuration->addWidget(read, row, 2);
    }

    Text316 = Named(new QLabel(group), "Text316");
    Label8 = Named(new QLabel(group), "Label8");
    ProgressBar4 = Named(new QProgressBar(group), "ProgressBar4");
    // The factory sequence sets fixed values up to 16 at its end, so the range must follow if its
    // steps change.
    ProgressBar4->setRange(0, 16);
    ProgressBar4->setValue(0);
    Button100 = Named(new QPushButton("SET", group), "Button100");
    Button99 = Named(new QPushButton("GET", group), "Button99");
    configuration->addWidget(Text316, 9, 0, 1, 3);
    configuration->addWidget(Label8, 10, 0);
    configuration->addWidget(ProgressBar4, 10, 1, 1, 2);
    configuration->addWidget(Button100, 11, 1);
    configuration->addWidget(Button99, 11, 2);
    // The empty row 12 takes the spare height and keeps the rows above together.
    configuration->setRowStretch(12, 1);
}

void FactoryPage::FillLists(const IniFile &lists)
{
    FillList(ComboBox4, lists, "Controllerliste");
    FillList(ComboBox5, lists, "Hardwareversion");
}

void FactoryPage::ChooseHardwareOfArticle()
{
    const int index = ComboBox4->currentIndex();
    // An article with key 7 selects the hardware version with key 7, whatever its row. findData
    // returns -1 for a key that is not listed, which clears the choice.
    ComboBox5->setCurrentIndex(index < 0 ? -1 : ComboBox5->findData(ComboBox4->itemData(index)));
}

FactoryWriteColumn FactoryPage::WriteColumn() const
{
    // No choice becomes empty text, which TakeFactoryValues refuses as a wrong article number or
    // hardware version.
    const auto chosen = [](const QComboBox *list) {
        return list->currentIndex() < 0 ? QString() : list->currentText();
    };
    return {chosen(ComboBox4), Edit18->text(), Edit19->text(), chosen(ComboBox5)};
}

FactoryReadColumn FactoryPage::ReadColumn() const
{
    // Time and date, Edit27 and Edit28, stay out and so take no part in the comparison.
    return {Edit23->text(), Edit24->text(), Edit25->text(), Edit26->text()};
}
