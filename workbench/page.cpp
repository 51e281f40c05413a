#include "workbench/page.h"

#include <QGridLayout>
#include <QGroupBox>

#include "link/shapes.h"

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
