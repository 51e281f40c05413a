#pragma once

#include "workbench/page.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// 1-WIRE/OWD STATISTIC: the device list with its error counters.
class OwdStatisticPage : public Page
{
public:
    explicit OwdStatisticPage(QWidget *parent = nullptr);

    QGroupBox *OwdGroup;
    QGroupBox *OwdErrorGroup;

    QListWidget *ListBox9;  // device error list
    QPushButton *Button110; // "UPDATE OWD-ERROR-LIST FROM CONTR." (EXPERT view)
    QPushButton *Button111; // "PRINT ..."
    QPushButton *Button112; // "SAVE TO CSV ..."
    // OWD ERROR INFO: captions (the error-list export takes its labels from them) and values
    QLabel *Text336; // "DATE / TIME:"
    QLabel *Text337;
    QLabel *Text332; // "SUM ERROR:"
    QLabel *Text333;
    QLabel *Text334; // "ERROR PER DAY:"
    QLabel *Text335;
};
