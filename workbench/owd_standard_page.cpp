/*
 * Builds the panel of one selected device: an info group for its position, serial number, name and
 * article, and below it a grid of values, channel controls and analog outputs. The constructor
 * creates both groups, then BuildDataGroup installs the grid that BuildChannels and BuildSliders
 * fetch again from GroupBox10, so this order must stay. These methods share the Column enum and
 * the row numbering, which puts value k beside channel k. Tables of member addresses drive their
 * loops, and Channels regroups the resulting pointers by channel for callers.
 */
#include "workbench/owd_standard_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "link/colours.h"
#include "link/shapes.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

namespace {

// Columns of the data-and-control grid.
enum Column {
    // Values and channels share rows 0 to 7: the first two columns belong to the values, the next
    // six to the channel controls.
    ValueLabelColumn,
    ValueTextColumn,
    LabelColumn,
    IndicatorColumn,
    OnColumn,
    OffColumn,
    StopColumn,
    StatusColumn,
    // Equals 8, the number of columns above, and is therefore also the index of the first free
    // column, which BuildSliders stretches.
    ColumnCount
};

} // namespace

OwdStandardPage::OwdStandardPage(QWidget *parent)
    : Page("TabItem20", parent)
{
    OwdInfoGroup = AddGroup("OWD INFO", 0, 0);
    GroupBox10 = Named(AddGroup("OWD DATA AND CONTROL", 1, 0), "GroupBox10");
    BuildInfoGroup();
    BuildDataGroup();
}

// Creates the controls in the first half and places them in a three-column grid in the second.
// Captions stand in column 0, values and editors in column 1, the SET buttons in column 2; the
// hints and the delete button span all three. The tab order follows creation unless it is set
// elsewhere, so moving a line in the first half can change it.
void OwdStandardPage::BuildInfoGroup()
{
    QGroupBox *group = OwdInfoGroup;
    auto *info = new QGridLayout(group);
    Text91 = Named(new QLabel("NO DEVICE SELECTED", group), "Text91");
    Text132 = Named(new QLabel("PLEASE SELECT A DEVICE", group), "Text132");
    Text72 = Named(new QLabel("---", group), "Text72");
    Text65 = Named(new QLabel("---", group), "Text65");
    ComboEdit14 = NamedComboEdit(group, "ComboEdit14");
    SetEditorItems(ComboEdit14, NumberItems(1, 30));
    Button26 = Named(new QPushButton("MOVE", group), "Button26");
    Text68 = Named(new QLabel("* Also possibel with \"drag&drop\"", group), "Text68");
    // The device fields are enabled by the controller's firmware version.
    Edit16 = Named(new QLineEdit(group), "Edit16");
    Button55 = Named(new QPushButton("SET", group), "Button55");
    Edit15 = Named(new QLineEdit(group), "Edit15");
    Button53 = Named(new QPushButton("SET", group), "Button53");
    // The element type is spelled out because the braces mix QLineEdit and QPushButton pointers,
    // from which the compiler cannot deduce a common type.
    for (QWidget *control : std::initializer_list<QWidget *>{Edit16, Button55, Edit15, Button53})
        control->setEnabled(false);
    Button27 = Named(new QPushButton("SELECT ARTNO:", group), "Button27");
    Text70 = Named(new QLabel("---", group), "Text70");
    Text69 = Named(new QLabel("---", group), "Text69");
    // Word wrap lets a long product text grow in height instead of forcing the page wider.
    Text69->setWordWrap(true);
    Button25 = Named(new QPushButton("DELETE SELECTED OWD IN CONTROLLER", group), "Button25");

    info->addWidget(Text91, 0, 0, 1, 3);
    info->addWidget(Text132, 1, 0, 1, 3);
    info->addWidget(new QLabel("OWD NO:", group), 2, 0);
    info->addWidget(Text72, 2, 1);
    info->addWidget(new QLabel("OWD MOVE FROM:", group), 3, 0);
    info->addWidget(Text65, 3, 1);
    info->addWidget(new QLabel("OWD MOVE TO:", group), 4, 0);
    info->addWidget(ComboEdit14, 4, 1);
    info->addWidget(Button26, 5, 1);
    info->addWidget(Text68, 6, 0, 1, 3);
    info->addWidget(new QLabel("SER.-NO:", group), 7, 0);
    info->addWidget(Edit16, 7, 1);
    info->addWidget(Button55, 7, 2);
    info->addWidget(new QLabel("NAME:", group), 8, 0);
    info->addWidget(Edit15, 8, 1);
    info->addWidget(Button53, 8, 2);
    info->addWidget(Button27, 9, 0);
    info->addWidget(Text70, 9, 1);
    info->addWidget(new QLabel("TYP:", group), 10, 0);
    info->addWidget(Text69, 10, 1, 1, 2);
    info->addWidget(Button25, 11, 0, 1, 3);
}

// Fills the two value columns itself, then lets the channel and slider builders add to the same
// grid.
void OwdStandardPage::BuildDataGroup()
{
    QGroupBox *group = GroupBox10;
    auto *grid = new QGridLayout(group);
    // One entry per channel, in channel order. Entry k - 1 must name the same labels as element k
    // - 1 of Channels(): for channel 3 these are Text105 and Text113 in both places.
    const struct
    {
        QLabel **label;
        const char *labelName;
        QLabel **value;
        const char *valueName;
    } channels[] = {{&Text103, "Text103", &Text111, "Text111"}, {&Text104, "Text104", &Text112, "Text112"},
                    {&Text105, "Text105", &Text113, "Text113"}, {&Text106, "Text106", &Text114, "Text114"},
                    {&Text107, "Text107", &Text115, "Text115"}, {&Text108, "Text108", &Text116, "Text116"},
                    {&Text109, "Text109", &Text117, "Text117"}, {&Text110, "Text110", &Text118, "Text118"}};
    int row = 0;
    for (const auto &[label, labelName, value, valueName] : channels) {
        *label = Named(new QLabel(QString("VALUE %1").arg(row + 1), group), labelName);
        *value = Named(new QLabel("-", group), valueName);
        // A value is shown only once the device has reported it.
        (*label)->setEnabled(false);
        (*value)->setEnabled(false);
        // Uses row before the next line increases it, so label and text share a row. The caption
        // counts from 1: row 0 reads VALUE 1, row 7 reads VALUE 8.
        grid->addWidget(*label, row, ValueLabelColumn);
        grid->addWidget(*value, row++, ValueTextColumn);
    }
    // Both calls fetch the layout installed at the top of this method and would get a null pointer
    // if they ran before it.
    BuildChannels();
    BuildSliders();
}

// Puts the controls of channel k into row k - 1, beside the value of the same channel.
void OwdStandardPage::BuildChannels()
{
    QGroupBox *group = GroupBox10;
    // layout() returns a plain QLayout pointer. The cast is not checked at run time and holds only
    // as long as BuildDataGroup gives this group a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(group->layout());
    // The numbers in the names have gaps: after Text155, Circle32 and Button62, the third entry
    // goes on with Text157, Circle34 and Button66. They cannot be computed from the channel
    // number, so each member address is written out next to its object name, and the two must
    // agree.
    const struct
    {
        QLabel **label;
        const char *labelName;
        Circle **indicator;
        const char *indicatorName;
        QPushButton **on;
        const char *onName;
        QPushButton **off;
        const char *offName;
        QPushButton **stop;
        const char *stopName;
        // Null in this field and the next marks a channel without a status text, here channels 5
        // to 8.
        QLabel **status;
        const char *statusName;
    } channels[] = {
        {&Text154, "Text154", &Circle31, "Circle31", &Button57, "Button57", &Button58, "Button58", &Button59,
         "Button59", &Text146, "Text146"},
        {&Text155, "Text155", &Circle32, "Circle32", &Button60, "Button60", &Button61, "Button61", &Button62,
         "Button62", &Text147, "Text147"},
        {&Text157, "Text157", &Circle34, "Circle34", &Button66, "Button66", &Button67, "Button67", &Button68,
         "Button68", &Text148, "Text148"},
        {&Text158, "Text158", &Circle35, "Circle35", &Button69, "Button69", &Button70, "Button70", &Button71,
         "Button71", &Text149, "Text149"},
        {&Text159, "Text159", &Circle36, "Circle36", &Button72, "Button72", &Button73, "Button73", &Button74,
         "Button74", nullptr, nullptr},
        {&Text160, "Text160", &Circle37, "Circle37", &Button75, "Button75", &Button76, "Button76", &Button77,
         "Button77", nullptr, nullptr},
        {&Text161, "Text161", &Circle38, "Circle38", &Button78, "Button78", &Button79, "Button79", &Button80,
         "Button80", nullptr, nullptr},
        {&Text162, "Text162", &Circle39, "Circle39", &Button81, "Button81", &Button82, "Button82", &Button83,
         "Button83", nullptr, nullptr},
    };
    int row = 0;
    for (const auto &channel : channels) {
        *channel.label = Named(new QLabel(QString("CH.%1:").arg(row + 1), group), channel.labelName);
        *channel.indicator = Named(new Circle(group), channel.indicatorName);
        (*channel.indicator)->SetFill(Colours::Silver);
        *channel.on = Named(new QPushButton("ON", group), channel.onName);
        *channel.off = Named(new QPushButton("OFF", group), channel.offName);
        *channel.stop = Named(new QPushButton("STOP", group), channel.stopName);
        grid->addWidget(*channel.label, row, LabelColumn);
        grid->addWidget(*channel.indicator, row, IndicatorColumn);
        grid->addWidget(*channel.on, row, OnColumn);
        grid->addWidget(*channel.off, row, OffColumn);
        grid->addWidget(*channel.stop, row, StopColumn);
        // Without this test the loop would write through a null pointer at channel 5.
        if (channel.status) {
            *channel.status = Named(new QLabel(group), channel.statusName);
            grid->addWidget(*channel.status, row, StatusColumn);
        }
        // Moves on only after the optional status label, so that label still lands in the row of
        // its own channel.
        ++row;
    }
}

// Gives each analog output one row below the channels, reusing the channel columns for its own
// controls.
void OwdStandardPage::BuildSliders()
{
    QGroupBox *group = GroupBox10;
    auto *grid = static_cast<QGridLayout *>(group->layout());
    const struct
    {
        const char *caption;
        QSlider **slider;
        const char *sliderName;
        QLabel **value;
        const char *valueName;
        QPushButton **set;
        const char *setName;
    } sliders[] = {{"ANALOG OUT 1:", &TrackBar2, "TrackBar2", &Text129, "Text129", &Button23, "Button23"},
                   {"ANALOG OUT 2:", &TrackBar3, "TrackBar3", &Text131, "Text131", &Button24, "Button24"}};
    // The eight channels take rows 0 to 7, so the outputs go to rows 8 and 9. A ninth channel
    // would need a higher start here.
    int row = 8;
    for (const auto &[caption, slider, sliderName, value, valueName, set, setName] : sliders) {
        *slider = Named(new QSlider(Qt::Horizontal, group), sliderName);
        // The article's layout sets the maximum.
        (*slider)->setRange(0, 255);
        *value = Named(new QLabel("0", group), valueName);
        *set = Named(new QPushButton("SET", group), setName);
        grid->addWidget(new QLabel(caption, group), row, ValueLabelColumn);
        // The slider runs from the value column up to, but not including, the ON column: 4 - 1 = 3
        // columns, that is 1, 2 and 3.
        grid->addWidget(*slider, row, ValueTextColumn, 1, OnColumn - ValueTextColumn);
        // From here on, the ON, OFF and STOP columns hold the caption, the current value and the
        // SET button of the output.
        grid->addWidget(new QLabel("CURRENT VALUE:", group), row, OnColumn);
        grid->addWidget(*value, row, OffColumn);
        grid->addWidget(*set, row++, StopColumn);
    }
    // Column 8 holds no widget. As the one column with a stretch factor it takes the spare width
    // and keeps the others packed to the left.
    grid->setColumnStretch(ColumnCount, 1);
}

// Returns a new array of pointers on each call. The widgets still belong to the page, so the
// entries are valid only as long as it lives.
std::array<PanelChannel, 8> OwdStandardPage::Channels() const
{
    // The position in this list is the channel, so the order has to match the tables in
    // BuildDataGroup and BuildChannels. Element 2, for example, is channel 3: Text157 with
    // Circle34, Buttons 66 to 68 and the value in Text113. Code that walks all elements has to
    // test Status for null.
    return {{{Text154, Circle31, Button57, Button58, Button59, Text103, Text111, Text146},
             {Text155, Circle32, Button60, Button61, Button62, Text104, Text112, Text147},
             {Text157, Circle34, Button66, Button67, Button68, Text105, Text113, Text148},
             {Text158, Circle35, Button69, Button70, Button71, Text106, Text114, Text149},
             {Text159, Circle36, Button72, Button73, Button74, Text107, Text115, nullptr},
             {Text160, Circle37, Button75, Button76, Button77, Text108, Text116, nullptr},
             {Text161, Circle38, Button78, Button79, Button80, Text109, Text117, nullptr},
             {Text162, Circle39, Button81, Button82, Button83, Text110, Text118, nullptr}}};
}
