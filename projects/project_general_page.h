#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QLineEdit;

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
    QGroupBox *ProjectGroup;
    QGroupBox *CustomerGroup;
    QLabel *Image5; // the page's picture
};
