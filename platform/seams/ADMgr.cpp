// STAND-IN: deleted by the ad registry's own work.
#include "platform/seams/ADMgr.h"

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"

namespace {
engine::Ref<ADMgr> instance;
}  // namespace

ADMgr* ADMgr::Instance() { return instance.get(); }

// The latest component to wake takes the slot, even from a live one.
void ADMgr::Awake() { instance = this; }

// The record is copied, so a later change to ClientStaticConfig::Instance leaves the stored call
// as it was.
void ADMgr::InitSDK(const std::string& text) { initCalls.push_back({text, ClientStaticConfig::Instance}); }

void RegisterADMgrTypes() {
  ARENA_REGISTER_TYPE(ADMgr);
  engine::RegisterReset([] { instance.Reset(); });
}
