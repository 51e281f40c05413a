#pragma once

#include "workbench/page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// PROJECT/GENERAL: installer, project file and customer data.
class ProjectGeneralPage : public Page
{
public:
    explicit ProjectGeneralPage(QWidget *parent = nullptr);

    QGroupBox *GroupBox19; // the installer's own data, kept in Installateur.inst
    QLineEdit *Edit2;      // COMPANY
    QLineEdit *Edit3;      // NAME
    QLineEdit *Edit4;      // STREET / NO
    QLineEdit *Edit5;      // ZIPCODE / CITY
    QLineEdit *Edit6;      // COUNTRY
    QLineEdit *Edit7;      // E-MAIL
    QPushButton *Button50; // "SAVE TO FILE"

    QGroupBox *ProjectGroup;
    QPushButton *Button4;  // "OPEN PROJECT ..."
    QPushButton *Button54; // "SAVE PROJECT AS ..."; Tag 1 asks the load-all sequence to save at its end
    QPushButton *Button52; // "CREATE PDF PROTOCOL ..."; Tag 1 asks the load-all sequence for the protocol
    QPushButton *Button51; // "OPEN PDF PROTOCOL ..."
    // Under the two protocol buttons, seen while a protocol is made and the buttons are hidden.
    QLabel *PdfProgressText; // "CREATE PDF-DOCUMENT ..."
    QProgressBar *ProgressBar3;

    // The customer and the object, kept in customer files and in every project; "---" until filled.
    QGroupBox *CustomerGroup;
    QLineEdit *Edit9;      // COMPANY
    QLineEdit *Edit10;     // NAME
    QLineEdit *Edit11;     // STREET / NO
    QLineEdit *Edit12;     // ZIPCODE / CITY
    QLineEdit *Edit13;     // DESCRIPTION
    QLineEdit *Edit14;     // ADDRESS
    QCheckBox *CheckBox1;  // NEW
    QCheckBox *CheckBox7;  // CHANGE
    QCheckBox *CheckBox8;  // EXTENSION
    QPlainTextEdit *Memo1; // NOTE
    QPushButton *Button47; // "LOAD DATA FROM FILE ..."
    QPushButton *Button48; // "SAVE DATA TO FILE ..."
    QLabel *Image5;        // the page's picture

private:
    void BuildInstallerGroup();
    void BuildProjectGroup();
    void BuildCustomerGroup();
};
