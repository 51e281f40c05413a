#include "recording/debug_console_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "link/shapes.h"
#include "link/stop_output_highlight.h"
#include "workbench/named_controls.h"

TForm19::TForm19()
    : SecondaryWindow("Form19", "DEBUG INTERN", QSize(900, 640))
{
    MessagesPanel = new QWidget(this);
    Memo2 = Named(new QPlainTextEdit(MessagesPanel), "Memo2");
    Memo2->setReadOnly(true);
    Circle16 = Named(new Circle(MessagesPanel), "Circle16");
    GroupBox16 = Named(new QGroupBox("DEBUG FUNCTIONS", this), "GroupBox16");
    CheckBox11 = Named(new QCheckBox("SHOW TIMESTAMP", GroupBox16), "CheckBox11");
    CheckBox14 = Named(new QCheckBox("SHOW SEPARATION LINE", GroupBox16), "CheckBox14");
    CheckBox13 = Named(new QCheckBox("SHOW ONLY CURRENT DATA", GroupBox16), "CheckBox13");
    Rectangle43 = Named(new Rectangle(GroupBox16), "Rectangle43");
    CheckBox15 = Named(new QCheckBox("STOP SCREEN OUTPUT", GroupBox16), "CheckBox15");

    auto *options = new QVBoxLayout(GroupBox16);
    for (QCheckBox *box : {CheckBox11, CheckBox14, CheckBox13})
        options->addWidget(box);
    options->addLayout(HighlightBehind(CheckBox15, Rectangle43));
    options->addStretch();
    auto *messages = new QVBoxLayout(MessagesPanel);
    messages->addWidget(Circle16);
    messages->addWidget(Memo2);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(MessagesPanel, 1);
    layout->addWidget(GroupBox16);
}

void TForm19::ProcDatensatzAnlegen(const QString &) {}
