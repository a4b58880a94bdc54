#pragma once

#include <string>

#include "run_model/effects/Effect.h"
#include "run_model/run/ItemService.h"

namespace cardtest {

// An effect whose text is fixed: a gain coloured as effect texts colour it.
struct FixedTextEffect : Effect {
  std::string says;
  std::string GetText(bool) override { return says; }
};

// The item service with the sets of a test, installed as the run's.
struct TestItems : ItemService {
  static void Install(ItemService* items) { m_instance = items; }
};

}  // namespace cardtest
