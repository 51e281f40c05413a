#pragma once

#include <QWidget>

// Handlers show and close this window at once so that the control being edited loses the keyboard focus and
// commits its pending edit before the handler reads it.
class TForm3 : public QWidget
{
public:
    TForm3();

    // Show followed by Close, as one call.
    void MoveFocus();
};
