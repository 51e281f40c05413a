#include "workbench/settings_main_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "link/shapes.h"
#include "workbench/named_controls.h"

SettingsMainPage::SettingsMainPage(QWidget *parent)
    : Page("TabItem13", parent)
{
    GroupBox4 = AddGroup("CONTROLLER SETTINGS", 0, 0);
    GroupBox4->setObjectName("GroupBox4");
    Rectangle8 = AddViewerArea("Rectangle8", 0, 1);

    auto *settings = new QGridLayout(GroupBox4);
    const struct
    {
        const char *caption;
        QComboBox **editor;
        const char *name;
    } editors[] = {{"KAL SEND [0/1]:", &ComboEdit1, "ComboEdit1"},
                   {"KAL SEND TIME [60-240]:", &ComboEdit2, "ComboEdit2"},
                   {"KAL REC [0/1]:", &ComboEdit3, "ComboEdit3"},
                   {"KAL REC TIME [60-240]:", &ComboEdit4, "ComboEdit4"},
                   {"DATA PRINT [0/1]:", &ComboEdit5, "ComboEdit5"},
                   {"DATA TIME [0, 10-240]:", &ComboEdit6, "ComboEdit6"},
                   {"OWB-POLLTIME [1-240]:", &ComboEdit7, "ComboEdit7"},
                   {"OWB SEARCH [0/1/2]:", &ComboEdit8, "ComboEdit8"},
                   {"OWB SEARCH TIME [10-240]:", &ComboEdit9, "ComboEdit9"},
                   {"OWD-FORMAT [0/1/2]:", &ComboEdit10, "ComboEdit10"},
                   {"DS2408 INV [0/1]: ", &ComboEdit11, "ComboEdit11"},
                   {"OWD-ID [0/1]:", &ComboEdit12, "ComboEdit12"},
                   {"DEBUG [0/1/2]:", &ComboEdit13, "ComboEdit13"},
                   {"AUTO-VASKOR 1+2 [0/1]:", &ComboEdit17, "ComboEdit17"},
                   {"AUTO-VASKOR 3 [0/1]:", &ComboEdit27, "ComboEdit27"}};
    int row = 0;
    Button17 = Named(new QPushButton("LOAD FROM CONTROLLER", GroupBox4), "Button17");
    settings->addWidget(Button17, row++, 0, 1, 2);
    for (const auto &[caption, editor, name] : editors) {
        *editor = NamedComboEdit(GroupBox4, name);
        settings->addWidget(new QLabel(caption, GroupBox4), row, 0);
        settings->addWidget(*editor, row++, 1);
    }
    Edit17 = Named(new QLineEdit(GroupBox4), "Edit17");
    Edit17->setReadOnly(true);
    settings->addWidget(new QLabel("KAL ALARM:", GroupBox4), row, 0);
    settings->addWidget(Edit17, row++, 1);

    ProgressBar1 = new QProgressBar(GroupBox4);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setMaximum(34);
    settings->addWidget(ProgressBar1, row++, 0, 1, 2);
    Rectangle40 = new Rectangle(GroupBox4);
    Rectangle40->setObjectName("Rectangle40");
    Rectangle40->SetFill(0xFFFF4500);
    Rectangle40->setFixedHeight(6);
    settings->addWidget(Rectangle40, row, 0, 1, 2);
}
