// The main of the benchmarks that measure the real table: it needs no screen to be measured, and
// keeps nothing in the home of whoever runs it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "tests/support/table/offscreen_run.h"

int main(int argc, char** argv) {
  vortane::testing::PrepareOffscreenRun();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
