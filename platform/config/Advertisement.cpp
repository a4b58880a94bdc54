#include "platform/config/Advertisement.h"

#include <utility>

#include "engine/core/TestReset.h"

bool Advertisement::NOAD = false;
std::function<engine::Task(std::function<void()>)> Advertisement::PlayADHook;

namespace {
engine::Task NoGate() { co_return; }
}  // namespace

engine::Task Advertisement::PlayAD(std::function<void()> callback) {
  if (!PlayADHook) return NoGate();
  return PlayADHook(std::move(callback));
}

void RegisterAdvertisementTypes() {
  engine::RegisterReset([] {
    Advertisement::NOAD = false;
    Advertisement::PlayADHook = nullptr;
  });
}
