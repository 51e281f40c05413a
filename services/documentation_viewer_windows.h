#pragma once

#include "workbench/secondary_window.h"

// The documentation viewers are laid over placeholder areas of the main window's pages.
class TForm11 : public SecondaryWindow
{
public:
    TForm11()
        : SecondaryWindow("Form11", "PARAMETER DOCUMENTATION", QSize(800, 600))
    {}
};

class TForm12 : public SecondaryWindow
{
public:
    TForm12()
        : SecondaryWindow("Form12", "DOCUMENTATION", QSize(800, 600))
    {}
};

class TForm13 : public SecondaryWindow
{
public:
    TForm13()
        : SecondaryWindow("Form13", "HELP", QSize(800, 600))
    {}
};

class TForm14 : public SecondaryWindow
{
public:
    TForm14()
        : SecondaryWindow("Form14", "AUTO-VASKOR PARAMETER DOCUMENTATION", QSize(800, 600))
    {}
};
