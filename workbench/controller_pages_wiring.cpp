/*
 * Connects buttons and clickable labels of several controller pages to handlers of the main
 * window. A control that is repeated on another page is joined to the same handler, which is not
 * told which copy was used. The pages and their controls must exist before this runs, because
 * their pointers are followed at once.
 */
#include <QLabel>
#include <QPushButton>

#include "link/interface_page.h"
#include "projects/factory_page.h"
#include "projects/project_information_page.h"
#include "workbench/control_events.h"
#include "workbench/data_debug_page.h"
#include "workbench/digital_io_page.h"
#include "workbench/general_reset_page.h"
#include "workbench/main_window.h"
#include "workbench/system_page.h"

// The controls of the controller information, location, alarm, I/O and reset pages and their handlers; the
// INTERN and PROJECT pages repeat some of them.
void TForm1::ConnectControllerPages()
{
    for (QPushButton *load : {TabItem11->Button10, TabItem18->Button98, RESTOREINFORMATION->Button118})
        OnClicked(load, this, &TForm1::Button10Click);
    for (QPushButton *setNumber : {TabItem11->Button9, TabItem18->Button97})
        OnClicked(setNumber, this, &TForm1::Button9Click);
    // These are labels without a clicked signal of their own, so they go through OnClick and a
    // lambda.
    for (QLabel *firmwareLink : {TabItem11->Text101, TabItem18->Text264})
        OnClick(firmwareLink, [this] { Text101Click(); });
    OnClicked(TabItem18->Button107, this, &TForm1::Button107Click);

    SystemPage *system = TabItem25;
    OnClicked(system->Button113, this, &TForm1::Button113Click);
    OnClicked(system->Button114, this, &TForm1::Button114Click);
    OnClicked(system->Button115, this, &TForm1::Button115Click);
    OnClicked(system->Button116, this, &TForm1::Button116Click);
    OnClicked(system->Button117, this, &TForm1::Button117Click);
    OnClicked(system->Button119, this, &TForm1::Button119Click);
    OnClicked(system->Button120, this, &TForm1::Button120Click);
    OnClicked(system->Button121, this, &TForm1::Button121Click);
    OnClicked(system->Button122, this, &TForm1::Button122Click);
    OnClicked(system->Button123, this, &TForm1::Button123Click);

    DigitalIoPage *io = TabItem12;
    // Text45 to Text49 stand for outputs 1 to 5 in this order. Each handler reads the LED with its
    // own output's number to choose between on and off, so a swapped line here would switch
    // another output.
    OnClick(io->Text45, [this] { Text45Click(); });
    OnClick(io->Text46, [this] { Text46Click(); });
    OnClick(io->Text47, [this] { Text47Click(); });
    OnClick(io->Text48, [this] { Text48Click(); });
    OnClick(io->Text49, [this] { Text49Click(); });

    DataDebugPage *functions = TabItem8;
    // The first two send this computer's time and date as read at the click; the three after them
    // send fixed requests.
    OnClicked(functions->Button33, this, &TForm1::Button33Click);
    OnClicked(functions->Button34, this, &TForm1::Button34Click);
    OnClicked(functions->Button35, this, &TForm1::Button35Click);
    OnClicked(functions->Button36, this, &TForm1::Button36Click);
    OnClicked(functions->Button37, this, &TForm1::Button37Click);
    // The factory reset sits on a page of its own, and its handler asks before it sends anything.
    OnClicked(TabItem15->Button38, this, &TForm1::Button38Click);
}
