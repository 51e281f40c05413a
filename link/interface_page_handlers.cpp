/*
 * Carries the choices made on the interface page into the labels of RESTOREINFORMATION, then runs
 * VergleicheRestoreInformation, and rebuilds the list of interfaces. SelectedInterface holds the
 * chosen name apart from the combo box: ComboBox1Change sets it, and Button12Click looks it up in
 * the rebuilt list.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "link/control_state.h"
#include "link/interface_page.h"
#include "link/serial_port.h"
#include "projects/project_information_page.h"
#include "workbench/editor_items.h"
#include "workbench/main_window.h"

namespace {

// Compares with ASCII digits because QChar::isDigit also accepts those of other scripts. It judges
// single characters, not the form of the address: "1..2" passes.
bool AddressCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

} // namespace

void TForm1::ComboBox1Change()
{
    InterfacePage *page = TabItem11;
    // With nothing chosen, SelectedInterface keeps the last name.
    if (page->ComboBox1->currentIndex() < 0)
        return;
    SelectedInterface = page->ComboBox1->currentText();
    RESTOREINFORMATION->Text240->setText(SelectedInterface);
    // "UDP" stays choosable: it decides the transport also while a serial port is chosen.
    const bool ethernet = SelectedInterface == "ETHERNET";
    for (QWidget *control : std::initializer_list<QWidget *>{page->Edit1, page->NumberBox1, page->Button13,
                                                             page->RadioButton1, page->Text31, page->Button11})
        control->setEnabled(ethernet);
    VergleicheRestoreInformation();
}

void TForm1::Button12Click()
{
    QComboBox *combo = TabItem11->ComboBox1;
    {
        // Clearing the list and adding its first entry change the current index. ComboBox1Change,
        // run by that, would overwrite SelectedInterface with "ETHERNET". The blocker ends with
        // this block, so the selection further down does signal.
        const QSignalBlocker rebuilding(combo);
        combo->clear();
        combo->addItem("ETHERNET");
        combo->addItems(ListSerialPorts(ExtraSerialPorts));
        combo->setCurrentIndex(-1);
    }
    const QStringList items = ComboItems(combo);
    if (SelectedInterface.isEmpty() || !items.join(u'\n').contains(SelectedInterface))
        return;
    combo->setCurrentIndex(items.indexOf(SelectedInterface));
    if (Tag(TabItem11->Button12) != 1)
        combo->showPopup();
    SetTag(TabItem11->Button12, 0);
}

void TForm1::Button13Click()
{
    TabItem11->NumberBox1->setValue(5000);
}

// Only digits and dots belong in the address; a paste of several wrong characters is cleaned at once.
void TForm1::Edit1KeyUp(const QString &keyText)
{
    // Other keys, and a paste, go on to the cleaning below.
    if (keyText.size() == 1 && AddressCharacter(keyText[0]))
        return;
    QLineEdit *edit = TabItem11->Edit1;
    QString cleaned = edit->text();
    cleaned.removeIf([](QChar c) { return !AddressCharacter(c); });
    if (cleaned != edit->text())
        edit->setText(cleaned);
}

void TForm1::Edit1Change()
{
    RESTOREINFORMATION->Text238->setText(TabItem11->Edit1->text());
    VergleicheRestoreInformation();
}

void TForm1::NumberBox1Change()
{
    RESTOREINFORMATION->Text237->setText(QString::number(TabItem11->NumberBox1->value()));
    VergleicheRestoreInformation();
}

void TForm1::RadioButton1Change()
{
    // A radio button also changes when picking the other one turns it off; the test lets only the
    // checked one write its name.
    if (TabItem11->RadioButton1->isChecked())
        RESTOREINFORMATION->Text242->setText("TCP");
    VergleicheRestoreInformation();
}

void TForm1::RadioButton2Change()
{
    if (TabItem11->RadioButton2->isChecked())
        RESTOREINFORMATION->Text242->setText("UDP");
    VergleicheRestoreInformation();
}
