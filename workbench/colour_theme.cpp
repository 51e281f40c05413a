/*
 * Paints the program's pages, groups and secondary windows from two colours, BackgroundStartColour
 * and BackgroundEndColour. Two lambdas fix the direction of the gradient, and the long lists below
 * them pair a background name with the widgets it lies behind. The firmware box, two header strips
 * and the storage dialog depart from this pattern and come last. The targets are reached through
 * page and window pointers, so those objects must exist before the method runs.
 */
#include <QGroupBox>
#include <QLabel>

#include "link/background_fill.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "projects/factory_page.h"
#include "projects/product_list_window.h"
#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "recording/chart_lines_window.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "recording/storage_folder_dialog.h"
#include "services/firmware_download_window.h"
#include "services/help_support_page.h"
#include "services/self_update_window.h"
#include "services/support_mail_window.h"
#include "services/terms_window.h"
#include "workbench/analog_io_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/digital_io_page.h"
#include "workbench/general_reset_page.h"
#include "workbench/home_page.h"
#include "workbench/key_settings_frame.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_sensor_finder_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/special_setting_dialog.h"
#include "workbench/system_page.h"
#include "workbench/windows.h"

namespace {

// Goes as the first colour into every gradient here, the grey strips included, so it does not
// follow the settings.
constexpr quint32 PageColour = 0xFF7CB650;

} // namespace

// The backgrounds of the pages, groups and secondary windows in the colours of the settings. Each background keeps
// its name; where a page has fewer groups than named backgrounds, the page itself carries one of them.
void TForm1::ApplyColourTheme()
{
    // Both colours are read once and copied into the lambdas, so a single run paints everything
    // with the same pair.
    const quint32 end = BackgroundEndColour;
    const quint32 start = BackgroundStartColour;
    // Backgrounds drawn from the end colour at the top to the start colour at the bottom.
    const auto endToStart = [end, start](const char *name, const QList<QWidget *> &targets) {
        BackgroundFill::Behind(name, targets)->SetGradient(PageColour, end, start);
    };
    // And those drawn the other way round.
    const auto startToEnd = [end, start](const char *name, const QList<QWidget *> &targets) {
        // With a white start and a black end this runs from white at the top to black, where
        // endToStart runs from black to white.
        BackgroundFill::Behind(name, targets)->SetGradient(PageColour, start, end);
    };

    endToStart("Rectangle2", {TabItem1});
    // A name does not identify a background by itself: Rectangle16 serves the contact group here
    // and Form7 further down, so name and target belong together.
    endToStart("Rectangle16", {TabItem1->ContactGroup});
    endToStart("Rectangle3", {TabItem1->Image2});
    endToStart("Rectangle7", {TabItem13->GroupBox4});
    endToStart("Rectangle47", {TabItem19->SensorFinderSettingsGroup});
    endToStart("Rectangle44", {TabItem16->Frame11});
    endToStart("Rectangle12", {TabItem4});
    endToStart("Rectangle14", {TabItem4->OwdGroup});
    endToStart("Rectangle13", {TabItem4->TabItem20->OwdInfoGroup});
    endToStart("Rectangle15", {TabItem4->TabItem20->GroupBox10});
    endToStart("Rectangle48", {TabItem4->TabItem21->OwdSensorFinderGroup});
    endToStart("Rectangle49", {TabItem4->TabItem21->OwdSensorDataGroup});
    endToStart("Rectangle50", {TabItem22});
    endToStart("Rectangle51", {TabItem22->OwdGroup});
    endToStart("Rectangle52", {TabItem22->OwdErrorGroup});
    // Each window gets a call of its own, though all six share the name. The list type is spelled
    // out so that pointers to different window classes convert to QWidget.
    for (QWidget *window : std::initializer_list<QWidget *>{Form5, Form2, Form8, Form9, Form10, Form15})
        endToStart("Rectangle15", {window});
    endToStart("Rectangle16", {Form7});

    startToEnd("Rectangle5", {TabItem11->GroupBox3});
    startToEnd("Rectangle6", {TabItem11->InformationGroup});
    startToEnd("Rectangle55", {TabItem25->LocationGroup});
    startToEnd("Rectangle56", {TabItem25->DescriptionGroup});
    startToEnd("Rectangle57", {TabItem25->AlarmGroup});
    startToEnd("Rectangle9", {TabItem12->DigitalOutputGroup});
    startToEnd("Rectangle10", {TabItem12->DigitalInputGroup});
    startToEnd("Rectangle53", {TabItem23->GroupBox39});
    startToEnd("Rectangle11", {TabItem23->AnalogOutputGroup});
    startToEnd("Rectangle39", {TabItem15->FactoryResetGroup});
    startToEnd("Rectangle45", {TabItem18});
    startToEnd("Rectangle42", {TabItem14});
    startToEnd("Rectangle32", {RESTORE});
    startToEnd("Rectangle33", {RESTORE->Text254});
    startToEnd("Rectangle34", {RESTORE->GroupBox22});
    startToEnd("Rectangle35", {RESTORE->GroupBox23});
    // One call with two targets: the file side and the controller side share a name and colours,
    // as in the next entry.
    startToEnd("Rectangle36",
               {RESTOREINFORMATION->FileCommunicationGroup, RESTOREINFORMATION->ControllerCommunicationGroup});
    startToEnd("Rectangle37",
               {RESTOREINFORMATION->FileInformationGroup, RESTOREINFORMATION->ControllerInformationGroup});
    startToEnd("Rectangle26", {GENERAL->GroupBox19});
    startToEnd("Rectangle29", {GENERAL->ProjectGroup});
    startToEnd("Rectangle30", {GENERAL->CustomerGroup});
    startToEnd("Rectangle20", {TabItem8->CommandMessagesGroup});
    startToEnd("Rectangle21", {TabItem8->GroupBox14});
    startToEnd("Rectangle23", {TabItem8->DebugFunctionsGroup});
    startToEnd("Rectangle24", {TabItem8->ErrorMessagesGroup});
    startToEnd("Rectangle19", {TabItem10->SupportGroup});
    startToEnd("Rectangle26", {Form16});
    startToEnd("Rectangle26", {Form17});
    startToEnd("Rectangle23", {Form19->MessagesPanel});
    startToEnd("Rectangle24", {Form19->GroupBox16});
    startToEnd("Rectangle1", {Form19});

    // A single flat colour, so neither the start nor the end colour affects this box.
    BackgroundFill::Behind("Rectangle22", {TabItem8->FirmwareGroup})->SetSolid(FirmwareBoxColour);
    // The header strips of CONTROLLER and PROJECT stay grey whatever the theme.
    for (const auto &[name, holder] : {std::pair{"Rectangle4", TabItem2}, std::pair{"Rectangle31", TabItem9}})
        BackgroundFill::Behind(name, {holder})->SetGradient(PageColour, 0xFF808080, 0xFFC0C0C0);

    // This dialog takes the end colour through its palette instead of a BackgroundFill. The
    // palette is copied, changed in its window role and set back, which keeps its other colours.
    // The mask clears the top byte, so 0xFF102030 becomes 0x00102030; fromRgb ignores that byte
    // and gives an opaque colour.
    QPalette storageDialog = OKBottomDlg1->palette();
    storageDialog.setColor(QPalette::Window, QColor::fromRgb(end & 0x00FFFFFF));
    OKBottomDlg1->setPalette(storageDialog);
}
