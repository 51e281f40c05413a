#pragma once

#include "workbench/page.h"

class TFrame1;

// SETTING/KEY: the KEY settings frame (the tab stays hidden).
class SettingsKeyPage : public Page
{
public:
    explicit SettingsKeyPage(QWidget *parent = nullptr);

    TFrame1 *Frame11;
};
