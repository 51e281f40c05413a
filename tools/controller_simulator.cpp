// A controller to try the workbench by hand: TCP and UDP on 127.0.0.2:5000 and a serial pseudo-terminal.
#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>

#include "fake_controller.h"
#include "simulated_chart_values.h"
#include "simulated_controller.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FakeController controller;
    SimulatedController simulated;
    simulated.Attach(controller);
    // Moving values for the chart: value lines every second and MODBUS answers for every unit.
    SimulatedChartValues values(simulated.Devices, controller);
    constexpr quint16 Port = 5000;
    if (!controller.Listen(Port)) {
        std::fprintf(stderr, "controller-simulator: cannot listen on 127.0.0.2:%u (in use?)\n", Port);
        return 1;
    }
    std::printf("Controller simulator: TCP and UDP on 127.0.0.2:%u\n", Port);
    if (controller.OpenPty())
        std::printf("Controller simulator: serial line on %s (19200 8N1)\n", qPrintable(controller.PtyPath()));
    else
        std::fprintf(stderr, "controller-simulator: no pseudo-terminal available\n");
    values.Start();
    std::printf("Controller simulator: value lines every second, MODBUS answers for units 1 to 30\n");
    std::fflush(stdout);
    return app.exec();
}
