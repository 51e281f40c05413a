#include "recording/chart_window.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "workbench/main_window.h"
#include "workbench/windows.h"

TForm16::TForm16()
    : SecondaryWindow("Form16", "CHART", QSize(1024, 700))
{
    CheckBox14 = new QCheckBox("MODBUS PROTOCOL", this);
    CheckBox14->setObjectName("CheckBox14");
    (new QVBoxLayout(this))->addWidget(CheckBox14, 0, Qt::AlignTop);
    connect(CheckBox14, &QCheckBox::toggled, this, [this] { CheckBox14Change(); });
}

void TForm16::Chartdarstellung(const QString &) {}

void TForm16::CheckBox14Change()
{
    // With polling off no response is coming: replies must reach the line splitter again.
    if (!CheckBox14->isChecked() && Form1)
        Form1->ModbusMode = 0;
}
