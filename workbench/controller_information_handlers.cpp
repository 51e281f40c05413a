#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "projects/project_information_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/editor_state.h"
#include "workbench/main_window.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

// "LOAD INFORMATION FROM CONTROLLER": the fields show "-" until the controller's answer fills them, so nothing
// of a controller connected before stays on the page.
void TForm1::Button10Click()
{
    TcpUdpRsClient1Senden("get,sys,info", 0);

    InterfacePage *information = TabItem11;
    SystemPage *system = TabItem25;
    ProjectInformationPage *mirrors = RESTOREINFORMATION;
    for (QLabel *text : {information->Text17, information->Text19, information->Text21, information->Text22,
                         information->Text344, system->Text318, system->Text320, system->Text322, system->Text348,
                         system->Text346, mirrors->Text247, mirrors->Text248, mirrors->Text250, mirrors->Text249,
                         mirrors->Text329, mirrors->Text330, mirrors->Text331, mirrors->Text356, mirrors->Text355})
        text->setText("-");
    information->SpinBox1->setValue(0);
    mirrors->Text251->setText("0");
    for (QWidget *editor : std::initializer_list<QWidget *>{
             system->ComboEdit32, system->ComboEdit28, system->ComboEdit29, system->ComboEdit30, system->ComboEdit31})
        EmptyEditor(editor);
    for (QCheckBox *box :
         {system->CheckBox11, system->CheckBox12, system->CheckBox13, system->CheckBox14, system->CheckBox15})
        box->setChecked(false);

    VergleicheRestoreInformation();
}

// "NEW FIRMWARE AVAILABLE" leads to the firmware group of the DATA/DEBUG page, wherever the tabs stand.
void TForm1::Text101Click()
{
    TabControl1->setCurrentWidget(TabItem8);
}

// The number 0 means the controller has not reported its number; sending it would renumber the controller.
void TForm1::Button9Click()
{
    const int number = TabItem11->SpinBox1->value();
    if (number == 0) {
        Form7->MyShow("INFORMATION", "PLEASE CHOOSE A CONTROLLER NUMBER (1-240).", TForm7::AnswerOk);
        return;
    }
    TcpUdpRsClient1Senden(QStringLiteral("set,sys,contno,%1").arg(number), 0);
}
