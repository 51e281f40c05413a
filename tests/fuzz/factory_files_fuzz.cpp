// libFuzzer target: the files of the INTERN page. One input is one ini text that serves both as the hardware-version
// list (sections "Controllerliste" and "Hardwareversion") and as the central serial-number file ("Seriennummern"),
// as the marker file of internal mode may. With automatic serial numbers every listed article is chosen and SET is
// pressed for it; without a controller the sequence then ends unverified.
//
// Properties: a proposal is a serial or none; the hardware version chosen is the one listed under the article's
// key; a SET that starts programming finds its serial in the file already, and one that does not start leaves the
// file as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstddef>
#include <cstdint>

#include "fuzz_application.h"
#include "fuzz_property.h"
#include "link/control_state.h"
#include "link/ini_file.h"
#include "link/message_dialog.h"
#include "projects/factory_page.h"
#include "projects/serial_number_file.h"
#include "projects/serial_number_range.h"
#include "workbench/main_window.h"
#include "workbench/windows.h"

namespace {

QString FilePath;

// Each input starts from a station that has taken no serial yet and whose last sequence ended verified.
void StartClean(const uint8_t *data, size_t size)
{
    WriteFuzzFile(FilePath, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Form1->ReservedArticleNo.clear();
    Form1->ReservedSerialNumber = 0;
    Form1->FactoryUnverified = 0;
    Form1->RepeatSerialRequested = 0;
    // Every note and question is answered at once, as a close without a button would.
    Form7->StopScript();
    Form7->ScriptAnswers({});
    Form7->Shown.clear();
}

void CheckProposal(const FactoryPage &page)
{
    const QString proposal = page.Edit18->text();
    RequireProperty(proposal == u"---" || IsSerialNo(proposal), "the proposal is a serial or none");
    const QString last = page.Edit31->text();
    RequireProperty(last == u"---" || StoredSerial(last).has_value(), "the last serial shown is a serial or none");
    const int hardware = page.ComboBox5->currentIndex();
    RequireProperty(hardware < 0 || page.ComboBox5->itemData(hardware) == page.ComboBox4->currentData(),
                    "the hardware version is the article's");
}

void PressSet(FactoryPage &page)
{
    const QByteArray before = ReadFuzzFile(FilePath);
    page.Edit19->setText("24");
    Form1->Button100Click();
    if (Tag(Form1->Timer3) != 1) {
        RequireProperty(ReadFuzzFile(FilePath) == before, "a SET that does not start leaves the file as it was");
        return;
    }
    const int serial = Form1->FactorySerialNo.toInt();
    RequireProperty(IsSerialNo(Form1->FactorySerialNo), "SET programs a serial");
    RequireProperty(SerialNumberFile(FilePath).LastSerial(Form1->FactoryArticleNo).value_or(0) >= serial,
                    "the serial is in the file before it is programmed");
    // No controller answers: the sequence ends unverified.
    SetTag(Form1->Timer3, 110);
    Form1->Timer3Timer();
    RequireProperty(!Form1->Timer3->isActive(), "the sequence ended");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    StartFuzzApplication(argc, argv);
    CreateFuzzWindows();
    static QTemporaryDir folder;
    FilePath = folder.filePath("Seriennummern.ini");
    Form1->SerialNumberFilePath = FilePath;
    Form1->TabItem18->CheckBox9->setChecked(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartClean(data, size);
    FactoryPage &page = *Form1->TabItem18;
    page.FillLists(IniFile(FilePath));
    for (int article = 0; article < page.ComboBox4->count(); ++article) {
        page.ComboBox4->setCurrentIndex(article);
        CheckProposal(page);
        PressSet(page);
        CheckProposal(page);
    }
    return 0;
}
