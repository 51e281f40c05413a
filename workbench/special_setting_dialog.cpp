#include "workbench/special_setting_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "link/message_dialog.h"
#include "link/number_text.h"
#include "link/routines.h"
#include "workbench/control_events.h"
#include "workbench/editor_items.h"
#include "workbench/editor_state.h"
#include "workbench/key_settings_frame.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"
#include "workbench/settings_editor_checks.h"
#include "workbench/settings_key_page.h"
#include "workbench/settings_main_page.h"
#include "workbench/window_placement.h"
#include "workbench/windows.h"

namespace {

const QString System = QStringLiteral("SYS");

struct Range
{
    int Min;
    int Max;
    bool Holds(const QString &text) const
    {
        const int value = NumberOr(text, -1);
        return value >= Min && value <= Max;
    }
};

constexpr Range DeviceRange{1, 30};
constexpr Range SystemOutputRange{1, 5};
constexpr Range DeviceOutputRange{0, 7};
constexpr Range DataRange{0, 1};

// Empties the editor when a key release leaves a text outside the range (no number counts as -1).
void CheckTyped(QComboBox *editor, int key, const Range &range)
{
    if (!KeyLeavesEditorAlone(key) && !range.Holds(editor->currentText()))
        editor->setEditText(QString());
}

void Inform(const QString &text)
{
    Form7->MyShow(QStringLiteral("INFORMATION"), text, TForm7::AnswerOk);
}

} // namespace

TForm9::TForm9()
    : SecondaryWindow("Form9", "SPECIAL SETTING", QSize(304, 135))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(304, 135);

    auto *grid = new QGridLayout(this);
    Text97 = Named(new QLabel("KAL ALARM:", this), "Text97");
    Text1 = Named(new QLabel("OWD NO. / SYS", this), "Text1");
    Text2 = Named(new QLabel("OUTPUT", this), "Text2");
    Text3 = Named(new QLabel("DATA", this), "Text3");
    ComboEdit1 = NamedComboEdit(this, "ComboEdit1");
    ComboEdit2 = NamedComboEdit(this, "ComboEdit2");
    ComboEdit3 = NamedComboEdit(this, "ComboEdit3");
    Button17 = Named(new QPushButton("OK", this), "Button17");
    Button1 = Named(new QPushButton("CANCEL", this), "Button1");
    grid->addWidget(Text97, 0, 0, 1, 3);
    grid->addWidget(Text1, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Text3, 1, 2);
    grid->addWidget(ComboEdit1, 2, 0);
    grid->addWidget(ComboEdit2, 2, 1);
    grid->addWidget(ComboEdit3, 2, 2);
    grid->addWidget(Button17, 3, 1);
    grid->addWidget(Button1, 3, 2);

    OnKeyRelease(ComboEdit1, [this](int key) { ComboEdit1KeyUp(key); });
    OnKeyRelease(ComboEdit2, [this](int key) { ComboEdit2KeyUp(key); });
    OnKeyRelease(ComboEdit3, [this](int key) { ComboEdit3KeyUp(key); });
    connect(ComboEdit1, &QComboBox::currentTextChanged, this, [this] { ComboEdit1Change(); });
    OnClicked(Button17, this, &TForm9::Button17Click);
    OnClicked(Button1, this, &TForm9::Button1Click);
}

QLineEdit *TForm9::Field() const
{
    switch (SpecialSettingMode) {
    case KalAlarmMode:
        return Form1->TabItem13->Edit17;
    case ActOutMode:
        return Form1->TabItem16->Frame11->Edit17;
    case ActLedMode:
        return Form1->TabItem16->Frame11->Edit1;
    default:
        return nullptr;
    }
}

bool TForm9::SystemChosen() const
{
    return ComboEdit1->currentText() == System;
}

// Fills the dialog from the mode's field and shows it centred over the main window, without waiting.
void TForm9::MyShow(int mode)
{
    CentreOverMainWindow(this);
    ComboEdit2->hide();
    ComboEdit3->hide();
    SpecialSettingMode = mode;
    show();
    raise();
    activateWindow();

    QLineEdit *field = Field();
    if (!field)
        return;
    Text97->setText(mode == KalAlarmMode ? "KALALARM:" : mode == ActOutMode ? "ACTOUT:" : "ACTLED:");
    ComboEdit2->show();
    ComboEdit3->show();

    SpecialSettingOldText = field->text();
    SetEditorItems(ComboEdit1, QStringList{System} + NumberItems(1, 30));
    SetEditorItems(ComboEdit3, NumberItems(0, 1));
    const QString unit = GetField(SpecialSettingOldText, ",", 1);
    // The unit's change handler offers the unit's outputs.
    ComboEdit1->setEditText(unit == u"0" ? System : unit);
    ComboEdit1Change();
    ComboEdit2->setEditText(GetField(SpecialSettingOldText, ",", 2));
    ComboEdit3->setEditText(GetField(SpecialSettingOldText, ",", 3));
}

// The controller has outputs 1 to 5, a device 0 to 7; the output typed so far stays.
void TForm9::ComboEdit1Change()
{
    const QString output = ComboEdit2->currentText();
    SetEditorItems(ComboEdit2, SystemChosen() ? NumberItems(1, 5) : NumberItems(0, 7));
    ComboEdit2->setEditText(output);
}

// "SYS" comes only from the list (also chosen there with the arrow keys); typed letters empty the field.
void TForm9::ComboEdit1KeyUp(int key)
{
    if (!SystemChosen())
        CheckTyped(ComboEdit1, key, DeviceRange);
}

void TForm9::ComboEdit2KeyUp(int key)
{
    CheckTyped(ComboEdit2, key, SystemChosen() ? SystemOutputRange : DeviceOutputRange);
}

void TForm9::ComboEdit3KeyUp(int key)
{
    CheckTyped(ComboEdit3, key, DataRange);
}

// Takes a complete entry into the field, red when it changed; an entry that the controller could not take (an
// output left from another unit) keeps the dialog open.
void TForm9::Button17Click()
{
    const QString unit = ComboEdit1->currentText();
    const QString output = ComboEdit2->currentText();
    const QString dataValue = ComboEdit3->currentText();
    if (unit.isEmpty() || output.isEmpty() || dataValue.isEmpty()) {
        Inform("PLEASE FILL OUT ALL FIELDS");
        return;
    }
    const bool system = SystemChosen();
    QString refused;
    if (!system && !DeviceRange.Holds(unit))
        refused = "THE OWD NO. MUST BE SYS OR 1 TO 30.";
    else if (system && !SystemOutputRange.Holds(output))
        refused = "THE OUTPUT OF SYS MUST BE 1 TO 5.";
    else if (!system && !DeviceOutputRange.Holds(output))
        refused = "THE OUTPUT OF AN OWD MUST BE 0 TO 7.";
    else if (!DataRange.Holds(dataValue))
        refused = "THE DATA MUST BE 0 OR 1.";
    if (!refused.isEmpty()) {
        Inform(refused);
        return;
    }
    // The field holds "0" where the dialog shows "SYS": an unchanged entry compares equal.
    const QString entry = (system ? QStringLiteral("0") : unit) + u',' + output + u',' + dataValue;
    if (QLineEdit *field = Field(); field && entry != SpecialSettingOldText) {
        field->setText(entry);
        MarkEdited(field);
    }
    close();
}

void TForm9::Button1Click()
{
    close();
}
