/*
 * Moves customer and object data between the project's general page and an ini file.
 * CustomerFields is the one table that both WriteCustomerData and ReadCustomerData walk, so a
 * field added there is saved and loaded alike. The store chooses between two layouts: a customer
 * file with the sections CUSTOMER and OBJECT, or a project with a single section for everything.
 * The note is handled apart from the table, because its form differs too: one value in a customer
 * file, numbered lines in a project.
 */
#include "projects/contact_data.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "link/ini_file.h"
#include "projects/project_general_page.h"

namespace {

// A customer or object field: its section and key in a customer file and its key in a project, in the order of
// writing; either a text or a check box.
struct CustomerField
{
    const char *Section;
    const char *Key;
    const char *ProjectKey;
    // Exactly one of the two is set. Reading and writing test Edit and otherwise use Box without a
    // further check.
    QLineEdit *Edit;
    QCheckBox *Box;
};

// Built anew at each call from the page's current widgets, which stay the page's own. Changing a
// section or key here makes files saved earlier lose that field on reading.
QList<CustomerField> CustomerFields(const ProjectGeneralPage &page)
{
    return {{"CUSTOMER", "COMPANY", "Company", page.Edit9, nullptr},
            {"CUSTOMER", "NAME", "Name", page.Edit10, nullptr},
            {"CUSTOMER", "STREET", "Street", page.Edit11, nullptr},
            {"CUSTOMER", "CITY", "City", page.Edit12, nullptr},
            {"OBJECT", "DESCRIPTION", "Description", page.Edit13, nullptr},
            {"OBJECT", "ADDRESS", "Address", page.Edit14, nullptr},
            {"OBJECT", "NEW", "PrNew", nullptr, page.CheckBox1},
            {"OBJECT", "CHANGE", "PrChange", nullptr, page.CheckBox7},
            {"OBJECT", "EXTENSION", "PrExtension", nullptr, page.CheckBox8}};
}

// A project keeps customer and object fields together in this section, so the ProjectKey names
// must differ from one another.
const QString ProjectSection = QStringLiteral("Kunde");

QString NoteKey(int line)
{
    return QStringLiteral("Note%1").arg(line);
}

} // namespace

// Pairs a key with its edit and leaves the reading and writing to the caller.
QList<InstallerField> InstallerFields(const ProjectGeneralPage &page)
{
    return {{"COMPANY", page.Edit2}, {"NAME", page.Edit3},    {"STREET", page.Edit4},
            {"CITY", page.Edit5},    {"COUNTRY", page.Edit6}, {"EMAIL", page.Edit7}};
}

void WriteCustomerData(IniFile &ini, const ProjectGeneralPage &page, CustomerStore store)
{
    const bool project = store == CustomerStore::Project;
    for (const CustomerField &field : CustomerFields(page)) {
        const QString section = project ? ProjectSection : QString::fromLatin1(field.Section);
        const QString key = QString::fromLatin1(project ? field.ProjectKey : field.Key);
        if (field.Edit)
            ini.WriteString(section, key, field.Edit->text());
        else
            ini.WriteBool(section, key, field.Box->isChecked());
    }
    const QString note = page.Memo1->toPlainText();
    if (!project) {
        ini.WriteString("OBJECT", "NOTE", CustomerNoteValue(note));
        return;
    }
    // An empty memo has no lines.
    const QStringList lines = note.isEmpty() ? QStringList() : note.split(u'\n');
    // Keys count from 1 and empty lines are written as well: "a", an empty line and "b" become
    // Note1, Note2 and Note3. A gap in the numbers would end the note on reading.
    for (int line = 1; line <= lines.size(); ++line)
        ini.WriteString(ProjectSection, NoteKey(line), lines[line - 1]);
}

// A missing key gives an empty text or an unticked box, so nothing of a customer shown before
// stays on the page.
void ReadCustomerData(const IniFile &ini, const ProjectGeneralPage &page, CustomerStore store)
{
    const bool project = store == CustomerStore::Project;
    for (const CustomerField &field : CustomerFields(page)) {
        const QString section = project ? ProjectSection : QString::fromLatin1(field.Section);
        const QString key = QString::fromLatin1(project ? field.ProjectKey : field.Key);
        if (field.Edit)
            field.Edit->setText(ini.ReadString(section, key, {}));
        else
            field.Box->setChecked(ini.ReadBool(section, key, false));
    }
    if (!project) {
        page.Memo1->setPlainText(CustomerNoteText(ini.ReadString("OBJECT", "NOTE", {})));
        return;
    }
    // Every line up to the first missing key: an empty line is a line of the note.
    QStringList lines;
    // Asks whether the key exists, not whether its value is empty, since an empty value cannot
    // tell an empty line from the end.
    for (int line = 1; ini.ValueExists(ProjectSection, NoteKey(line)); ++line)
        lines.append(ini.ReadString(ProjectSection, NoteKey(line), {}));
    page.Memo1->setPlainText(lines.join(u'\n'));
}

QString CustomerNoteValue(const QString &note)
{
    // The pair comes first in the pattern so that "\r\n" counts as one break: "a\r\nb" becomes
    // "a<br>b" and not "a<br><br>b".
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return QString(note).replace(lineBreak, QStringLiteral("<br>"));
}

// The way back from CustomerNoteValue. Every break returns as "\n", whichever kind it was before,
// and only the lower-case "<br>" is recognised.
QString CustomerNoteText(const QString &value)
{
    return QString(value).replace(QStringLiteral("<br>"), QStringLiteral("\n"));
}
