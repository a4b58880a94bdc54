#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made through operator new since the program started; lets
// a benchmark report allocations per iteration (the goal is 0 in steady state).
uint64_t AllocationCount();

}  // namespace bench
