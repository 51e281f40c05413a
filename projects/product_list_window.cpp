/*
 * Shows the product catalogue as a list and sends the chosen row's article to the controller, for
 * the device numbered in ProductListOwdNo. LoadProductlist fills the list and ProductTable from
 * the same sorted lines, so a row index means the same product in both. Double-click and Enter
 * both end in ListBox1DblClick, while ProductText searches the texts of the rows shown, so it
 * finds nothing before a load.
 */
#include "projects/product_list_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "link/colours.h"
#include "link/list_file.h"
#include "link/message_dialog.h"
#include "link/number_text.h"
#include "link/text_styling.h"
#include "projects/product_list_file.h"
#include "workbench/control_events.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"
#include "workbench/window_placement.h"

namespace {

constexpr int ShortestProductLine = 5;
constexpr int ProductTextLength = 100;
const QString ArticleSeparator = QStringLiteral(" - ");

} // namespace

TForm2::TForm2()
    : SecondaryWindow("Form2", "Product List", QSize(593, 554))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(593, 554);
    CentreOnScreen(this);

    Text67 = new QLabel("Select with double-click", this);
    Text67->setObjectName("Text67");
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setAlternatingRowColors(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Text67);
    layout->addWidget(ListBox1);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    // Enter on the chosen row is the keyboard's double-click.
    OnKeyPress(ListBox1, [this](int key) {
        // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            ListBox1DblClick();
    });
}

// The lines are ordered by their text before they become rows; rows too short to be a product are dropped.
void TForm2::LoadProductlist()
{
    const QString path = Form1->ProgramDir + QStringLiteral("Dateien/products.csv");
    QFile file(path);
    // This return comes before anything is cleared, so a file that cannot be opened leaves the
    // earlier list and table in place.
    if (!file.open(QIODevice::ReadOnly)) {
        Form7->MyShow(
            QStringLiteral("INFORMATION"),
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString()), 1);
        return;
    }
    QStringList lines = ListFileLines(file.readAll());
    // Lines that differ in case alone count as equal here, and the stable sort keeps them in the
    // order of the file.
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // The length is that of the whole line with its semicolons: "1;a;" has 4 characters and goes,
    // "12;ab" has 5 and stays.
    lines.removeIf([](const QString &line) { return line.size() < ShortestProductLine; });

    ListBox1->clear();
    ProductTable = {};
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const ProductLine product = ParseProductLine(lines[row]);
        // Products from the 501st on still appear in the list but have no place in the table.
        if (row < ProductTableRows) {
            ProductTable[size_t(row)] = {ProductTableCell(product.Article), ProductTableCell(product.PanelCode),
                                         ProductTableCell(product.PanelValue)};
        }
        auto *item = new QListWidgetItem(product.Article + ArticleSeparator + product.Name, ListBox1);
        SetTextFont(item, QStringLiteral("Arial"), 12, Colours::Black, QStringLiteral("None"));
    }
}

// The article is the row's first word; only a decimal number is sent. The window closes in every case.
void TForm2::ListBox1DblClick()
{
    const QListWidgetItem *row = ListBox1->currentItem();
    // For "1234 - Sensor" the blank is at 4 and the article becomes "1234". No current row, no
    // blank or a blank in front leaves the article empty.
    const qsizetype blank = row ? row->text().indexOf(u' ') : -1;
    const QString article = blank > 0 ? row->text().left(blank) : QString();
    if (IsDigits(article)) {
        Form1->TcpUdpRsClient1Senden(QStringLiteral("set,owd,art,%1,%2").arg(int(Form1->ProductListOwdNo)).arg(article),
                                     0);
        // The controller's list is stale until it has taken the article; the link reloads it half a second later.
        Form1->OwdListReloadDelay = 5;
        OwdDevicesPage *devices = Form1->TabItem4;
        devices->ListBox1->clear();
        devices->TabItem20->Text65->setText(QStringLiteral("---"));
        devices->TabItem20->ComboEdit14->clearEditText();
    }
    close();
}

std::optional<QString> TForm2::ProductText(const QString &article) const
{
    std::optional<QString> text;
    for (int index = 0; index < ListBox1->count(); ++index) {
        const QString row = ListBox1->item(index)->text();
        // The first separator counts, so a product name may hold " - " itself: "1234 - Sensor -
        // long" gives "Sensor - long", cut at 100 characters. Without a matching row the result
        // has no value, which is not the same as an empty text.
        const qsizetype separator = row.indexOf(ArticleSeparator);
        if (separator >= 0 && row.left(separator) == article)
            text = row.mid(separator + ArticleSeparator.size(), ProductTextLength);
    }
    return text;
}
