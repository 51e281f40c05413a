#pragma once

#include <QStringList>
#include <QWidget>
#include <utility>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class Rectangle;

// A page of the main window's tab controls: its group boxes sit in a grid; each group lays out its own controls.
class Page : public QWidget
{
public:
    explicit Page(const char *objectName, QWidget *parent = nullptr);

    // A settings editor in a row of a group's grid: its caption in column 0, the combo edit offering items in
    // column 1, empty until the controller reports a value. A caption that is read elsewhere is named and handed
    // back through captionLabel.
    static QComboBox *AddCaptionedEditor(QGridLayout *grid, int row, const char *caption, const char *name,
                                         const QStringList &items = {}, QLabel **captionLabel = nullptr,
                                         const char *captionName = nullptr);

protected:
    QGroupBox *AddGroup(const QString &title, int row, int column, int rowSpan = 1, int columnSpan = 1);
    // A placeholder area over which a documentation viewer is laid, and above it the label that tells what the
    // viewer shows.
    std::pair<Rectangle *, QLabel *> AddViewerArea(const char *areaName, const char *statusName, int row, int column,
                                                   int rowSpan = 1, int columnSpan = 1);

    QGridLayout *Grid;
};
