#pragma once

#include "services/documentation_viewer.h"

// The four documentation viewers; each shows its document on one page of the main window.

// Parameter documentation, SETTING / MAIN.
class TForm11 : public DocumentationViewer
{
public:
    TForm11();
    void MyShow1(const QString &url) { Open(url); }
};

// General documentation, DOKU.
class TForm12 : public DocumentationViewer
{
public:
    TForm12();
    void MyShow2(const QString &url) { Open(url); }
};

// Help, HELP/SUPPORT.
class TForm13 : public DocumentationViewer
{
public:
    TForm13();
    void MyShow3(const QString &url) { Open(url); }
};

// Documentation of the automatic sensor connection, SETTING / AUTO-VASKOR.
class TForm14 : public DocumentationViewer
{
public:
    TForm14();
    void MyShow4(const QString &url) { Open(url); }
};
