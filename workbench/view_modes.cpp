#include "projects/product_list_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

// Activation of CONTROLLER, 1-WIRE/OWD and DATA/DEBUG when their tab is chosen.
void TForm1::MyTabItem2Click() {}

// The selected device is shown again; the product catalogue is read on the first visit of the run.
void TForm1::MyTabItem5Click()
{
    ListBox1Change();
    if (ProductListLoaded == 0) {
        ProductListLoaded = 1;
        Form2->LoadProductlist();
    }
}

void TForm1::MyTabItem8Click() {}
