#pragma once

#include "workbench/page.h"

class QLabel;
class Rectangle;

// DOKU: the documentation viewer's area.
class DokuPage : public Page
{
public:
    explicit DokuPage(QWidget *parent = nullptr);

    Rectangle *Rectangle17;
    QLabel *Label3; // what the documentation viewer over it shows
};
