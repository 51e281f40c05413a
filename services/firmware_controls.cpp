#include <QPushButton>
#include <QTimer>

#include "workbench/data_debug_page.h"
#include "workbench/main_window.h"
#include "workbench/named_controls.h"

namespace {

// Well under the transfer's 15 ms step, so that a step follows soon after the previous one is due.
constexpr int TransferTickMs = 2;

} // namespace

void TForm1::CreateFirmwareControls()
{
    IdThreadComponent1 = Named(new QTimer(this), "IdThreadComponent1");
    IdThreadComponent1->setTimerType(Qt::PreciseTimer);
    IdThreadComponent1->setInterval(TransferTickMs);
    connect(IdThreadComponent1, &QTimer::timeout, this, [this] { IdThreadComponent1Run(); });

    DataDebugPage *page = TabItem8;
    connect(page->Button39, &QPushButton::clicked, this, [this] { Button39Click(); });
    connect(page->Button49, &QPushButton::clicked, this, [this] { Button49Click(); });
    connect(page->Button56, &QPushButton::clicked, this, [this] { Button56Click(); });
    connect(Button46, &QPushButton::clicked, this, [this] { Button46Click(); });
}
