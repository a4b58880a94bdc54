#include "platform/config/Advertisement.h"

#include "engine/core/TestReset.h"

bool Advertisement::NOAD = false;

namespace {
engine::ResetRegistrar resetNoAd([] { Advertisement::NOAD = false; });
}  // namespace
