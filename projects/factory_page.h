#pragma once

#include "projects/factory_entries.h"
#include "workbench/page.h"

class IniFile;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// CONTROLLER/INTERN: programming the identity of new controllers in production.
class FactoryPage : public Page
{
public:
    explicit FactoryPage(QWidget *parent = nullptr);

    // Fills the article and hardware-version lists from the sections "Controllerliste" and "Hardwareversion",
    // keys "1" to "30"; empty entries are left out, nothing is chosen.
    void FillLists(const IniFile &lists);
    // Chooses in ComboBox5 the hardware version listed under the key of the chosen article, or nothing when that
    // key has none.
    void ChooseHardwareOfArticle();
    // The identity in the write column and in the read-back column.
    FactoryWriteColumn WriteColumn() const;
    FactoryReadColumn ReadColumn() const;

    QGroupBox *InformationGroup;
    QGroupBox *InitialConfigurationGroup;

    // CONTROLLER INFORMATION: the controls of the interface page's group, for this page
    QPushButton *Button97; // "SET" of the controller number
    QPushButton *Button98; // "LOAD INFORMATION FROM CONTROLLER"
    QLabel *Text264;       // "NEW FIRMWARE AVAILABLE"
    QPushButton *Button107; // opens the HTTP test window

    // READ DATA column: the identity the controller reports back
    QLineEdit *Edit23; // article number
    QLineEdit *Edit24; // last programmed serial number
    QLineEdit *Edit25; // year of production
    QLineEdit *Edit26; // hardware version
    QLineEdit *Edit27; // time
    QLineEdit *Edit28; // date

    // WRITE DATA column; the two lists are filled at start in internal mode, paired by their keys
    QComboBox *ComboBox4;   // controller articles: the article number, a blank and free text
    QCheckBox *CheckBox9;   // "Seriennummern automatisch vergeben", kept in the program settings
    QLineEdit *Edit18;      // serial number to be programmed
    QPushButton *Button101; // "+1"
    QLineEdit *Edit31;      // last programmed serial number of the chosen article
    QLineEdit *Edit19;      // year of production, two digits
    QComboBox *ComboBox5;   // hardware versions
    QLineEdit *Edit20;      // "TIME": the computer's clock, which the sequence gives the controller
    QLineEdit *Edit21;      // "DATE": today

    // The factory sequence
    QLabel *Text316;            // "MCU-Serie=" and the controller's series
    QLabel *Label8;             // the step under way
    QProgressBar *ProgressBar4; // 0 to 16
    QPushButton *Button100;     // "SET"
    QPushButton *Button99;      // "GET"
};
