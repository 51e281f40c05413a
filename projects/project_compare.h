#pragma once

#include <array>

class QLabel;
class QWidget;
class TForm1;

// One controller setting as the PROJECT pages show it: its key in the project file, the opened project's value,
// the controller's, and the settings editor that a restore fills from the project.
struct ProjectSetting
{
    const char *Key;
    QLabel *File;
    QLabel *Controller;
    QWidget *Editor;
};

// The sixteen settings in the order of the project file, which is also the order a restore copies them in: KAL
// ALARM, the fourteenth row of the EXPERT RESTORE page, comes last.
std::array<ProjectSetting, 16> ProjectSettings(const TForm1 &form);
