#pragma once

// Enter and Return press the focused button in every window of the program, as Space does. Qt leaves Enter to the
// default button of a dialog, and most windows here are plain windows whose buttons would otherwise ignore it.
// Installed once for the application; later calls do nothing.
void InstallButtonKeys();
