#include <benchmark/benchmark.h>

#include "game/RegisterGameTypes.h"

// Google Benchmark's own main, after the layers' registration: the cases
// build objects from templates that name component classes.
int main(int argc, char** argv) {
  RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
