#include "services/terms_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>

#include "link/windows1252.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

namespace {

// The whole text of a file; nothing when it cannot be read, so the window keeps what it showed.
std::optional<QString> ReadText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromMarkedUtf8OrWindows1252(file.readAll());
}

} // namespace

TForm5::TForm5()
    : SecondaryWindow("Form5", "Terms", QSize(810, 554))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(810, 554);
    CentreOnScreen(this);
    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Button17 = Named(new QPushButton("CLOSE", this), "Button17");
    Button17->setDefault(true);
    Button17->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button17);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
}

void TForm5::showEvent(QShowEvent *event)
{
    SecondaryWindow::showEvent(event);
    // A window restored from its minimised state shows what it showed before.
    if (event->spontaneous())
        return;
    FormShow();
    Button17->setFocus();
}

// A waiting read-me is shown once and deleted; otherwise the terms. A missing file leaves the text as it was.
void TForm5::FormShow()
{
    if (!ReadMeFileName.isEmpty()) {
        setWindowTitle("ReadMe");
        if (const std::optional<QString> text = ReadText(ReadMeFileName)) {
            Memo1->setPlainText(*text);
            QFile::remove(ReadMeFileName);
        }
    } else {
        setWindowTitle("Terms");
        if (const std::optional<QString> text = ReadText(Form1->ProgramDir + "Dateien/terms.txt"))
            Memo1->setPlainText(*text);
    }
    ReadMeFileName.clear();
}

void TForm5::Button17Click()
{
    close();
}
