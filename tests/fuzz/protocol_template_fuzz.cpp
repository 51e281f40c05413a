// libFuzzer target: an arbitrary protocol template filled with arbitrary values through the converter window's
// placeholder insertion, then scanned and laid out onto a canvas that only records (a real PDF per input would
// measure the PDF writer, not the template's reader).
//
// Input: the template's bytes (a byte-order mark chooses their encoding, as for the delivered file), "\0\0", then
// the values in UTF-8, separated by "\0". The values go, in order, to the installer, customer and project fields,
// the note, the controller's labels, the thirteen settings editors, and then one device-list row each.
//
// Properties, each checked on every input:
// - filling the placeholders adds no tag but the line breaks of the values and changes none: no value's "<"
//   survives into markup;
// - every draw call but the words is the same as with neutral values of the same shape (each character but blanks
//   and line breaks an "x"): a value never opens a tag or changes an attribute.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "../recording_canvas.h"
#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/interface_page.h"
#include "link/message_dialog.h"
#include "link/windows1252.h"
#include "projects/html_to_pdf_window.h"
#include "projects/product_list_window.h"
#include "projects/project_general_page.h"
#include "projects/protocol_progress.h"
#include "projects/protocol_template_scanner.h"
#include "workbench/editor_state.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/windows.h"

namespace {

// More rows than the template has placeholders for.
constexpr qsizetype MaximumDeviceRows = 40;

QList<std::function<void(const QString &)>> Fields;

void ListFields()
{
    ProjectGeneralPage *general = Form1->GENERAL;
    for (QLineEdit *edit : {general->Edit3, general->Edit2, general->Edit4, general->Edit5, general->Edit10,
                            general->Edit9, general->Edit11, general->Edit12, general->Edit13, general->Edit14})
        Fields.append([edit](const QString &value) { edit->setText(value); });
    Fields.append([general](const QString &value) { general->Memo1->setPlainText(value); });
    InterfacePage *information = Form1->TabItem11;
    for (QLabel *label : {information->Text17, information->Text19, information->Text21, information->Text22})
        Fields.append([label](const QString &value) { label->setText(value); });
    SettingsMainPage *settings = Form1->TabItem13;
    for (QComboBox *editor :
         {settings->ComboEdit1, settings->ComboEdit2, settings->ComboEdit3, settings->ComboEdit4, settings->ComboEdit5,
          settings->ComboEdit6, settings->ComboEdit7, settings->ComboEdit8, settings->ComboEdit9, settings->ComboEdit10,
          settings->ComboEdit11, settings->ComboEdit12, settings->ComboEdit13})
        Fields.append([editor](const QString &value) { SetEditorText(editor, value); });
}

// A catalogue whose product names look like markup too, read once: the device types are values as well.
void LoadCatalogue()
{
    static QTemporaryDir program;
    QDir().mkpath(program.filePath("Dateien"));
    WriteFuzzFile(program.filePath("Dateien/products.csv"),
                  "1820;Temperatursensor <b>DS1820</b> rowspan=3;0;0\r\n"
                  "11340;Schaltaktor style='font-size:0.0pt'> &amp;;28011;0\r\n");
    Form1->ProgramDir = program.path() + '/';
    Form2->LoadProductlist();
}

void SetValues(const QStringList &values)
{
    for (qsizetype k = 0; k < Fields.size(); ++k)
        Fields[k](values.value(k));
    QListWidget *devices = Form1->TabItem4->ListBox1;
    devices->clear();
    for (qsizetype k = Fields.size(); k < values.size() && k < Fields.size() + MaximumDeviceRows; ++k)
        devices->addItem(values[k]);
}

// The same shape without anything a reader could take for markup.
QStringList Neutral(QStringList values)
{
    for (QString &value : values)
        for (QChar &c : value)
            if (c != u' ' && c != u'\r' && c != u'\n')
                c = u'x';
    return values;
}

// Every tag from its "<" through its ">" (or the end), line breaks left out. Found here on its own, not with the
// scanner's tag helper, so that the property checks that helper's rule as well.
QStringList TagsOf(const QString &text)
{
    QStringList tags;
    for (qsizetype start = text.indexOf(u'<'); start >= 0; start = text.indexOf(u'<', start + 1)) {
        const qsizetype close = text.indexOf(u'>', start);
        const QString tag = text.mid(start, close < 0 ? -1 : close + 1 - start);
        if (tag != QLatin1String("<br>"))
            tags << tag;
        if (close < 0)
            break;
        start = close;
    }
    return tags;
}

struct Rendered
{
    QList<DrawCall> Calls;
    QString Prepared; // the template as the placeholders are filled in
    QString Filled;
};

Rendered Render(const QString &templateText, const QStringList &values)
{
    static const QImage logo = [] {
        QImage image(240, 60, QImage::Format_RGB32);
        image.fill(Qt::blue);
        return image;
    }();
    SetValues(values);
    Rendered rendered;
    RecordingCanvas canvas;
    ProtocolTemplateScanner(canvas, logo).ScanneHtmlNeu(templateText, ProtocolProgress(), [&](const QString &text) {
        rendered.Prepared = text;
        rendered.Filled = Form6->InsertMarken(text);
        return rendered.Filled;
    });
    rendered.Calls = canvas.Calls;
    for (DrawCall &call : rendered.Calls)
        call.Words.clear();
    return rendered;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    // A note (a catalogue that cannot be read, say) would wait for an answer: it is answered at once.
    Form7->ScriptAnswers({});
    ListFields();
    LoadCatalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(QByteArray("\0\0", 2));
    const QString templateText = fromMarkedOrWindows1252(input.left(split < 0 ? input.size() : split));
    const QStringList values = split < 0 ? QStringList() : QString::fromUtf8(input.mid(split + 2)).split(QChar(u'\0'));

    const Rendered hostile = Render(templateText, values);
    RequireProperty(TagsOf(hostile.Filled) == TagsOf(hostile.Prepared), "no value adds or changes a tag");
    // Values with nothing but blanks and line breaks are their own neutral values.
    const QStringList neutral = Neutral(values);
    RequireProperty(neutral == values || hostile.Calls == Render(templateText, neutral).Calls,
                    "no value changes the layout");
    return 0;
}
