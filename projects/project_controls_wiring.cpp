#include <QPushButton>

#include "projects/project_general_page.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"

void TForm1::ConnectProjectControls()
{
    OpenDialog1 = [this](const OpenFileRequest &request) { return AskOpenFileName(this, request); };

    ProjectGeneralPage *page = GENERAL;
    OnClicked(page->Button4, this, &TForm1::Button4Click);
    OnClicked(page->Button54, this, &TForm1::Button54Click);
    OnClicked(page->Button47, this, &TForm1::Button47Click);
    OnClicked(page->Button48, this, &TForm1::Button48Click);
    OnClicked(page->Button50, this, &TForm1::Button50Click);
    OnClicked(page->Button52, this, &TForm1::Button52Click);
    OnClicked(page->Button51, this, &TForm1::Button51Click);
}
