#pragma once

#include "workbench/secondary_window.h"

// Renders the installation protocol from its HTML template to PDF.
class TForm6 : public SecondaryWindow
{
public:
    TForm6()
        : SecondaryWindow("Form6", "PDF", QSize(300, 120))
    {}
};
