#pragma once

#include <QWidget>

// Every secondary window exists once from start to exit and is shown and hidden on demand.
class SecondaryWindow : public QWidget
{
public:
    SecondaryWindow(const char *objectName, const QString &caption, QSize clientSize)
    {
        setObjectName(objectName);
        setWindowTitle(caption);
        resize(clientSize);
    }
};
