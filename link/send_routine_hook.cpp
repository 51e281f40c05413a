#include "workbench/main_window.h"

// Stand-in for the send routine until the transports exist: it only records the command.
void TForm1::TcpUdpRsClient1Senden(const QString &text, int mode)
{
    LastSentCommand = text;
}
