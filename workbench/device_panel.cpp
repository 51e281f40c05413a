/*
 * Turns the selected device's article number into a panel of enabled keys, indicators and sliders,
 * and paints that panel from the device's values. OwdDataAndControl puts the panel back to its
 * bare state, then has ApplyKeyLayout look up the product row, decode two of its cells through
 * ReadPanelCode and switch on what they name. The decoded state value code and index are kept in
 * Form1, where UpdateKeyLeds reads them to choose which entries of OwdValues drive the indicators
 * or status texts. The layout therefore has to be applied before the panel is painted for a new
 * device.
 */
#include "workbench/device_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/number_text.h"
#include "link/shapes.h"
#include "projects/product_list_window.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

constexpr int SearchedProductRows = 99;
// The first four channels must have a Status, since the code bounded by this number uses it
// untested; the reset tests it on each channel.
constexpr int ShutterStatusChannels = 4;

OwdStandardPage *Panel()
{
    return Form1->TabItem4->TabItem20;
}

// One kind of key (ON or OFF) of all eight channels reads the text, whether the channel exists or not.
void LabelKeys(const std::array<PanelChannel, 8> &channels, QPushButton *PanelChannel::*key, const QString &text)
{
    for (const PanelChannel &channel : channels)
        (channel.*key)->setText(text);
}

void ShowStop(const PanelChannel &channel)
{
    SetOpacity(channel.Stop, 1);
    channel.Stop->setEnabled(true);
}

// Lays the panel out for the article when one of the first 99 product rows names it, and takes over its panel
// state; otherwise nothing changes.
void ApplyKeyLayout(quint16 articleNo)
{
    // The comparison is on text, so a cell with leading zeros or blanks does not match; of
    // duplicate rows the first one counts.
    const QString article = QString::number(articleNo);
    const auto &table = Form2->ProductTable;
    const auto row = std::find_if(table.begin(), table.begin() + SearchedProductRows,
                                  [&article](const ProductTableRow &product) { return product.Article == article; });
    if (row == table.begin() + SearchedProductRows)
        return;

    const PanelCode panel = ReadPanelCode(row->PanelCode, row->PanelValue);
    // UpdateKeyLeds picks its source value by the first two of these, so they change together with
    // the layout.
    Form1->OwdStateValueCode = panel.StateValueCode;
    Form1->OwdStateValueIndex = panel.StateValueIndex;
    Form1->OwdControlMode = panel.ControlMode;

    OwdStandardPage *page = Panel();
    const std::array<PanelChannel, 8> channels = page->Channels();
    const QChar type = panel.Type;
    if (type == u'1')
        LabelKeys(channels, &PanelChannel::On, QStringLiteral("T"));
    // Channels is at most 8, so the index stays within the array. The types build on each other: 1
    // enables the ON key, 2 adds OFF, 3 and 4 add STOP.
    for (int index = 0; index < panel.Channels; ++index) {
        const PanelChannel &channel = channels[size_t(index)];
        if (type >= u'1' && type <= u'4') {
            channel.Label->setEnabled(true);
            channel.Indicator->setEnabled(true);
            channel.On->setEnabled(true);
        }
        if (type >= u'2' && type <= u'4')
            channel.Off->setEnabled(true);
        if (type == u'3' || type == u'4')
            ShowStop(channel);
        // Shutters report their state in the status text, not in the indicator.
        if (type == u'4' && index < ShutterStatusChannels) {
            SetOpacity(channel.Status, 1);
            // Takes back the enabling above; a fifth or later channel of type 4 keeps its
            // indicator.
            channel.Indicator->setEnabled(false);
        }
    }
    if (type == u'3' || type == u'4') {
        LabelKeys(channels, &PanelChannel::On, QStringLiteral("UP"));
        LabelKeys(channels, &PanelChannel::Off, QStringLiteral("DOWN"));
    }

    if (panel.AnalogOutputs >= 1) {
        page->TrackBar2->setEnabled(true);
        page->Button23->setEnabled(true);
        page->TrackBar2->setMaximum(panel.PanelValue);
        page->TrackBar3->setMaximum(panel.PanelValue);
    }
    if (panel.AnalogOutputs >= 2) {
        page->TrackBar3->setEnabled(true);
        page->Button24->setEnabled(true);
    }
}

} // namespace

PanelCode ReadPanelCode(const QString &codeCell, const QString &valueCell)
{
    // The code is read by position, so a short cell shifts to the right: "42" becomes "00042",
    // which is type 0, no channels, no analog outputs, state value 4 and control mode 2.
    // Characters after the fifth are ignored.
    const QString code = codeCell.rightJustified(5, u'0');
    const auto digit = [&code](int position, int fallback) { return NumberOr(code.mid(position, 1), fallback); };
    PanelCode panel;
    panel.Type = code[0];
    panel.Channels = std::min(digit(1, 0), 8);
    panel.AnalogOutputs = digit(2, 0);
    panel.StateValueCode = code.mid(3, 1);
    // A letter such as "A" gives -1, which keeps UpdateKeyLeds out of its bit mask case, while
    // StateValueCode still selects the letter's own case.
    panel.StateValueIndex = digit(3, -1);
    panel.ControlMode = digit(4, 0);
    panel.PanelValue = NumberOr(valueCell, 0);
    return panel;
}

void UpdateKeyLeds()
{
    const std::array<QString, 9> &values = Form1->OwdValues;
    const auto x = [&values](int index) { return NumberOr(values[size_t(index)], 0); };
    const std::array<PanelChannel, 8> channels = Panel()->Channels();
    // Looks at bit 0 alone, so a caller shifts the wanted bit down first. A channel whose label is
    // disabled turns silver whatever the bit says.
    const auto light = [&channels](int index, int bits) {
        const PanelChannel &channel = channels[size_t(index)];
        channel.Indicator->SetFill((bits & 1) != 0 && channel.Label->isEnabled() ? Colours::Active : Colours::Silver);
    };

    const QString &code = Form1->OwdStateValueCode;
    if (code == u"9") {
        light(0, x(1));
        light(1, x(2));
    } else if (code == u"A") {
        light(0, x(3));
        light(1, x(4));
    } else if (code == u"B") {
        // Two bits per shutter, channel 1 in the lowest.
        static const QString statusTexts[] = {QString(), QStringLiteral("DOWN"), QStringLiteral("UP"),
                                              QStringLiteral("STOP")};
        for (int index = 0; index < ShutterStatusChannels; ++index) {
            const PanelChannel &channel = channels[size_t(index)];
            // With a value of 9 (binary 1001), channel 1 reads DOWN, channel 2 reads UP and the
            // texts of channels 3 and 4 are emptied.
            if (channel.Label->isEnabled())
                channel.Status->setText(statusTexts[(x(3) >> (2 * index)) & 3]);
        }
    }
    const int stateIndex = Form1->OwdStateValueIndex;
    // One bit per channel: a value of 5 lights channels 1 and 3. The code "9" gives index 9, which
    // falls outside, so its two indicators set above are not painted over.
    if (stateIndex >= 1 && stateIndex <= 8) {
        for (int index = 0; index < 8; ++index)
            light(index, x(stateIndex) >> index);
    }
}

// The reset leaves every channel control disabled; the article's layout enables what the device has.
void TForm1::OwdDataAndControl(quint8, quint16 articleNo)
{
    OwdValues.fill(QStringLiteral("0"));
    OwdStandardPage *page = Panel();
    for (const PanelChannel &channel : page->Channels()) {
        channel.Label->setEnabled(false);
        channel.On->setEnabled(false);
        channel.On->setText(QStringLiteral("ON"));
        channel.Off->setEnabled(false);
        channel.Off->setText(QStringLiteral("OFF"));
        SetOpacity(channel.Stop, 0);
        channel.Stop->setEnabled(false);
        if (channel.Status)
            SetOpacity(channel.Status, 0);
        channel.Indicator->setEnabled(false);
        channel.Indicator->SetFill(Colours::Silver);
        channel.ValueLabel->setEnabled(false);
        channel.ValueText->setEnabled(false);
        channel.ValueText->setText(QStringLiteral("-"));
    }
    for (QSlider *slider : {page->TrackBar2, page->TrackBar3}) {
        slider->setValue(0);
        slider->setEnabled(false);
    }
    page->Button23->setEnabled(false);
    page->Button24->setEnabled(false);
    ApplyKeyLayout(articleNo);
}
