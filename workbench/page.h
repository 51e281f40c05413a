#pragma once

#include <QWidget>

class QGridLayout;
class QGroupBox;
class Rectangle;

// A page of the main window's tab controls: its group boxes sit in a grid; each group lays out its own controls.
class Page : public QWidget
{
public:
    explicit Page(const char *objectName, QWidget *parent = nullptr);

protected:
    QGroupBox *AddGroup(const QString &title, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A placeholder area over which a viewer window is laid.
    Rectangle *AddViewerArea(const char *objectName, int row, int column, int rowSpan = 1, int columnSpan = 1);

    QGridLayout *Grid;
};
