#pragma once

#include <array>

class QLabel;
class QWidget;
class TForm1;

// One controller setting as the PROJECT pages show it: the opened project's value, the controller's, and the
// settings editor that a restore fills from the project.
struct ProjectSetting
{
    const QLabel *File;
    QLabel *Controller;
    QWidget *Editor;
};

// The sixteen settings in the order of the EXPERT RESTORE page; KAL ALARM is the fourteenth.
std::array<ProjectSetting, 16> ProjectSettings(const TForm1 &form);
