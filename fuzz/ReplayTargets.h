#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Every fuzz target in the replay program, by name (the list is generated).
struct ReplayTarget {
  const char* name;
  int (*run)(const std::uint8_t* data, std::size_t size);
};

const std::vector<ReplayTarget>& ReplayTargets();
