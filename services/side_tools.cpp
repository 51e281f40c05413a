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

enum class ToolStart { Started, Missing, Failed };

ToolStart StartSideTool(SideTool &tool, const QFileInfo &file)
{
    if (!file.isFile())
        return ToolStart::Missing;
    tool.Started = Form4->StartProgram(file.absoluteFilePath(), tool.Arguments);
    return tool.Started != 0 ? ToolStart::Started : ToolStart::Failed;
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

// The network set-up tool is started once, and the button says nothing: not when the tool is missing or does not
// start, and not while the copy started here runs (its window cannot be brought to the front from here).
void TForm1::Button11Click()
{
    if (!Form4->Runs(NetworkTool.Started))
        StartSideTool(NetworkTool, QFileInfo(NetworkTool.File(ProgramDir)));
}

void TForm1::Button44Click()
{
    const QFileInfo file(RemoteSupportTool.File(ProgramDir));
    const auto note = [](const QString &text) { Form7->MyShow("INFORMATION", text, TForm7::AnswerOk); };
    switch (StartSideTool(RemoteSupportTool, file)) {
    case ToolStart::Missing:
        note("FILE \"" + file.fileName() + "\" NOT FOUND IN THE PATH\n\r\"" +
             QDir::toNativeSeparators(file.absolutePath() + "/") + "\"");
        break;
    case ToolStart::Failed:
        note("FILE \"" + file.fileName() + "\" COULD NOT BE STARTED.");
        break;
    case ToolStart::Started:
        break;
    }
}
