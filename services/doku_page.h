#pragma once

#include "workbench/page.h"

class Rectangle;

// DOKU: the documentation viewer's area.
class DokuPage : public Page
{
public:
    explicit DokuPage(QWidget *parent = nullptr);

    Rectangle *Rectangle17;
};
