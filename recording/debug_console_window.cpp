/*
 * Lays out the debug console's window in code: the memo with its title on the left, the ten
 * command rows and the debug options in a column on the right. Building only creates and connects
 * the controls. Afterwards each row's signals reach shared handlers that are told the row number,
 * and the timer, created stopped here, drives the scheduler. Showing the window runs FormShow
 * before the base class handles the event, and closing it runs FormClose.
 */
#include "recording/debug_console_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "link/command_memo.h"
#include "link/regional.h"
#include "link/shapes.h"
#include "link/stop_output_highlight.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/windows.h"

namespace {

// The remaining-time texts of rows 1 to 10.
constexpr const char *RemainingNames[TForm19::RowCount] = {"Text2", "Text1", "Text4", "Text5",  "Text6",
                                                           "Text7", "Text8", "Text9", "Text10", "Text11"};

} // namespace

TForm19::TForm19()
    : SecondaryWindow("Form19", "DEBUG INTERN", QSize(900, 700))
{
    // This call replaces the whole set of flags. Without the maximize hint among them, the title
    // bar asks for minimize and close only.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // A minimum size replaces snapping the window back while its border is dragged.
    setMinimumSize(SizeLimits);

    MessagesPanel = new QWidget(this);
    Circle16 = Named(new Circle(MessagesPanel), "Circle16");
    Circle16->SetFill(0xFFC0C0C0);
    Text74 = Named(new QLabel("COMMANDMESSAGES:", MessagesPanel), "Text74");
    Memo2 = Named(new CommandMemo(MessagesPanel), "Memo2");
    Memo2->setFont(QFont("Arial", 13));
    Text74->setBuddy(Memo2); // names the memo for screen readers
    auto *header = new QHBoxLayout;
    header->addWidget(Circle16);
    header->addWidget(Text74, 1);
    auto *messages = new QVBoxLayout(MessagesPanel);
    messages->addLayout(header);
    messages->addWidget(Memo2);

    // Both builders have to run before the right column is filled, because they create GroupBox14
    // and GroupBox16, which are added to its layout below.
    BuildCommandRows();
    BuildDebugFunctions();
    auto *right = new QWidget(this);
    // The right column keeps its width and the messages take the rest: at the minimum width of 800
    // that is 800 - 504 = 296 pixels, less margins and spacing.
    right->setFixedWidth(504);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(GroupBox14);
    rightLayout->addWidget(GroupBox16, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(MessagesPanel, 1);
    layout->addWidget(right);

    Timer1 = Named(new QTimer(this), "Timer1");
    Timer1->setInterval(10);
    // A QTimer also fires inside a nested event loop, such as that of a modal dialog, so a tick
    // can arrive before the previous one has returned. Ticks therefore go through Timer1Guard and
    // not straight to Timer1Timer.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Guard.Run([this] { Timer1Timer(); }); });
}

void TForm19::BuildCommandRows()
{
    GroupBox14 = Named(new QGroupBox("SEND COMMANDS", this), "GroupBox14");
    auto *grid = new QGridLayout(GroupBox14);
    grid->setVerticalSpacing(6);
    Text3 = Named(new QLabel("ACTIVE                       COMMAND ", GroupBox14), "Text3");
    Text13 = Named(new QLabel("Intervall", GroupBox14), "Text13");
    Text14 = Named(new QLabel("REMAINING TIME", GroupBox14), "Text14");
    grid->addWidget(Text3, 0, 0, 1, 2);
    grid->addWidget(Text13, 0, 2);
    grid->addWidget(Text14, 0, 3);

    for (int i = 0; i < RowCount; ++i) {
        const int row = i + 1;
        const QByteArray number = QByteArray::number(row);
        CommandRow &line = Rows[size_t(i)];
        line.Active = Named(new QCheckBox(GroupBox14), ("CheckBox" + number).constData());
        line.Command = NamedComboEdit(GroupBox14, ("ComboEdit" + number).constData());
        line.Command->addItem("-");
        // The first item added to an empty combo box becomes the current one and puts "-" into the
        // edit field, so the text is emptied again. Both happen before the connections below, so
        // no handler runs for them.
        line.Command->setEditText({});
        line.Command->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        line.Interval = Named(new QTimeEdit(GroupBox14), ("TimeEdit" + number).constData());
        line.Interval->setDisplayFormat(Regional::LongTimePattern());
        line.Remaining = Named(new QLabel("---", GroupBox14), RemainingNames[i]);
        grid->addWidget(line.Active, row, 0);
        grid->addWidget(line.Command, row, 1);
        grid->addWidget(line.Interval, row, 2);
        grid->addWidget(line.Remaining, row, 3);
        // The row is captured by value because the loop variable is gone when the signal comes.
        // toggled also fires when code changes the tick, not only on a click.
        connect(line.Active, &QCheckBox::toggled, this, [this, row] { CheckBoxChange(row); });
        connect(line.Command, &QComboBox::editTextChanged, this, [this, row] { ComboEditChangeTracking(row); });
    }
    grid->setColumnStretch(1, 1);

    Text12 = Named(new QLabel("FORCED PAUSE BETWEEN COMMANDS (0-500) [ms]:", GroupBox14), "Text12");
    SpinBox1 = Named(new QSpinBox(GroupBox14), "SpinBox1");
    SpinBox1->setRange(0, 500);
    SpinBox1->setSingleStep(10);
    SpinBox1->setValue(10);
    grid->addWidget(Text12, RowCount + 1, 0, 1, 3);
    grid->addWidget(SpinBox1, RowCount + 1, 3);
}

void TForm19::BuildDebugFunctions()
{
    GroupBox16 = Named(new QGroupBox("DEBUG FUNCTIONS", this), "GroupBox16");
    CheckBox11 = Named(new QCheckBox("SHOW TIMESTAMP", GroupBox16), "CheckBox11");
    CheckBox12 = Named(new QCheckBox("SHOW COMMANDS", GroupBox16), "CheckBox12");
    CheckBox14 = Named(new QCheckBox("SHOW SEPARATION LINE", GroupBox16), "CheckBox14");
    CheckBox13 = Named(new QCheckBox("SHOW ONLY CURRENT DATA", GroupBox16), "CheckBox13");
    Rectangle43 = Named(new Rectangle(GroupBox16), "Rectangle43");
    CheckBox15 = Named(new QCheckBox("STOP SCREEN OUTPUT", GroupBox16), "CheckBox15");
    CheckBox16 = Named(new QCheckBox("WRITE COMMANDMESSAGES TO FILE", GroupBox16), "CheckBox16");
    Button6 = Named(new QPushButton("OPEN DIRECTORY IN WINDOWS EXPLORER", GroupBox16), "Button6");
    Button41 = Named(new QPushButton("CLEAR COMMANDMESSAGES", GroupBox16), "Button41");

    auto *options = new QVBoxLayout(GroupBox16);
    for (QCheckBox *box : {CheckBox11, CheckBox12, CheckBox14, CheckBox13})
        options->addWidget(box);
    // CheckBox15 is left out of the loop above because it shares its place with the highlight
    // rectangle.
    options->addLayout(HighlightBehind(CheckBox15, Rectangle43));
    options->addWidget(CheckBox16);
    options->addWidget(Button6);
    options->addWidget(Button41);
    options->addStretch();

    // CheckBox16Change unticks the box itself when no file was chosen. That fires toggled again
    // and enters the handler a second time, where the unticked branch only sets DebugRecordEnabled
    // to 0.
    connect(CheckBox16, &QCheckBox::toggled, this, [this] { CheckBox16Change(); });
    OnClicked(Button6, this, &TForm19::Button6Click);
    OnClicked(Button41, this, &TForm19::Button41Click);
}

void TForm19::showEvent(QShowEvent *event)
{
    // A window coming back from the task bar is not shown anew.
    if (!event->spontaneous())
        FormShow();
    SecondaryWindow::showEvent(event);
}

// FormClose returns nothing and the event is accepted in every case, so trouble with keeping the
// settings cannot hold the window open.
void TForm19::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// Form1 is read here, so the main window must still exist whenever this window closes.
void TForm19::FormClose()
{
    // At the program's end the main window's close has kept the settings and told a failure already.
    if (!Form1->CloseAccepted)
        MyClose();
}
