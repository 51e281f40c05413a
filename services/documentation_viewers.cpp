#include <QTabWidget>

#include "services/documentation_viewer_windows.h"
#include "services/doku_page.h"
#include "services/help_support_page.h"
#include "workbench/main_window.h"
#include "workbench/sensor_finder_settings_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

// The SETTING pages keep 10 units free left of their viewer and 5 below it; DOKU and HELP/SUPPORT fill the area.

TForm11::TForm11()
    : DocumentationViewer("Form11", "PARAMETER DOCUMENTATION",
                          {&TForm1::ParaDocUrl, &TForm1::ParaDocUrlEn, "parameter_de.pdf", "parameter_en.pdf",
                           [] { return Form1->TabItem13->Rectangle8; }, [] { return Form1->TabItem13->Label2; }, 10, 5})
{}

TForm12::TForm12()
    : DocumentationViewer("Form12", "DOCUMENTATION",
                          {&TForm1::DokuDocUrl, &TForm1::DokuDocUrlEn, "doku_de.pdf", "doku_en.pdf",
                           [] { return Form1->TabItem7->Rectangle17; }, [] { return Form1->TabItem7->Label3; }, 0, 0})
{}

TForm13::TForm13()
    : DocumentationViewer("Form13", "HELP",
                          {&TForm1::HelpDocUrl, &TForm1::HelpDocUrlEn, "help_de.pdf", "help_en.pdf",
                           [] { return Form1->TabItem10->Rectangle18; }, [] { return Form1->TabItem10->Label4; }, 0, 0})
{}

TForm14::TForm14()
    : DocumentationViewer("Form14", "AUTO-VASKOR PARAMETER DOCUMENTATION",
                          {&TForm1::ParaVaskorDocUrl, &TForm1::ParaVaskorDocUrlEn, "parametervaskor_de.pdf",
                           "parametervaskor_en.pdf", [] { return Form1->TabItem19->Rectangle46; },
                           [] { return Form1->TabItem19->Label9; }, 10, 5})
{}

// Activation of the pages that show a documentation viewer.
void TForm1::MyTabItem3Click()
{
    ShowDocumentPage(Form11, ParaViewerLoaded, ParaViewerPlaced);
}

void TForm1::MyTabItem19Click()
{
    ShowDocumentPage(Form14, ParaVaskorViewerLoaded, ParaVaskorViewerPlaced);
}

void TForm1::MyTabItem7Click()
{
    ShowDocumentPage(Form12, DokuViewerLoaded, DokuViewerPlaced);
}

void TForm1::MyTabItem10Click()
{
    ShowDocumentPage(Form13, HelpViewerLoaded, HelpViewerPlaced);
}

// The first visit (and the first after a language change) loads the document; later visits show it again.
void TForm1::ShowDocumentPage(DocumentationViewer *viewer, quint8 &loaded, quint8 &placed)
{
    if (loaded == 0) {
        viewer->Place();
        viewer->Open(viewer->Address(true));
        loaded = 1;
        placed = 1;
    } else if (placed == 1) {
        viewer->Place();
        viewer->show();
    }
}

// Another language: HOME is shown, and each document page loads its document anew at its next visit.
void TForm1::ComboBox3Change()
{
    TabControl1->setCurrentIndex(0);
    ParaViewerLoaded = 0;
    DokuViewerLoaded = 0;
    HelpViewerLoaded = 0;
    ParaVaskorViewerLoaded = 0;
}
