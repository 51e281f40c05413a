/*
 * Builds two groups side by side: the error list with its update, print and CSV buttons, and a
 * small grid of captions and values. The constructor does all the work and connects no signals.
 * Captions are kept as members just like the values, both assigned through a table of member
 * addresses.
 */
#include "workbench/owd_statistic_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbench/named_controls.h"
#include "workbench/plain_row_delegate.h"

OwdStatisticPage::OwdStatisticPage(QWidget *parent)
    : Page("TabItem22", parent)
{
    OwdGroup = AddGroup("OWD (1-WIRE-DEVICES)", 0, 0);
    OwdErrorGroup = AddGroup("OWD ERROR INFO", 0, 1);

    ListBox9 = Named(new QListWidget(OwdGroup), "ListBox9");
    // The list as parent deletes the delegate, which the view itself would not own.
    ListBox9->setItemDelegate(new PlainRowDelegate(ListBox9));
    Button110 = Named(new QPushButton("UPDATE OWD-ERROR-LIST FROM CONTR.", OwdGroup), "Button110");
    Button111 = Named(new QPushButton("PRINT ...", OwdGroup), "Button111");
    Button112 = Named(new QPushButton("SAVE TO CSV ...", OwdGroup), "Button112");
    auto *list = new QVBoxLayout(OwdGroup);
    list->addWidget(ListBox9);
    list->addWidget(Button110);
    // Has no parent until addLayout hands it to the vertical layout, which puts both buttons in
    // one row under the update button.
    auto *output = new QHBoxLayout;
    output->addWidget(Button111);
    output->addWidget(Button112);
    list->addLayout(output);

    auto *errors = new QGridLayout(OwdErrorGroup);
    // The order of the entries sets the rows, not the numbers in the names: Text336 is in row 0,
    // Text332 in row 1, Text334 in row 2.
    const struct
    {
        const char *caption;
        QLabel **captionText;
        const char *captionName;
        QLabel **value;
        const char *valueName;
    } rows[] = {{"DATE / TIME:", &Text336, "Text336", &Text337, "Text337"},
                {"SUM ERROR:", &Text332, "Text332", &Text333, "Text333"},
                {"ERROR PER DAY:", &Text334, "Text334", &Text335, "Text335"}};
    int row = 0;
    for (const auto &[caption, captionText, captionName, value, valueName] : rows) {
        *captionText = Named(new QLabel(caption, OwdErrorGroup), captionName);
        *value = Named(new QLabel("---", OwdErrorGroup), valueName);
        errors->addWidget(*captionText, row, 0);
        // Increases row only with the second widget, so caption and value stay side by side.
        errors->addWidget(*value, row++, 1);
    }
}
