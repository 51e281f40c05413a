/*
 * Builds the four groups that set the opened project's values beside the controller's, with
 * placeholder texts and two buttons; no value is fetched here. The constructor creates the groups
 * first, fills the live communication column itself and leaves the other three groups to the Build
 * methods, which rely on those group pointers. The labels also serve as storage:
 * TForm1::Button85Click reads the file column's texts back as connection values.
 */
#include "projects/project_information_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "workbench/named_controls.h"

namespace {

// A mirror of a value shown elsewhere, in its captioned row of a group's form; unset until the value comes.
QLabel *AddMirror(QFormLayout *form, const char *caption, const char *name, const char *unset)
{
    // The form must already be installed on its group, since the label takes its parent, and with
    // it its owner, from there.
    QLabel *text = Named(new QLabel(unset, form->parentWidget()), name);
    form->addRow(caption, text);
    return text;
}

// The controller's sub-net is fixed, in the project as on the workbench.
void AddSubnetRow(QFormLayout *form)
{
    // The value label is kept in no member, so both columns show this fixed text whatever the
    // project holds.
    form->addRow("SUB-NET:", new QLabel("255.255.255.0", form->parentWidget()));
}

} // namespace

ProjectInformationPage::ProjectInformationPage(QWidget *parent)
    : Page("RESTOREINFORMATION", parent)
{
    FileCommunicationGroup = AddGroup("COMMUNICATION TO CONTROLLER", 0, 0);
    ControllerCommunicationGroup = AddGroup("COMMUNICATION TO CONTROLLER", 0, 1);
    FileInformationGroup = AddGroup("CONTROLLER INFORMATION", 1, 0);
    ControllerInformationGroup = AddGroup("CONTROLLER INFORMATION", 1, 1);

    // Constructing the layout with the group installs it there; a widget takes only one layout, so
    // all further rows must go through this same form.
    auto *communication = new QFormLayout(ControllerCommunicationGroup);
    communication->addRow(new QLabel("VELANTOR:", ControllerCommunicationGroup));
    Text240 = AddMirror(communication, "TYPE:", "Text240", "---");
    Text238 = AddMirror(communication, "IP-ADRESS:", "Text238", "---");
    Text237 = AddMirror(communication, "PORT:", "Text237", "---");
    AddSubnetRow(communication);
    Text242 = AddMirror(communication, "PROTOKOLL:", "Text242", "---");
    Button85 =
        Named(new QPushButton("SET FILE-PARAMETER TO VELANTOR-PARAMETER", ControllerCommunicationGroup), "Button85");
    communication->addRow(Button85);
    BuildFileGroups();
    BuildControllerInformationGroup();
}

void ProjectInformationPage::BuildFileGroups()
{
    auto *communication = new QFormLayout(FileCommunicationGroup);
    const auto value = [](QFormLayout *form, const char *caption, const char *name) {
        // The "---" is compared literally in TForm1::Button85Click, which skips such fields. With
        // "-" instead, an unfilled address would count as a value, split into one part rather than
        // four, and be refused as invalid.
        return AddMirror(form, caption, name, "---");
    };
    communication->addRow(new QLabel("FILE:", FileCommunicationGroup));
    Text241 = value(communication, "TYPE:", "Text241");
    Text239 = value(communication, "IP-ADRESS:", "Text239");
    Text236 = value(communication, "PORT:", "Text236");
    AddSubnetRow(communication);
    // Button85Click acts only on the exact texts "TCP" and "UDP"; anything else leaves the
    // protocol choice as it was.
    Text243 = value(communication, "PROTOKOLL:", "Text243");

    QGroupBox *group = FileInformationGroup;
    auto *information = new QFormLayout(group);
    information->addRow(new QLabel("FILE:", group));
    Text227 = value(information, "ARTICLE NO: ", "Text227");
    Text229 = value(information, "SERIAL NO: ", "Text229");
    Text231 = value(information, "FIRMWARE:", "Text231");
    Text232 = value(information, "HARDWARE:", "Text232");
    Text246 = value(information, "CONTROLLER NO: ", "Text246");
    information->addRow(new QLabel("CONTROLLER LOCATION", group));
    Text324 = value(information, "LATITUTE: ", "Text324");
    Text326 = value(information, "LONGITUDE: ", "Text326");
    Text328 = value(information, "HEIGHT:", "Text328");
    information->addRow(new QLabel("DESCRIPTION", group));
    Text350 = value(information, "IDENTIFICATION TEXT: ", "Text350");
    Text352 = value(information, "IDENTIFICATION NUMBER: ", "Text352");
}

void ProjectInformationPage::BuildControllerInformationGroup()
{
    QGroupBox *group = ControllerInformationGroup;
    auto *form = new QFormLayout(group);
    // This column starts with a single "-", unlike the "---" of the other groups, so a test for
    // "---" does not recognise its unset labels.
    const auto mirror = [form](const char *caption, const char *name) { return AddMirror(form, caption, name, "-"); };
    form->addRow(new QLabel("CONTR.:", group));
    Text247 = mirror("ARTICLE NO: ", "Text247");
    Text248 = mirror("SERIAL NO: ", "Text248");
    // Firmware is Text250 and hardware Text249: the numbers run against the row order here, so go
    // by the caption.
    Text250 = mirror("FIRMWARE:", "Text250");
    Text249 = mirror("HARDWARE:", "Text249");
    Text251 = mirror("CONTROLLER NO: ", "Text251");
    form->addRow(new QLabel("CONTROLLER LOCATION", group));
    Text329 = mirror("LATITUTE: ", "Text329");
    Text330 = mirror("LONGITUDE: ", "Text330");
    Text331 = mirror("HEIGHT:", "Text331");
    form->addRow(new QLabel("DESCRIPTION", group));
    Text355 = mirror("IDENTIFICATION TEXT: ", "Text355");
    Text356 = mirror("IDENTIFICATION NUMBER: ", "Text356");
    Button118 = Named(new QPushButton("LOAD INFORMATION FROM CONTROLLER", group), "Button118");
    form->addRow(Button118);
}
