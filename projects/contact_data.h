#pragma once

#include <QList>
#include <QString>

class IniFile;
class QLineEdit;
class ProjectGeneralPage;

// The contact data of the PROJECT/GENERAL page and where the files keep them.

// A field of Installateur.inst, section INSTALLATEUR, in the order of writing.
struct InstallerField
{
    const char *Key;
    QLineEdit *Edit;
};
QList<InstallerField> InstallerFields(const ProjectGeneralPage &page);

// The customer and object data go into a customer file (sections CUSTOMER and OBJECT, the note as one value) or
// into a project's section Kunde (the note one key per line). Check boxes are "1" or "0"; a missing key reads as
// empty text or an unticked box.
enum class CustomerStore { CustomerFile, Project };
void WriteCustomerData(IniFile &ini, const ProjectGeneralPage &page, CustomerStore store);
void ReadCustomerData(const IniFile &ini, const ProjectGeneralPage &page, CustomerStore store);

// The note as one value of a customer file: each line break (CR LF, a lone CR or a lone LF) becomes "<br>".
QString CustomerNoteValue(const QString &note);
// The note of such a value: each "<br>" starts a new line.
QString CustomerNoteText(const QString &value);
