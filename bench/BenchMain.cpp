#include <benchmark/benchmark.h>

// One main for every benchmark file of this folder.
BENCHMARK_MAIN();
