#pragma once

#include "workbench/page.h"

class QLabel;
class QGroupBox;
class QPushButton;

// PROJECT/RESTORE: restoring settings and the device list from a project.
class ProjectRestorePage : public Page
{
public:
    explicit ProjectRestorePage(QWidget *parent = nullptr);

    QGroupBox *SettingsGroup;
    QGroupBox *OwdGroup;
    QLabel *Text96;        // "INFO: COMMUNICATION-PARAMETER ARE DIFFERENT"
    QPushButton *Button86; // "LOAD ALL CONTROLLER SETTINGS FROM CONTROLLER"
    QPushButton *Button87; // "RESTORE ALL CONTROLLER SETTINGS TO CONTROLLER"; Tag 1 marks a running restore of all
};
