#pragma once

#include "workbench/page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// CONTROLLER/INTERN: programming the identity of new controllers in production.
class FactoryPage : public Page
{
public:
    explicit FactoryPage(QWidget *parent = nullptr);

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

    // WRITE DATA column; the two lists are filled at start in internal mode, row by row parallel
    QComboBox *ComboBox4; // controller articles: the article number, a blank and free text
    QCheckBox *CheckBox9; // "Seriennummern automatisch vergeben", kept in the program settings
    QComboBox *ComboBox5; // hardware versions
    QLineEdit *Edit20;    // "TIME": the computer's clock, which the sequence gives the controller
};
