/*
 * Delays an ad callback to the end of the frame and drops it if NOAD is set by then; an empty
 * callback is ignored.
 */
#include "platform/config/Advertisement.h"

#include <utility>

#include "engine/core/TestReset.h"

bool Advertisement::NOAD = false;
const engine::WaitForEndOfFrame Advertisement::m_PlayADWaitFrame{};

engine::Task Advertisement::PlayAD(std::function<void()> callback) {
  co_await m_PlayADWaitFrame;
  if (NOAD) co_return;
  if (callback) callback();
}

void RegisterAdvertisementTypes() {
  engine::RegisterReset([] { Advertisement::NOAD = false; });
}
