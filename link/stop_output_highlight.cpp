/*
 * Stacks a check box over a highlight and makes the pair blink. The box's own text colour is the
 * only blink state: a call reads it back and shows the opposite, so another writer of that colour
 * would disturb the rhythm.
 */
#include "link/stop_output_highlight.h"

#include <QCheckBox>
#include <QGridLayout>

#include "link/colours.h"
#include "link/control_state.h"
#include "link/shapes.h"
#include "link/text_styling.h"

namespace {

constexpr quint32 HighlightFill = 0xFFFFFF80;

void ShowStopped(QCheckBox *box, Rectangle *highlight, bool red)
{
    SetTextColor(box, red ? Colours::Red : Colours::Black);
    SetOpacity(highlight, red ? 1 : 0);
}

} // namespace

QLayout *HighlightBehind(QCheckBox *box, Rectangle *highlight)
{
    auto *cell = new QGridLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(highlight, 0, 0);
    cell->addWidget(box, 0, 0);
    highlight->SetFill(HighlightFill);
    highlight->SetStroke(HighlightFill);
    SetOpacity(highlight, 0);
    // Both widgets share cell 0, 0, so stacking order alone decides which one is seen and clicked.
    box->raise();
    return cell;
}

void BlinkStopOutput(QCheckBox *box, Rectangle *highlight)
{
    const bool red = TextColor(box) == Colours::Red;
    if (box->isChecked())
        ShowStopped(box, highlight, !red);
    else if (red)
        ShowStopped(box, highlight, false);
}
