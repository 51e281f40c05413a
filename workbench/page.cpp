#include "workbench/page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "link/shapes.h"
#include "workbench/editor_items.h"
#include "workbench/named_controls.h"

Page::Page(const char *objectName, QWidget *parent)
    : QWidget(parent)
    , Grid(new QGridLayout(this))
{
    setObjectName(objectName);
}

QGroupBox *Page::AddGroup(const QString &title, int row, int column, int rowSpan, int columnSpan)
{
    auto *group = new QGroupBox(title, this);
    Grid->addWidget(group, row, column, rowSpan, columnSpan);
    return group;
}

Rectangle *Page::AddViewerArea(const char *objectName, int row, int column, int rowSpan, int columnSpan)
{
    auto *area = new Rectangle(this);
    area->setObjectName(objectName);
    area->setMinimumSize(200, 200);
    Grid->addWidget(area, row, column, rowSpan, columnSpan);
    return area;
}

QComboBox *Page::AddCaptionedEditor(QGridLayout *grid, int row, const char *caption, const char *name,
                                    const QStringList &items, QLabel **captionLabel, const char *captionName)
{
    QWidget *group = grid->parentWidget();
    QComboBox *editor = NamedComboEdit(group, name);
    SetEditorItems(editor, items);
    auto *label = new QLabel(caption, group);
    if (captionName)
        label->setObjectName(captionName);
    if (captionLabel)
        *captionLabel = label;
    grid->addWidget(label, row, 0);
    grid->addWidget(editor, row, 1);
    return editor;
}
