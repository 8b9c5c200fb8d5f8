// The end of every benchmark program's main(): a QApplication, on the
// offscreen platform unless the caller chose one (no display needed, and the
// figures do not depend on an X server), then Google Benchmark's own run.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
