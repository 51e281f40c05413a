#pragma once

#include "workbench/page.h"

class QLabel;
// PROJECT/EXPERT RESTORE.
class ProjectExpertRestorePage : public Page
{
public:
    explicit ProjectExpertRestorePage(QWidget *parent = nullptr);

    QLabel *Text254; // "INFO: COMMUNICATION-PARAMETER ARE DIFFERENT"
};
