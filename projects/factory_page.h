#pragma once

#include "workbench/page.h"

class QGroupBox;

// CONTROLLER/INTERN: programming the identity of new controllers in production.
class FactoryPage : public Page
{
public:
    explicit FactoryPage(QWidget *parent = nullptr);

    QGroupBox *InformationGroup;
    QGroupBox *InitialConfigurationGroup;
};
