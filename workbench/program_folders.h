#pragma once

#include <QString>

// The program's folders, each with a trailing "/".
struct ProgramFolders
{
    QString ProgramDir; // beside the program file: Dateien/ and Bilder/
    QString DataDir;    // documents base + "Ormix-Zuridizoda/"
    QString InternDir;  // documents base + "Ormix-Zuridizoda/Intern/"

    // VELANTOR_DOCUMENTS replaces the documents base and VELANTOR_PROGRAM_DIR the program folder, so tests and
    // several instances stay apart.
    static ProgramFolders FromEnvironment();
    // Creates DataDir and then InternDir, one level each; failures (an existing folder) are ignored.
    void Create() const;
};
