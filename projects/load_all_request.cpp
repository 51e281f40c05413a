/*
 * Decides whether a request to load everything may start, and whether customer data should be
 * fetched first. The load itself is only triggered here, by setting LoadAllState.
 */
#include "projects/load_all_request.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "link/control_state.h"
#include "link/message_dialog.h"
#include "projects/project_general_page.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

bool RestoreOrWriteRuns(const TForm1 &form)
{
    return form.OwdRestoreState != 0 || form.SettingsWriteState != 0;
}

void StartLoadAll(TForm1 &form, QPushButton *marker)
{
    // The marker is optional; callers may pass null.
    if (marker)
        SetTag(marker, 1);
    form.LoadAllState = 42;
}

void RequestLoadAll(TForm1 &form, QPushButton *marker, const QString &customerQuestion)
{
    if (RestoreOrWriteRuns(form))
        return;
    const bool allLoaded = form.InfoLoaded == 1 && form.SettingsLoaded == 1 && form.OwdListLoaded == 1;
    // A missing connection is accepted when info, settings and OWD list are all loaded already.
    const bool refused = form.ConnectionShown == 0 && !allLoaded;
    if (refused)
        Form7->MyShow("INFO", "PLEASE CONNECT TO CONTROLLER FIRST.", TForm7::AnswerOk);
    // The placeholder "---" has three characters: four or more are real customer data.
    const ProjectGeneralPage *page = form.GENERAL;
    // Runs even for a refused request, so CustomerDataLoaded is up to date afterwards.
    for (const QLineEdit *edit : {page->Edit9, page->Edit10, page->Edit11, page->Edit13, page->Edit14}) {
        if (edit->text().size() >= 4)
            form.CustomerDataLoaded = 1;
    }
    if (page->Memo1->toPlainText().size() >= 4)
        form.CustomerDataLoaded = 1;
    if (refused)
        return;
    // Asked only without customer data. Yes opens the customer file and ends this request without
    // starting the load; No goes on to it.
    if (form.CustomerDataLoaded == 0 &&
        Form7->MyShow("QUESTION", customerQuestion, TForm7::AnswerYes | TForm7::AnswerNo) == TForm7::AnswerYes) {
        form.Button47Click();
        return;
    }
    StartLoadAll(form, marker);
}
