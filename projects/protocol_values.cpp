/*
 * Collects what the pages of the main window show at the moment of the call and fills a template
 * text with it. FixedPlaceholders covers the project, controller and settings fields, and
 * InsertMarken adds five placeholders per device row and has the whole list replaced in one pass.
 * Since the replacement inserts values unchanged, text taken from the controls is escaped here or
 * in DevicePlaceholders.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "link/interface_page.h"
#include "link/regional.h"
#include "link/serial_port.h"
#include "projects/html_to_pdf_window.h"
#include "projects/product_list_window.h"
#include "projects/project_general_page.h"
#include "projects/protocol_placeholders.h"
#include "workbench/editor_state.h"
#include "workbench/list_rows.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

// Both results are free of "&", "<" and ">", so they go into the list without escaping.
QString Ticked(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("[X]") : QStringLiteral("[  ]");
}

// The chosen interface: "ETHERNET - TCP" or "ETHERNET - UDP", "COM" for any serial port (their names here hold no
// "COM"), empty while none is chosen.
QString Interface(const InterfacePage &page)
{
    const QString item = page.ComboBox1->currentText();
    // With "ETHERNET" chosen and RadioButton2 checked this gives "ETHERNET - UDP". With neither
    // button checked the text ends after the " - ". The caller escapes the result, as the item
    // text is passed through.
    if (item.contains(QLatin1String("ETH"))) {
        const QString protocol = page.RadioButton1->isChecked()   ? QStringLiteral("TCP")
                                 : page.RadioButton2->isChecked() ? QStringLiteral("UDP")
                                                                  : QString();
        return item + QStringLiteral(" - ") + protocol;
    }
    return IsSerialInterface(item) ? QStringLiteral("COM") : QString();
}

// The form's pages must exist when this runs, as their controls are read without a check. The
// values are copies: later changes on the pages do not reach a list already built.
QList<ProtocolPlaceholder> FixedPlaceholders(const TForm1 &form)
{
    const ProjectGeneralPage *general = form.GENERAL;
    const InterfacePage *information = form.TabItem11;
    const SettingsMainPage *settings = form.TabItem13;
    const auto text = [](const QLineEdit *edit) { return ProtocolText(edit->text()); };
    // The two parts are escaped separately so that the "<br>" between them stays a line break:
    // "Main Street 1" and "Town" give "Main Street 1<br> Town". Escaping the joined text would
    // print the tag as text. With both fields empty the break alone remains.
    const auto address = [](const QLineEdit *street, const QLineEdit *city) {
        return ProtocolText(street->text()) + QStringLiteral("<br> ") + ProtocolText(city->text());
    };
    const auto shown = [](const QLabel *label) { return ProtocolText(label->text()); };
    const auto setting = [](const QWidget *editor) { return ProtocolText(EditorText(editor)); };
    // A token needs its braces here, because it is compared with the text from "{" through "}".
    // Removing an entry does not blank it in the protocol: the token is then unknown and stays in
    // the output as written. A new entry has to pass its text through one of the escaping helpers
    // above, unless the value can hold no markup characters, as with the number of SpinBox1.
    return {
        {"{REGISTER.NAME}", text(general->Edit3)},
        {"{REGISTER.COMPANY}", text(general->Edit2)},
        {"{REGISTER.ADDRESS}", address(general->Edit4, general->Edit5)},
        {"{CUSTOMER.NAME}", text(general->Edit10)},
        {"{CUSTOMER.COMPANY}", text(general->Edit9)},
        {"{CUSTOMER.ADDRESS}", address(general->Edit11, general->Edit12)},
        {"{PROJECT.DESC}", text(general->Edit13)},
        {"{PROJECT.ADDRESS}", text(general->Edit14)},
        {"{PROJECT.NOTE}", ProtocolLines(general->Memo1->toPlainText())},
        {"{1.1}", Ticked(general->CheckBox1)},
        {"{1.2}", Ticked(general->CheckBox7)},
        {"{1.3}", Ticked(general->CheckBox8)},
        {"{DATE}", ProtocolText(Regional::ShortDate(QDate::currentDate()))},
        {"{CONTROLLER.ARTNO}", shown(information->Text17)},
        {"{CONTROLLER.SERNO}", shown(information->Text19)},
        {"{CONTROLLER.FW}", shown(information->Text21)},
        {"{CONTROLLER.HW}", shown(information->Text22)},
        {"{CONTROLLER.NO}", QString::number(information->SpinBox1->value())},
        {"{CONTROLLER.IP}", ProtocolText(Interface(*information))},
        {"{CONTROLLER.KALSEND}", setting(settings->ComboEdit1)},
        {"{CONTROLLER.KALSENDTIME}", setting(settings->ComboEdit2)},
        {"{CONTROLLER.KALREC}", setting(settings->ComboEdit3)},
        {"{CONTROLLER.KALRECTIME}", setting(settings->ComboEdit4)},
        {"{CONTROLLER.DATAPRINT}", setting(settings->ComboEdit5)},
        {"{CONTROLLER.DATATIME}", setting(settings->ComboEdit6)},
        {"{CONTROLLER.OWBPOLLTIME}", setting(settings->ComboEdit7)},
        {"{CONTROLLER.OWBSEARCH}", setting(settings->ComboEdit8)},
        {"{CONTROLLER.OWBSEARCHTIME}", setting(settings->ComboEdit9)},
        {"{CONTROLLER.OWBFORMAT}", setting(settings->ComboEdit10)},
        {"{CONTROLLER.DS2408INV}", setting(settings->ComboEdit11)},
        {"{CONTROLLER.OWDID}", setting(settings->ComboEdit12)},
        {"{CONTROLLER.DEBUG}", setting(settings->ComboEdit13)},
    };
}

} // namespace

QString TForm6::InsertMarken(const QString &text)
{
    // The catalogue is read on first need, and tried once: a missing one is told once, not once per device. The
    // lookup is the device page's exact one.
    bool catalogueTried = false;
    // DevicePlaceholders calls this only for article numbers above 0, so a device list without any
    // does not load the catalogue. With fewer than two rows in the list, the first call loads it
    // and sets the flag, and later devices go straight to the lookup even if the list is still
    // short. The flag is captured by reference to last across these calls, but it is local, so the
    // next InsertMarken may try again. An article without a text gives an empty value.
    const auto productName = [&catalogueTried](int article) {
        if (Form2->ListBox1->count() < 2 && !catalogueTried) {
            catalogueTried = true;
            Form2->LoadProductlist();
        }
        return Form2->ProductText(QString::number(article)).value_or(QString());
    };
    QList<ProtocolPlaceholder> placeholders = FixedPlaceholders(*Form1);
    const QStringList devices = ListRows(Form1->TabItem4->ListBox1);
    // Rows count from 1 and the list from 0, hence n - 1. With 3 devices, rows 1 to 3 are filled
    // and 4 to 30 are listed as empty, so their tokens vanish from the protocol; with 35 devices
    // all 35 rows are filled. A token above both limits, such as "{OWD_NAME31}" with 3 devices, is
    // not listed and stays as text.
    for (int n = 1; n <= qMax<int>(int(devices.size()), ProtocolDeviceRows); ++n)
        placeholders +=
            n <= devices.size() ? DevicePlaceholders(n, devices[n - 1], productName) : DevicePlaceholders(n);
    // One call with the complete list keeps device names and notes that look like tokens from
    // being replaced; a separate call per group would search the values inserted before.
    return ReplacePlaceholders(text, placeholders);
}
