#pragma once

#include "workbench/page.h"

class QLabel;
class QGroupBox;
class QPushButton;

// HOME: contact texts, the picture, the version text and links. The texts come from texte.ini at start.
class HomePage : public Page
{
public:
    explicit HomePage(QWidget *parent = nullptr);

    QGroupBox *ContactGroup;
    // First block
    QLabel *Text9;  // heading
    QLabel *Text2;  // telephone
    QLabel *Text79; // fax
    QLabel *Text81; // e-mail
    QLabel *Text82; // extra line
    // Second block
    QLabel *Text3; // heading
    QLabel *Text5; // e-mail
    QLabel *Text7; // telephone
    QLabel *Text8; // extra line
    // Third block
    QLabel *Text10; // heading
    QLabel *Text11; // address lines
    QLabel *Text13;
    QLabel *Text15;
    QLabel *Text12; // web address
    // Video line
    QLabel *Image4; // video symbol
    QLabel *Text85; // its caption

    QLabel *Image2;        // HOME picture
    QLabel *Text14;        // "VELANTOR VERSION: " and the version text
    QPushButton *Button91; // "VELANTOR DOWNLOAD": the program's download page
    QPushButton *Button1;  // "SHOW TERMS"
    QPushButton *Button92; // "VELANTOR UPDATE"
};
