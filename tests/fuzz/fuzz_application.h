#pragma once

// What every fuzz target's LLVMFuzzerInitialize does first: widgets offscreen, temporary folders in memory where the
// system has a place for them, the documents folder in a temporary folder (so no run touches the user's settings),
// and one QApplication for the whole run.
void StartFuzzApplication(int *argc, char ***argv);
// The windows, made as the program makes them, for the whole run.
void CreateFuzzWindows();

class QByteArray;
class QString;

// Writes the file afresh; a file that cannot be written ends the run.
void WriteFuzzFile(const QString &path, const QByteArray &bytes);
// The bytes of a file; empty when there is none.
QByteArray ReadFuzzFile(const QString &path);
