// libFuzzer target: arbitrary bytes as the product catalogue Dateien/products.csv, loaded into the product list
// window and its panel table, with the windows created offscreen as the program creates them.
//
// Properties: every line of five characters or more is one list row "article - name"; the table holds the first
// 500 of them, each cell a single-byte text of at most 10 characters, and the rows past them are empty; each listed
// article finds a product text.
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/list_file.h"
#include "link/message_dialog.h"
#include "link/windows1252.h"
#include "projects/product_list_window.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    return 0;
}

namespace {

bool IsCell(const QString &text)
{
    return text.size() <= 10 && fromWindows1252(toWindows1252(text)) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("Dateien"));
    Form1->ProgramDir = program.path() + u'/';
    Form7->StopScript();
    Form7->ScriptAnswers({});
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    WriteFuzzFile(program.filePath(QStringLiteral("Dateien/products.csv")), bytes);

    Form2->LoadProductlist();
    QStringList lines = ListFileLines(bytes);
    lines.removeIf([](const QString &line) { return line.size() < 5; });
    const int rows = Form2->ListBox1->count();
    RequireProperty(rows == lines.size(), "one row for each line of five characters or more");
    for (int row = 0; row < TForm2::ProductTableRows; ++row) {
        const ProductTableRow &cells = Form2->ProductTable[size_t(row)];
        RequireProperty(IsCell(cells.Article) && IsCell(cells.PanelCode) && IsCell(cells.PanelValue),
                        "single-byte cells");
        if (row >= rows)
            RequireProperty(cells.Article.isEmpty() && cells.PanelCode.isEmpty() && cells.PanelValue.isEmpty(),
                            "empty rows");
    }
    for (int row = 0; row < rows; ++row) {
        const QString text = Form2->ListBox1->item(row)->text();
        const qsizetype separator = text.indexOf(QStringLiteral(" - "));
        RequireProperty(separator >= 0, "a row reads article - name");
        RequireProperty(Form2->ProductText(text.left(separator)).has_value(), "a listed article has a product text");
    }
    return 0;
}
