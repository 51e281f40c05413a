/*
 * Builds the page with the installer's data, the project and protocol buttons, and the customer
 * data. The constructor creates the three group boxes and the build methods fill them, storing the
 * controls in public members through which other code reads, fills and connects them. Installer
 * fields start empty, customer fields and the note with "---".
 */
#include "projects/project_general_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbench/named_controls.h"

namespace {

// The address of the page's member pointer lets AddFields store the new editor there; the name
// becomes the editor's object name.
struct FieldRow
{
    const char *caption;
    QLineEdit **edit;
    const char *name;
};

// The layout must already belong to a widget, because that widget becomes the parent of the new
// editors.
void AddFields(QFormLayout *form, std::initializer_list<FieldRow> rows, const QString &unset = {})
{
    for (const auto &[caption, edit, name] : rows) {
        *edit = Named(new QLineEdit(unset, form->parentWidget()), name);
        form->addRow(caption, *edit);
    }
}

// As in AddFields, the parent comes from the layout, so this does not suit a nested layout that
// has not been added to its outer one yet.
QPushButton *AddButton(QLayout *layout, const char *caption, const char *name)
{
    auto *button = Named(new QPushButton(caption, layout->parentWidget()), name);
    layout->addWidget(button);
    return button;
}

} // namespace

ProjectGeneralPage::ProjectGeneralPage(QWidget *parent)
    : Page("GENERAL", parent)
{
    GroupBox19 = Named(AddGroup("INSTALLER", 0, 0), "GroupBox19");
    ProjectGroup = AddGroup("1-WIRE-CONTROLLER-PROJECT", 0, 1);
    CustomerGroup = AddGroup("CUSTOMER / OBJECT DATA", 1, 0, 1, 2);
    BuildInstallerGroup();
    BuildProjectGroup();
    BuildCustomerGroup();

    // The picture takes the third column over both rows, beside the upper groups and the customer
    // group.
    Image5 = Named(new QLabel(this), "Image5");
    Image5->setAlignment(Qt::AlignCenter);
    Grid->addWidget(Image5, 0, 2, 2, 1);
}

void ProjectGeneralPage::BuildInstallerGroup()
{
    auto *installer = new QFormLayout(GroupBox19);
    AddFields(installer, {{"COMPANY:", &Edit2, "Edit2"},
                          {"NAME*", &Edit3, "Edit3"},
                          {"STREET / NO:", &Edit4, "Edit4"},
                          {"ZIPCODE / CITY:", &Edit5, "Edit5"},
                          {"COUNTRY:", &Edit6, "Edit6"},
                          {"E-MAIL:", &Edit7, "Edit7"}});
    Button50 = Named(new QPushButton("SAVE TO FILE", GroupBox19), "Button50");
    installer->addRow(Button50);
}

void ProjectGeneralPage::BuildProjectGroup()
{
    auto *project = new QVBoxLayout(ProjectGroup);
    Button4 = AddButton(project, "OPEN PROJECT ...", "Button4");
    Button54 = AddButton(project, "SAVE PROJECT AS ...", "Button54");
    // The protocol buttons lie over the progress text and bar in the same cells; hiding them uncovers those.
    auto *protocol = new QGridLayout;
    // Text and bar are created before the buttons because Qt stacks later siblings on top; the
    // other way round they would cover the buttons. The parent is given directly, since the inner
    // layout has no widget until it is added below.
    PdfProgressText = Named(new QLabel("CREATE PDF-DOCUMENT ...", ProjectGroup), "PdfProgressText");
    PdfProgressText->setAlignment(Qt::AlignCenter);
    ProgressBar3 = Named(new QProgressBar(ProjectGroup), "ProgressBar3");
    ProgressBar3->setValue(0);
    Button52 = Named(new QPushButton("CREATE PDF PROTOCOL ...", ProjectGroup), "Button52");
    Button51 = Named(new QPushButton("OPEN PDF PROTOCOL ...", ProjectGroup), "Button51");
    protocol->addWidget(PdfProgressText, 0, 0);
    protocol->addWidget(Button52, 0, 0);
    protocol->addWidget(ProgressBar3, 1, 0);
    protocol->addWidget(Button51, 1, 0);
    project->addLayout(protocol);
    // The stretch takes the spare height, so the buttons stay together at the top of the group.
    project->addStretch();
}

void ProjectGeneralPage::BuildCustomerGroup()
{
    auto *customer = new QFormLayout(CustomerGroup);
    // These fields begin with "---" and not empty, as the last argument sets.
    AddFields(customer,
              {{"COMPANY:", &Edit9, "Edit9"},
               {"NAME:", &Edit10, "Edit10"},
               {"STREET / NO:", &Edit11, "Edit11"},
               {"ZIPCODE / CITY:", &Edit12, "Edit12"},
               {"DESCRIPTION:", &Edit13, "Edit13"},
               {"ADDRESS:", &Edit14, "Edit14"}},
              QStringLiteral("---"));

    auto *kinds = new QHBoxLayout;
    CheckBox1 = Named(new QCheckBox("NEW", CustomerGroup), "CheckBox1");
    CheckBox7 = Named(new QCheckBox("CHANGE", CustomerGroup), "CheckBox7");
    CheckBox8 = Named(new QCheckBox("EXTENSION", CustomerGroup), "CheckBox8");
    // The boxes are independent, so several kinds or none can be ticked at once.
    for (QCheckBox *box : {CheckBox1, CheckBox7, CheckBox8})
        kinds->addWidget(box);
    kinds->addStretch();
    customer->addRow(kinds);

    Memo1 = Named(new QPlainTextEdit(QStringLiteral("---"), CustomerGroup), "Memo1");
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the note.
    Memo1->setTabChangesFocus(true);
    customer->addRow("NOTE:", Memo1);

    // Both file buttons share one row across the form, under the note.
    auto *files = new QHBoxLayout;
    Button47 = Named(new QPushButton("LOAD DATA FROM FILE ...", CustomerGroup), "Button47");
    Button48 = Named(new QPushButton("SAVE DATA TO FILE ...", CustomerGroup), "Button48");
    files->addWidget(Button47);
    files->addWidget(Button48);
    customer->addRow(files);
}
