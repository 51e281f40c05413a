#include <QLabel>

#include "link/number_text.h"
#include "link/reply_line.h"
#include "link/reply_rows.h"
#include "link/reply_rules.h"
#include "workbench/device_panel.h"
#include "workbench/main_window.h"
#include "workbench/owd_devices_page.h"
#include "workbench/owd_standard_page.h"
#include "workbench/windows.h"

namespace {

// Lines that carry "_OWD" without being values of a device: device and error lists, debug output and
// sensor-finder replies.
bool IsValueLine(const ReplyLine &line)
{
    if (!line.contains(u"_OWD"))
        return false;
    for (const char16_t *other : {u"LST|", u"DLST|", u"FLST|", u"DBG", u"LSTE1|", u"|FINDOWD|"}) {
        if (line.contains(other))
            return false;
    }
    return true;
}

// "_OWD12|" is device 12, "_OWD3_1|" device 3.
int DeviceOf(const ReplyLine &line)
{
    const QString digits = line.mid(line.indexOf(u"_OWD") + 4, 2);
    const int device = NumberOr(digits, 0);
    return device != 0 ? device : NumberOr(digits.left(1), 0);
}

} // namespace

void DeviceValueRow(const ReplyLine &line)
{
    if (!IsValueLine(line))
        return;
    const int device = DeviceOf(line);
    if (device < 1 || device != Form1->SelectedOwdNo)
        return;

    OwdStandardPage *panel = Form1->TabItem4->TabItem20;
    // Channel k has labels[k - 1] and values[k - 1]; channel 1 shares them with the main value.
    QLabel *const labels[] = {panel->Text103, panel->Text104, panel->Text105, panel->Text106,
                              panel->Text107, panel->Text108, panel->Text109, panel->Text110};
    QLabel *const values[] = {panel->Text111, panel->Text112, panel->Text113, panel->Text114,
                              panel->Text115, panel->Text116, panel->Text117, panel->Text118};
    std::array<QString, 9> &owdValues = Form1->OwdValues;
    const QString prefix = QStringLiteral("_OWD") + QString::number(device);

    if (line.contains(prefix + u'|')) {
        owdValues[0] = ReplyValue(line, 10);
        labels[0]->setEnabled(true);
        values[0]->setEnabled(true);
    }
    // Channel k comes as the prefix followed by "_k|".
    const bool channels = line.contains(prefix + u'_');
    for (int channel = 1; channels && channel <= 8; ++channel) {
        const QString key = u'_' + QString::number(channel) + u'|';
        if (!line.contains(prefix + key))
            continue;
        owdValues[channel] = line.mid(line.indexOf(key) + key.size(), 10);
        labels[channel - 1]->setEnabled(true);
        values[channel - 1]->setEnabled(true);
    }

    // Channels this line did not carry show their last values again.
    if (values[0]->isEnabled())
        values[0]->setText(owdValues[0] == QStringLiteral("0") ? owdValues[1] : owdValues[0]);
    for (int channel = 2; channel <= 8; ++channel) {
        if (values[channel - 1]->isEnabled())
            values[channel - 1]->setText(owdValues[channel]);
    }
    UpdateKeyLeds();
}
