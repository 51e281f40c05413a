#include "recording/chart_window.h"

// Paging, the "MORE ..." menu with "CLEAR CHART" and the value display come with the chart-page controls; until
// then the intake's page step, the line selectors' clear and the timer's hiding of the value display do nothing.

void TForm16::Button2Click() {}

void TForm16::MenuItem2Click() {}

void TForm16::HideValueDisplay() {}
