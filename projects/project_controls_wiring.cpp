/*
 * Connects the buttons of the project pages to their handlers in TForm1 and gives OpenDialog1 its
 * file dialog. The pages must exist before this runs, since their buttons are reached through the
 * form's page pointers.
 */
#include <QPushButton>

#include "projects/project_expert_restore_page.h"
#include "projects/project_general_page.h"
#include "projects/project_information_page.h"
#include "projects/project_restore_page.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/open_file_dialog.h"

void TForm1::ConnectProjectControls()
{
    // Button4Click asks for its file through this callable, so another one stored here would
    // replace the dialog without a change to the handler.
    OpenDialog1 = [this](const OpenFileRequest &request) { return AskOpenFileName(this, request); };

    ProjectGeneralPage *page = GENERAL;
    OnClicked(page->Button4, this, &TForm1::Button4Click);
    OnClicked(page->Button54, this, &TForm1::Button54Click);
    OnClicked(page->Button47, this, &TForm1::Button47Click);
    OnClicked(page->Button48, this, &TForm1::Button48Click);
    OnClicked(page->Button50, this, &TForm1::Button50Click);
    OnClicked(page->Button52, this, &TForm1::Button52Click);
    OnClicked(page->Button51, this, &TForm1::Button51Click);

    // Button86 shares its handler with Button64 of the RESTORE page, so a change there affects
    // both.
    OnClicked(TabItem14->Button86, this, &TForm1::Button64Click);
    OnClicked(TabItem14->Button87, this, &TForm1::Button87Click);
    OnClicked(RESTORE->Button64, this, &TForm1::Button64Click);
    OnClicked(RESTORE->Button63, this, &TForm1::Button63Click);
    OnClicked(RESTORE->Button65, this, &TForm1::Button65Click);
    OnClicked(RESTOREINFORMATION->Button85, this, &TForm1::Button85Click);
}
