/*
 * Builds two groups of controls and, below them across both columns, a picture with a label under
 * it. The constructor makes every control and puts it into a layout; the one event it handles
 * itself is the resize of Image3. ShowControllerPicture keeps the picture unscaled in
 * ControllerPicture, and FitControllerPicture makes the shown copy from it, again on each resize,
 * so repeated resizing never scales an already scaled copy.
 */
#include "link/interface_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "workbench/control_events.h"
#include "workbench/named_controls.h"

// The pointers in the header have no initial value, so each control must be made before a layout
// or a row uses it. Qt's tab order follows the order of creation unless it is set elsewhere, so
// moving a creation line can also change how the Tab key walks the page.
InterfacePage::InterfacePage(QWidget *parent)
    : Page("TabItem11", parent)
{
    GroupBox3 = Named(AddGroup("COMMUNICATION TO CONTROLLER", 0, 0), "GroupBox3");
    InformationGroup = AddGroup("CONTROLLER INFORMATION", 0, 1);

    ComboBox1 = Named(new QComboBox(GroupBox3), "ComboBox1");
    ComboBox1->addItem("ETHERNET");
    // Nothing is chosen until the settings name an interface or the user picks one.
    ComboBox1->setCurrentIndex(-1);
    Button12 = Named(new QPushButton("REFRESH", GroupBox3), "Button12");
    Edit1 = Named(new QLineEdit("192.168.178.51", GroupBox3), "Edit1");
    // A hint for on-screen keyboards only: it filters nothing, and Edit1KeyUp removes the wrong
    // characters.
    Edit1->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    NumberBox1 = Named(new QSpinBox(GroupBox3), "NumberBox1");
    // The range must be set before the value: a new spin box ends at 99 and would cut 502 down to
    // 99.
    NumberBox1->setRange(1, 65535);
    NumberBox1->setValue(502);
    Button13 = Named(new QPushButton("DEFAULT", GroupBox3), "Button13");
    Text31 = Named(new QLabel("255.255.255.0", GroupBox3), "Text31");
    RadioButton1 = Named(new QRadioButton("TCP", GroupBox3), "RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = Named(new QRadioButton("UDP", GroupBox3), "RadioButton2");
    auto *protocol = new QButtonGroup(GroupBox3);
    protocol->setObjectName("Protokoll");
    protocol->addButton(RadioButton1);
    protocol->addButton(RadioButton2);
    Button11 = Named(new QPushButton("NETWORK SETTING CONTROLLER-INTERFACE", GroupBox3), "Button11");

    auto *grid = new QGridLayout(GroupBox3);
    Text25 = Named(new QLabel("TYPE:", GroupBox3), "Text25");
    Text27 = Named(new QLabel("IP-ADRESS:", GroupBox3), "Text27");
    Text29 = Named(new QLabel("PORT:", GroupBox3), "Text29");
    Text33 = Named(new QLabel("PROTOKOLL:", GroupBox3), "Text33");
    // The index is the grid row, so the order must match the rows given to the controls below:
    // Text29 at index 2 stands beside NumberBox1 in row 2.
    QLabel *captions[] = {Text25, Text27, Text29, new QLabel("SUB-NET:", GroupBox3), Text33};
    for (int row = 0; row < 5; ++row)
        grid->addWidget(captions[row], row, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(Button12, 0, 2);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(NumberBox1, 2, 1);
    grid->addWidget(Button13, 2, 2);
    grid->addWidget(Text31, 3, 1, 1, 2);
    grid->addWidget(RadioButton1, 4, 1);
    grid->addWidget(RadioButton2, 4, 2);
    grid->addWidget(Button11, 5, 0, 1, 3);
    // Rows 0 to 5 are filled; the empty row 6 takes the spare height and keeps them together at
    // the top.
    grid->setRowStretch(6, 1);

    auto *information = new QFormLayout(InformationGroup);
    Text17 = Named(new QLabel("-", InformationGroup), "Text17");
    Text19 = Named(new QLabel("-", InformationGroup), "Text19");
    Text21 = Named(new QLabel("-", InformationGroup), "Text21");
    Text101 = Named(new QLabel("FIRMWARE-DOWNLOAD", InformationGroup), "Text101");
    Text101->setCursor(Qt::PointingHandCursor);
    // It may show the version text the web answered: never as markup.
    Text101->setTextFormat(Qt::PlainText);
    Text22 = Named(new QLabel("-", InformationGroup), "Text22");
    Text344 = Named(new QLabel("-", InformationGroup), "Text344");
    SpinBox1 = Named(new QSpinBox(InformationGroup), "SpinBox1");
    // 0 stands for "not reported yet": it is shown as "-" and never sent.
    SpinBox1->setRange(0, 240);
    // Qt shows this text at the minimum of the range, so it depends on the minimum being 0: with a
    // minimum of 1, controller number 1 would read "-".
    SpinBox1->setSpecialValueText("-");
    Button9 = Named(new QPushButton("SET", InformationGroup), "Button9");
    Button10 = Named(new QPushButton("LOAD INFORMATION FROM CONTROLLER", InformationGroup), "Button10");
    auto *number = new QHBoxLayout;
    number->addWidget(SpinBox1);
    number->addWidget(Button9);
    // The value's type is left open because addRow takes a widget or a layout: the firmware and
    // number rows pass a layout of two controls. Rows appear in the order of the calls.
    const auto row = [this, information](const char *text, const char *name, auto *value) {
        auto *label = Named(new QLabel(text, InformationGroup), name);
        information->addRow(label, value);
        return label;
    };
    Text16 = row("ARTICLE NO: ", "Text16", Text17);
    Text18 = row("SERIAL NO: ", "Text18", Text19);
    auto *firmware = new QHBoxLayout;
    firmware->addWidget(Text21);
    firmware->addWidget(Text101, 1);
    Text20 = row("FIRMWARE:", "Text20", firmware);
    Text23 = row("HARDWARE:", "Text23", Text22);
    Text343 = row("MCU-VERSION:", "Text343", Text344);
    Text24 = row("CONTROLLER NO: ", "Text24", number);
    information->addRow(Button10);

    Image3 = Named(new QLabel(this), "Image3");
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setCursor(Qt::PointingHandCursor);
    // With the size hint ignored, this minimum is what keeps the picture's place from shrinking to
    // nothing.
    Image3->setMinimumHeight(120);
    // The fitted picture must not hold the page at its size: the place decides the picture's size.
    Image3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Label1 = Named(new QLabel(this), "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Grid->addWidget(Image3, 1, 0, 1, 2);
    Grid->addWidget(Label1, 2, 0, 1, 2);
    Grid->setRowStretch(1, 1);
    OnEvent(Image3, QEvent::Resize, [this](QEvent *) {
        FitControllerPicture();
        return false;
    });
}

// The picture is stored first because the fit reads the member. Given a null picture, Image3 keeps
// what it showed before.
void InterfacePage::ShowControllerPicture(const QPixmap &picture)
{
    ControllerPicture = picture;
    FitControllerPicture();
}

void InterfacePage::FitControllerPicture()
{
    if (ControllerPicture.isNull())
        return;
    // Bounding the room by the picture's own size means it is shrunk but never enlarged. A picture
    // of 800 x 400 in a label of 600 x 200 becomes 400 x 200; one of 300 x 150 stays as it is.
    // While a side of the label is 0 the picture is set unscaled, and the next resize fits it.
    const QSize room = Image3->size().boundedTo(ControllerPicture.size());
    Image3->setPixmap(room.isEmpty() ? ControllerPicture
                                     : ControllerPicture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
