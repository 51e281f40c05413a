// libFuzzer target: a prepared command list (Dateien/commandlist.txt, Dateien/debugcommandlist.txt) as the DATA/DEBUG
// command line and the debug console load it, with its lines picked in both.
//
// Properties: a line with a description leaves no "[", "(" or blank, any other line stays as it is; a picked line
// leaves that command in either combo, and the description shows the whole line when something was cut; what is
// queued holds no blank, CR or LF, and nothing empty is queued.
#include <QComboBox>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/list_file.h"
#include "link/message_dialog.h"
#include "recording/command_text.h"
#include "recording/debug_console_window.h"
#include "workbench/data_debug_page.h"
#include "workbench/editor_items.h"
#include "workbench/elided_text.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    Form7->ScriptAnswers({});
    return 0;
}

namespace {

// Picking through the controls costs far more than the cut rule: every line goes through the rule, the first few
// are also picked in both combos.
constexpr int PickedLines = 8;

bool HasAny(const QString &text, const char *characters)
{
    for (const char *c = characters; *c; ++c) {
        if (text.contains(QLatin1Char(*c)))
            return true;
    }
    return false;
}

// Picks the line in the combo as the person does, and returns what the combo then holds.
QString Pick(QComboBox *combo, int item)
{
    combo->setCurrentIndex(-1);
    combo->setCurrentIndex(item);
    return combo->currentText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = ListFileLines(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QComboBox *commandLine = Form1->TabItem8->ComboEdit15;
    QComboBox *consoleRow = Form19->Rows[0].Command;
    ReplaceComboItems(commandLine, lines);
    ReplaceComboItems(consoleRow, lines);

    for (const QString &line : lines) {
        const QString command = ListLineCommand(line);
        RequireProperty(HasAny(line, "[(") ? !HasAny(command, "[( ") : command == line,
                        "the cut rule leaves more than the command", line);
    }

    for (int item = 0; item < qMin(int(lines.size()), PickedLines); ++item) {
        const QString line = lines[item];
        const QString command = ListLineCommand(line);
        RequireProperty(Pick(commandLine, item) == command, "the command line holds another command", line);
        if (command != line)
            RequireProperty(Form1->TabItem8->Text75->text() == line, "the description is not the whole line", line);

        RequireProperty(Pick(consoleRow, item) == command, "the console row holds another command", line);
        Form19->CommandQueue.clear();
        Form19->BefehlSenden(consoleRow->currentText());
        for (const QString &queued : Form19->CommandQueue)
            RequireProperty(!queued.isEmpty() && !HasAny(queued, " \r\n"), "a queued command is empty or holds a blank",
                            line);
    }
    Form19->CommandQueue.clear();
    return 0;
}
