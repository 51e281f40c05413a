/*
 * Gives pages a common frame: a grid on the page itself, and helpers that create and place group
 * boxes, viewer areas and captioned editors. The grid is installed before a derived constructor's
 * body runs, so AddGroup can be called there at once. Callers keep the returned pointers, while
 * Qt's parent tree owns the widgets.
 */
#include "workbench/page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "link/shapes.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

Page::Page(const char *objectName, QWidget *parent)
    : QWidget(parent)
    , Grid(new QGridLayout(this))
{
    setObjectName(objectName);
}

// The group comes back without a layout; the caller installs one for the controls inside.
QGroupBox *Page::AddGroup(const QString &title, int row, int column, int rowSpan, int columnSpan)
{
    auto *group = new QGroupBox(title, this);
    Grid->addWidget(group, row, column, rowSpan, columnSpan);
    return group;
}

std::pair<Rectangle *, QLabel *> Page::AddViewerArea(const char *areaName, const char *statusName, int row, int column,
                                                     int rowSpan, int columnSpan)
{
    // The holder bundles label and area, so both move as one item in the page's grid.
    auto *holder = new QWidget(this);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *status = Named(new QLabel("ON-/OFFLINE", holder), statusName);
    // It may show a path from the program folder: never as markup.
    status->setTextFormat(Qt::PlainText);
    auto *area = Named(new Rectangle(holder), areaName);
    area->setMinimumSize(200, 200);
    layout->addWidget(status);
    // Stretch 1 sends extra height to the area, not to the label.
    layout->addWidget(area, 1);
    Grid->addWidget(holder, row, column, rowSpan, columnSpan);
    return {area, status};
}

QComboBox *Page::AddCaptionedEditor(QGridLayout *grid, int row, const char *caption, const char *name,
                                    const QStringList &items, QLabel **captionLabel, const char *captionName)
{
    // The grid must already be installed on a widget: parentWidget() supplies the parent of both
    // new widgets and is null otherwise.
    QWidget *group = grid->parentWidget();
    QComboBox *editor = NamedComboEdit(group, name);
    SetEditorItems(editor, items);
    auto *label = new QLabel(caption, group);
    // Name and out-pointer are independent; a null one just skips its step.
    if (captionName)
        label->setObjectName(captionName);
    if (captionLabel)
        *captionLabel = label;
    grid->addWidget(label, row, 0);
    grid->addWidget(editor, row, 1);
    return editor;
}
