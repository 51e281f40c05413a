/*
 * Declares a page that exposes one group box, created in its constructor.
 */
#pragma once

#include "workbench/page.h"

class QGroupBox;

// 1-WIRE/OWD/KEY (kept hidden).
class OwdKeyPage : public Page
{
public:
    explicit OwdKeyPage(QWidget *parent = nullptr);

    QGroupBox *KeyGroup;
};
