#pragma once

#include "workbench/secondary_window.h"

// Storage-folder dialog for chart data.
class TOKBottomDlg1 : public SecondaryWindow
{
public:
    TOKBottomDlg1()
        : SecondaryWindow("OKBottomDlg1", "STORAGE FOLDER", QSize(420, 320))
    {}
};
