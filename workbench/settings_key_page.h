#pragma once

#include "workbench/page.h"

class QGroupBox;

// SETTING/KEY: the KEY settings frame (kept hidden).
class SettingsKeyPage : public Page
{
public:
    explicit SettingsKeyPage(QWidget *parent = nullptr);

    QGroupBox *KeySettingsGroup;
};
