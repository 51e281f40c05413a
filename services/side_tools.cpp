#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "services/process_helpers_window.h"
#include "workbench/main_window.h"
#include "workbench/settings_read_rules.h"
#include "workbench/windows.h"

namespace {

void ShowToolNote(const QString &text)
{
    Form7->MyShow("INFORMATION", text, TForm7::AnswerOk);
}

// Starts the tool, or tells why it did not start.
void StartSideTool(SideTool &tool, const QString &programDir)
{
    const QFileInfo file(tool.File(programDir));
    if (!file.isFile()) {
        ShowToolNote("FILE \"" + file.fileName() + "\" NOT FOUND IN THE PATH\n\r\"" +
                     QDir::toNativeSeparators(file.absolutePath() + "/") + "\"");
        return;
    }
    tool.Started = Form4->StartProgram(file.absoluteFilePath(), tool.Arguments);
    if (tool.Started == 0)
        ShowToolNote("FILE \"" + file.fileName() + "\" COULD NOT BE STARTED.");
}

} // namespace

QString SideTool::File(const QString &programDir) const
{
    return QDir(programDir).absoluteFilePath(Path.isEmpty() ? DefaultName : Path);
}

// The tools' places are settings of their own ([SETTING] NetworkTool and RemoteSupportTool, each with its
// arguments), so that the workbench can start them wherever they are installed. As with the extra serial ports, the
// user copy's value replaces the delivered one only when it has the key.
void TForm1::ReadSideTools(const IniFile &ini, SettingsCopy copy)
{
    const struct
    {
        SideTool *tool;
        QString key;
    } tools[] = {{&NetworkTool, "NetworkTool"}, {&RemoteSupportTool, "RemoteSupportTool"}};
    for (const auto &[tool, key] : tools) {
        if (copy == SettingsCopy::Default || ini.ValueExists("SETTING", key))
            tool->Path = ini.ReadString("SETTING", key, {});
        if (copy == SettingsCopy::Default || ini.ValueExists("SETTING", key + "Arguments"))
            tool->Arguments = QProcess::splitCommand(ini.ReadString("SETTING", key + "Arguments", {}));
    }
}

// The network set-up tool is started once: while the copy started here runs, another click only says so (its
// window cannot be brought to the front from here).
void TForm1::Button11Click()
{
    if (Form4->Runs(NetworkTool.Started)) {
        ShowToolNote("\"" + QFileInfo(NetworkTool.File(ProgramDir)).fileName() + "\" IS ALREADY RUNNING.");
        return;
    }
    StartSideTool(NetworkTool, ProgramDir);
}

void TForm1::Button44Click()
{
    StartSideTool(RemoteSupportTool, ProgramDir);
}
