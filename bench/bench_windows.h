#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "workbench/windows.h"

// Set before the application exists: offscreen unless a platform is named, and a documents folder of the benchmark's
// own, so no run reads or changes the user's settings.
struct BenchEnvironment
{
    BenchEnvironment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("VELANTOR_DOCUMENTS", Documents.path().toUtf8());
    }
    QTemporaryDir Documents;
};

// The program's windows for a benchmark, created and destroyed as the program does.
class BenchWindows : private BenchEnvironment
{
public:
    BenchWindows(int &argc, char **argv)
        : Application(argc, argv)
    {
        CreateWindows();
    }
    ~BenchWindows() { DestroyWindows(); }
    BenchWindows(const BenchWindows &) = delete;
    BenchWindows &operator=(const BenchWindows &) = delete;

    // Runs the registered benchmarks with the command line's options.
    static void Run(int &argc, char **argv)
    {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

private:
    QApplication Application;
};
