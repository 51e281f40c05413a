// libFuzzer target: arbitrary bytes from the controller through the line splitter, the reply parser, the chart
// intake and the memos, with the windows created offscreen as the program creates them.
//
// Input: byte 0 chooses the selected device (0 to 30), so the value and finder rows of a device can fire; byte 1
// the source of the text; the rest is what the controller sent, taken as Windows-1252 as the transports take it.
#include <QListWidget>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "link/message_dialog.h"
#include "link/windows1252.h"
#include "projects/project_expert_restore_page.h"
#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_statistic_page.h"
#include "workbench/windows.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    return 0;
}

namespace {

// Each input starts from the same state: nothing held by the splitter, empty lists, no waiting sequence.
void StartClean()
{
    for (const auto source :
         {TForm1::LineSource::Tcp, TForm1::LineSource::Udp, TForm1::LineSource::Serial, TForm1::LineSource::Modbus})
        Form1->ClearReceived(source);
    for (QListWidget *list :
         {Form1->TabItem4->ListBox1, Form1->RESTORE->ListBox5, Form1->TabItem22->ListBox9, Form1->TabItem8->ListBox3})
        list->clear();
    Form1->FindSetLine = -1;
    Form1->OwdListReloadDelay = 0;
    Form1->OwdRestoreState = 0;
    // A line that makes the parser send finds no link: its note is answered at once and forgotten.
    Form7->StopScript();
    Form7->ScriptAnswers({});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    StartClean();
    Form1->SelectedOwdNo = quint8(data[0] % 31);
    const auto source = TForm1::LineSource(data[1] % 4);
    const QString text = fromWindows1252(QByteArrayView(data + 2, qsizetype(size - 2)));
    Form1->ProcEmpfangen(text, source);
    return 0;
}
