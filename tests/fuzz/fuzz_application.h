#pragma once

// What every fuzz target's LLVMFuzzerInitialize does first: widgets offscreen, temporary folders in memory where the
// system has a place for them, the documents folder in a temporary folder (so no run touches the user's settings),
// and one QApplication for the whole run.
void StartFuzzApplication(int *argc, char ***argv);
