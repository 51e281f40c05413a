/*
 * Holds the global pointers through which other code reaches the windows, creates the windows at
 * start and deletes them at the end. A pointer is null until its window's constructor has returned
 * and again after its deletion, so a constructor must not use a window made later, nor a
 * destructor one freed earlier. The window headers are included in full because deleting an
 * incomplete type would not run its destructor.
 */
#include "link/http_test_window.h"
#include "link/message_dialog.h"
#include "link/relay_server_window.h"
#include "projects/html_to_pdf_window.h"
#include "projects/product_list_window.h"
#include "recording/chart_lines_window.h"
#include "recording/chart_window.h"
#include "recording/debug_console_window.h"
#include "recording/storage_folder_dialog.h"
#include "services/documentation_viewer_windows.h"
#include "services/firmware_download_window.h"
#include "services/process_helpers_window.h"
#include "services/self_update_window.h"
#include "services/support_mail_window.h"
#include "services/terms_window.h"
#include "workbench/button_keys.h"
#include "workbench/focus_window.h"
#include "workbench/main_window.h"
#include "workbench/special_setting_dialog.h"
#include "workbench/splash_window.h"
#include "workbench/windows.h"

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm6 *Form6 = nullptr;
TForm7 *Form7 = nullptr;
TForm8 *Form8 = nullptr;
TForm9 *Form9 = nullptr;
TForm10 *Form10 = nullptr;
TForm11 *Form11 = nullptr;
TForm12 *Form12 = nullptr;
TForm13 *Form13 = nullptr;
TForm14 *Form14 = nullptr;
TForm15 *Form15 = nullptr;
TForm16 *Form16 = nullptr;
TForm17 *Form17 = nullptr;
TForm18 *Form18 = nullptr;
TForm19 *Form19 = nullptr;
TForm20 *Form20 = nullptr;
TForm21 *Form21 = nullptr;
TOKBottomDlg1 *OKBottomDlg1 = nullptr;

// Needs an existing QApplication, as Qt widgets cannot be built without one.
void CreateWindows()
{
    InstallButtonKeys();
    Form1 = new TForm1;
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form3 = new TForm3;
    Form2 = new TForm2;
    Form11 = new TForm11;
    Form12 = new TForm12;
    Form13 = new TForm13;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form8 = new TForm8;
    Form9 = new TForm9;
    Form10 = new TForm10;
    Form15 = new TForm15;
    Form14 = new TForm14;
    Form16 = new TForm16;
    Form17 = new TForm17;
    OKBottomDlg1 = new TOKBottomDlg1;
    Form18 = new TForm18;
    Form19 = new TForm19;
    Form21 = new TForm21;
}

namespace {

// Takes the pointer by reference so that the global itself becomes null; freeing a null pointer
// does nothing.
template <typename T> void Free(T *&window)
{
    delete window;
    window = nullptr;
}

} // namespace

void DestroyWindows()
{
    // Form1 goes first although it was made first, so the other windows still exist while its
    // destructor runs. The rest go in reverse order of creation.
    Free(Form1);
    Free(Form21);
    Free(Form19);
    Free(Form18);
    Free(OKBottomDlg1);
    Free(Form17);
    Free(Form16);
    Free(Form14);
    Free(Form15);
    Free(Form10);
    Free(Form9);
    Free(Form8);
    Free(Form7);
    Free(Form6);
    Free(Form13);
    Free(Form12);
    Free(Form11);
    Free(Form2);
    Free(Form3);
    Free(Form5);
    Free(Form4);
}
