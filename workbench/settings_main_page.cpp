/*
 * Builds the controller settings page: a group of captioned editors and buttons with a viewer area
 * beside it. A local table describes the editors, and a running row counter places everything from
 * top to bottom, so the order of the code is the order on screen. The controls are stored in
 * public members, through which TForm1 connects, checks and reads them; no signal is connected
 * here.
 */
#include "workbench/settings_main_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <tuple>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/shapes.h"
#include "link/text_styling.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

SettingsMainPage::SettingsMainPage(QWidget *parent)
    : Page("TabItem13", parent)
{
    GroupBox4 = Named(AddGroup("CONTROLLER SETTINGS", 0, 0), "GroupBox4");
    std::tie(Rectangle8, Label2) = AddViewerArea("Rectangle8", "Label2", 0, 1);

    auto *settings = new QGridLayout(GroupBox4);
    // These items are suggestions, not the rule: a typed 65 is not among them, yet passes both
    // range checks of ComboEdit2.
    const QStringList sendTimes = NumberItems(60, 240, 10);
    // Here the items are the rule as well: the editors using them are of kind ItemList, so
    // changing this list changes what may be typed.
    const QStringList choices = NumberItems(0, 2);
    // An editor added here also needs an entry in CheckedEditors, or its typing goes unchecked.
    const struct
    {
        const char *caption;
        QLabel **label;
        const char *labelName;
        // The address of the member pointer, so that the loop can store the created editor in it.
        QComboBox **editor;
        const char *name;
        QStringList items;
    } editors[] = {
        {"KAL SEND [0/1]:", &Text26, "Text26", &ComboEdit1, "ComboEdit1", SwitchItems()},
        {"KAL SEND TIME [60-240]:", &Text28, "Text28", &ComboEdit2, "ComboEdit2", sendTimes},
        {"KAL REC [0/1]:", &Text30, "Text30", &ComboEdit3, "ComboEdit3", SwitchItems()},
        {"KAL REC TIME [60-240]:", &Text34, "Text34", &ComboEdit4, "ComboEdit4", sendTimes},
        {"DATA PRINT [0/1]:", &Text35, "Text35", &ComboEdit5, "ComboEdit5", SwitchItems()},
        {"DATA TIME [0, 10-240]:", &Text36, "Text36", &ComboEdit6, "ComboEdit6",
         QStringList{"0"} + NumberItems(10, 240, 10)},
        {"OWB-POLLTIME [1-240]:", &Text37, "Text37", &ComboEdit7, "ComboEdit7",
         NumberItems(1, 10) + NumberItems(15, 60, 5) + NumberItems(70, 240, 10)},
        {"OWB SEARCH [0/1/2]:", &Text38, "Text38", &ComboEdit8, "ComboEdit8", choices},
        {"OWB SEARCH TIME [10-240]:", &Text39, "Text39", &ComboEdit9, "ComboEdit9", NumberItems(10, 240, 10)},
        {"OWD-FORMAT [0/1/2]:", &Text40, "Text40", &ComboEdit10, "ComboEdit10", choices},
        {"DS2408 INV [0/1]: ", &Text41, "Text41", &ComboEdit11, "ComboEdit11", SwitchItems()},
        {"OWD-ID [0/1]:", &Text42, "Text42", &ComboEdit12, "ComboEdit12", SwitchItems()},
        {"DEBUG [0/1/2]:", &Text43, "Text43", &ComboEdit13, "ComboEdit13", choices},
        {"AUTO-VASKOR 1+2 [0/1]:", &Text270, "Text270", &ComboEdit17, "ComboEdit17", SwitchItems()},
        {"AUTO-VASKOR 3 [0/1]:", &Text284, "Text284", &ComboEdit27, "ComboEdit27", SwitchItems()}};
    int row = 0;
    Button17 = Named(new QPushButton("LOAD FROM CONTROLLER", GroupBox4), "Button17");
    KeepPlaceWhenHidden(Button17); // hidden while a write runs, like SAVE PERMANENT
    settings->addWidget(Button17, row++, 0, 1, 3);
    for (const auto &[caption, label, labelName, editor, name, items] : editors)
        *editor = AddCaptionedEditor(settings, row++, caption, name, items, label, labelName);
    Edit17 = Named(new QLineEdit(GroupBox4), "Edit17");
    // Blocking the keyboard keeps the text in the form the dialog splits at its commas, such as
    // "0,3,1" for output 3 of SYS with data 1.
    Edit17->setReadOnly(true);
    Button90 = Named(new QPushButton("EDIT", GroupBox4), "Button90");
    Text97 = Named(new QLabel("KAL ALARM:", GroupBox4), "Text97");
    // Caption, field and button share a row, so only the last of the three calls advances the
    // counter; with the load button in row 0 and the editors in rows 1 to 15, this is row 16.
    settings->addWidget(Text97, row, 0);
    settings->addWidget(Edit17, row, 1);
    settings->addWidget(Button90, row++, 2);

    auto *changedNote = new QLabel("* Changed values are shown in red.", GroupBox4);
    SetTextColor(changedNote, Colours::Red);
    settings->addWidget(changedNote, row++, 0, 1, 3);
    Button18 = Named(new QPushButton("TRANSMIT TO CONTROLLER", GroupBox4), "Button18");
    settings->addWidget(Button18, row++, 0, 1, 3);

    ProgressBar1 = Named(new QProgressBar(GroupBox4), "ProgressBar1");
    // StartWriteRun resets the bar's value and opacity but leaves this maximum alone.
    ProgressBar1->setMaximum(34);
    settings->addWidget(ProgressBar1, row++, 0, 1, 3);
    // The marker lies behind SAVE PERMANENT and shows around it.
    Rectangle40 = Named(new Rectangle(GroupBox4), "Rectangle40");
    Rectangle40->SetFill(0xFFFF4500);
    // Created after the marker because Qt stacks later siblings on top; the other way round the
    // marker would cover the button.
    Button19 = Named(new QPushButton("SAVE PERMANENT", GroupBox4), "Button19");
    KeepPlaceWhenHidden(Button19);
    settings->addWidget(Rectangle40, row, 0, 1, 3);
    // The alignment keeps the button at its preferred size instead of stretching it over the cell,
    // which would hide the marker.
    settings->addWidget(Button19, row, 0, 1, 3, Qt::AlignCenter);
}
