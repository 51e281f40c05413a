/*
 * Builds the analog page as two groups: the input group gets no layout here and places its notice
 * by coordinates, while the output group's form holds the reported value, the slider with its
 * scale, and the SET button.
 */
#include "workbench/analog_io_page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "workbench/named_controls.h"

AnalogIoPage::AnalogIoPage(QWidget *parent)
    : Page("TabItem23", parent)
{
    GroupBox39 = Named(AddGroup("ANALOG INPUT", 0, 0), "GroupBox39");
    GroupBox39->setMinimumHeight(236);
    Text338 = Named(new QLabel("NO ANALOG INPUT PRESENT", GroupBox39), "Text338");
    Text338->move(10, 20);
    Text338->adjustSize();
    AnalogOutputGroup = AddGroup("ANALOG OUTPUT", 1, 0);

    Text62 = Named(new QLabel("-", AnalogOutputGroup), "Text62");
    TrackBar1 = Named(new QSlider(Qt::Horizontal, AnalogOutputGroup), "TrackBar1");
    TrackBar1->setRange(0, 1000);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(100);
    // Stands for the slider's starting value 0; TForm1::TrackBar1Change rewrites it from the
    // slider.
    Text56 = Named(new QLabel("0 (0.00 V)", AnalogOutputGroup), "Text56");
    Button15 = Named(new QPushButton("SET", AnalogOutputGroup), "Button15");

    // The slider spans both columns, so the labels below it, aligned left and right, mark its two
    // ends.
    auto *scale = new QGridLayout;
    scale->addWidget(TrackBar1, 0, 0, 1, 2);
    scale->addWidget(new QLabel("0 (0V)", AnalogOutputGroup), 1, 0, Qt::AlignLeft);
    scale->addWidget(new QLabel("1000 (10V)", AnalogOutputGroup), 1, 1, Qt::AlignRight);
    auto *output = new QFormLayout(AnalogOutputGroup);
    output->addRow("ANALOG OUTPUT:", Text62);
    output->addRow(scale);
    output->addRow(Text56, Button15);
}
