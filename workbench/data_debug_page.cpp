/*
 * Builds the page for command messages, controller and debug functions, firmware transfer and
 * error messages, and writes the program's own notes into the message memo. The constructor makes
 * the groups first, then fills each with controls and a layout. It connects no signals: the main
 * window reaches the controls through the public pointers and joins them to its handlers. The one
 * state ShowNote depends on is the check box that stops the output.
 */
#include "workbench/data_debug_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/command_memo.h"
#include "link/shapes.h"
#include "link/stop_output_highlight.h"
#include "workbench/elided_text.h"
#include "workbench/named_controls.h"
#include "workbench/plain_row_delegate.h"

// The order of creation matters here: among siblings a later widget is drawn above an earlier one,
// and by default the Tab key follows the same order. Each control gets its group as parent and is
// destroyed with it, so the page deletes nothing itself.
DataDebugPage::DataDebugPage(QWidget *parent)
    : Page("TabItem8", parent)
{
    CommandMessagesGroup = Named(AddGroup("COMMANDMESSAGES", 0, 0, 2, 1), "GroupBox12");
    GroupBox14 = Named(AddGroup("CONTROLLER FUNCTIONS", 0, 1), "GroupBox14");
    FirmwareGroup = AddGroup("FIRMWARE", 1, 1);
    DebugFunctionsGroup = Named(AddGroup("DEBUG FUNCTIONS", 0, 2), "GroupBox16");
    ErrorMessagesGroup = Named(AddGroup("ERRORMESSAGES", 1, 2), "GroupBox13");

    Text74 = Named(new QLabel("COMMAND:", CommandMessagesGroup), "Text74");
    ComboEdit15 = NamedComboEdit(CommandMessagesGroup, "ComboEdit15");
    ComboEdit15->addItem("-");
    // A longer list scrolls after 20 entries instead of filling the screen.
    ComboEdit15->setMaxVisibleItems(20);
    ComboEdit15->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Button3 = Named(new QPushButton("SEND", CommandMessagesGroup), "Button3");
    Text88 = Named(new QLabel("DESCRIPTION:", CommandMessagesGroup), "Text88");
    Text75 = Named(new ElidedText("---", CommandMessagesGroup), "Text75");
    Circle16 = Named(new Circle(CommandMessagesGroup), "Circle16");
    Memo2 = Named(new CommandMemo(CommandMessagesGroup), "Memo2");
    Memo2->setFont(QFont("Arial", 13));
    auto *messages = new QGridLayout(CommandMessagesGroup);
    messages->addWidget(Text74, 0, 0);
    messages->addWidget(ComboEdit15, 0, 1);
    messages->addWidget(Button3, 0, 2);
    messages->addWidget(Text88, 1, 0);
    messages->addWidget(Text75, 1, 1);
    messages->addWidget(Circle16, 1, 2, Qt::AlignRight);
    messages->addWidget(Memo2, 2, 0, 1, 3);
    // Only column 1 takes spare width, so the command line and the description grow while the
    // captions and SEND keep their size.
    messages->setColumnStretch(1, 1);

    CheckBox2 = Named(new QCheckBox("SHOW TIMESTAMP", DebugFunctionsGroup), "CheckBox2");
    CheckBox3 = Named(new QCheckBox("SHOW COMMANDS", DebugFunctionsGroup), "CheckBox3");
    CheckBox6 = Named(new QCheckBox("SHOW SEPARATION LINE", DebugFunctionsGroup), "CheckBox6");
    CheckBox4 = Named(new QCheckBox("SHOW ONLY CURRENT DATA", DebugFunctionsGroup), "CheckBox4");
    // Made before CheckBox5 so that it lies behind the box and does not cover its text.
    Rectangle43 = Named(new Rectangle(DebugFunctionsGroup), "Rectangle43");
    CheckBox5 = Named(new QCheckBox("STOP SCREEN OUTPUT", DebugFunctionsGroup), "CheckBox5");
    Button40 = Named(new QPushButton("SAVE COMMANDMESSAGES TO FILE ...", DebugFunctionsGroup), "Button40");
    Button41 = Named(new QPushButton("CLEAR COMMANDMESSAGES", DebugFunctionsGroup), "Button41");
    Button42 = Named(new QPushButton("CLEAR ERRORMESSAGES", DebugFunctionsGroup), "Button42");
    Button108 = Named(new QPushButton("DEBUG INTERN", DebugFunctionsGroup), "Button108");
    auto *debug = new QVBoxLayout(DebugFunctionsGroup);
    for (QWidget *control : std::initializer_list<QWidget *>{CheckBox2, CheckBox3, CheckBox6, CheckBox4})
        debug->addWidget(control);
    // CheckBox5 is left out of the loop above because it shares its place with the highlight and
    // comes with a layout of its own.
    debug->addLayout(HighlightBehind(CheckBox5, Rectangle43));
    for (QPushButton *button : {Button40, Button41, Button42, Button108})
        debug->addWidget(button);

    Button33 = Named(new QPushButton("SET TIME", GroupBox14), "Button33");
    Button34 = Named(new QPushButton("SET DATE", GroupBox14), "Button34");
    Button35 = Named(new QPushButton("SHOW INFO", GroupBox14), "Button35");
    Button36 = Named(new QPushButton("SHOW SETTING", GroupBox14), "Button36");
    Button37 = Named(new QPushButton("SHOW OWD", GroupBox14), "Button37");
    auto *functions = new QVBoxLayout(GroupBox14);
    for (QPushButton *button : {Button33, Button34, Button35, Button36, Button37})
        functions->addWidget(button);

    Button88 = Named(new QPushButton("DOWNLOAD FIRMWARE FILE ...", FirmwareGroup), "Button88");
    Button39 = Named(new QPushButton("SELECT FIRMWARE FILE ...", FirmwareGroup), "Button39");
    Text133 = Named(new ElidedText("---", FirmwareGroup), "Text133");
    ProgressBar2 = Named(new QProgressBar(FirmwareGroup), "ProgressBar2");
    // With this range the value can be set directly as a percentage.
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setValue(0);
    Button56 = Named(new QPushButton("CANCEL", FirmwareGroup), "Button56");
    // Made after the bar and CANCEL, so it lies over them.
    Button49 = Named(new QPushButton("START FIRMWARE-UPDATE", FirmwareGroup), "Button49");
    Text134 = Named(new QLabel("---", FirmwareGroup), "Text134");
    Text150 = Named(new QLabel(FirmwareGroup), "Text150");
    // The width stays the same whether the label is empty or shows a count. Otherwise column 1
    // could change during a transfer and shift CANCEL, which stands in the same column.
    Text150->setFixedWidth(40);
    // A label guesses the format by default, so a file name or status that looks like markup would
    // be shown as rich text. Plain text shows it character by character.
    for (QLabel *text : {Text133, Text134, Text150})
        text->setTextFormat(Qt::PlainText);
    // Neither the file name nor the status line may widen the column: the buttons would move under the pointer while
    // a transfer runs. The status wraps instead, the file name ends with an ellipsis.
    Text133->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Text134->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Text134->setWordWrap(true);
    auto *firmware = new QGridLayout(FirmwareGroup);
    firmware->addWidget(Button88, 0, 0, 1, 2);
    firmware->addWidget(Button39, 1, 0, 1, 2);
    firmware->addWidget(Text133, 2, 0, 1, 2);
    firmware->addWidget(ProgressBar2, 3, 0);
    firmware->addWidget(Button56, 3, 1);
    // Takes both cells of row 3, the same ones as the bar and CANCEL. The grid allows such an
    // overlap, and the stacking order decides what is seen: hiding this button is enough to
    // uncover the other two, with no change to the layout.
    firmware->addWidget(Button49, 3, 0, 1, 2);
    firmware->addWidget(Text134, 4, 0);
    firmware->addWidget(Text150, 4, 1);
    // Row 5 is empty and takes the spare height, which keeps the rows above it together at the
    // top.
    firmware->setRowStretch(5, 1);

    auto *errors = new QGridLayout(ErrorMessagesGroup);
    Circle15 = Named(new Circle(ErrorMessagesGroup), "Circle15");
    Circle15->SetFill(0xFFC0C0C0);
    ListBox3 = Named(new QListWidget(ErrorMessagesGroup), "ListBox3");
    // A view does not take ownership of its delegate, so the list is handed over as the parent.
    ListBox3->setItemDelegate(new PlainRowDelegate(ListBox3));
    ListBox3->setAlternatingRowColors(true);
    errors->addWidget(Circle15, 0, 0, Qt::AlignRight);
    errors->addWidget(ListBox3, 1, 0);
}

void DataDebugPage::ShowNote(const QString &note)
{
    // A note that comes while the box is checked is dropped, not queued: unchecking the box later
    // does not bring it back.
    if (!CheckBox5->isChecked())
        Memo2->appendPlainText(note);
}
