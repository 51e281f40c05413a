#pragma once

#include <QString>

class IniFile;

// The program's folders, each with a trailing "/".
struct ProgramFolders
{
    QString ProgramDir; // beside the program file: Dateien/ and Bilder/
    QString DataDir;    // documents base + "Ormix-Zuridizoda/"
    QString InternDir;  // documents base + "Ormix-Zuridizoda/Intern/"

    // VELANTOR_DOCUMENTS replaces the documents base and VELANTOR_PROGRAM_DIR the program folder, so tests and
    // several instances stay apart.
    static ProgramFolders FromEnvironment();
    // Makes DataDir and InternDir with every missing parent (a new account may have no Documents folder yet).
    // Returns why the settings cannot be kept in InternDir: empty when it exists and takes a new file.
    QString Create() const;
};

// Makes the folder with every missing parent; returns why it does not exist afterwards, empty when it does.
QString MakeFolder(const QString &folder);

// Writes a settings file of the settings folder, making the folder again when it went missing during the run (every
// window that keeps settings there writes through this); returns why that failed, empty when it did not.
QString UpdateUserSettings(const IniFile &ini);
