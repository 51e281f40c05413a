#pragma once

#include <array>
#include <optional>

#include "workbench/secondary_window.h"

class QLabel;
class QListWidget;

// One product of the panel table: the cells as the catalogue writes them (the panel code not padded).
struct ProductTableRow
{
    QString Article;
    QString PanelCode;
    QString PanelValue;
};

// Product list: the catalogue of device articles from Dateien/products.csv. A double-click gives the device
// chosen on the device page its article; the table tells the device panel how an article's panel is laid out.
class TForm2 : public SecondaryWindow
{
public:
    static constexpr int ProductTableRows = 500;

    TForm2();

    void LoadProductlist();
    void ListBox1DblClick();
    // The product text of an article: what follows " - " in the last row whose article is exactly this one.
    std::optional<QString> ProductText(const QString &article) const;

    QLabel *Text67;
    QListWidget *ListBox1; // "article - name", in the order of the catalogue lines
    // Row i holds the product of list row i; rows past the catalogue are empty.
    std::array<ProductTableRow, ProductTableRows> ProductTable;
};
