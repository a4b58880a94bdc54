#include "game/AdWatcher.h"

#include "combat/seams/ADBuyUI.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/registry/ADMgr.h"

namespace {
engine::Ref<ADBuyUI> waiting;
// Real seconds the dialog has waited with no ad on the screen.
float waited = 0.0f;
// Without a video for this long (or without any rewarded-video network) the
// built-in player declines, as a player would.
constexpr float kPatience = 10.0f;

bool AnyRewardNetwork() {
  for (const auto& [type, info] : ADMgr::mAdMgrDic())
    if (IADManager* manager = info._adMgr(); manager && manager->ADStyle() == EADStyle::RewardVideo) return true;
  return false;
}
}  // namespace

AdWatcher::AdWatcher() {
  ADBuyUI::ShownHandler = [](ADBuyUI& dialog) {
    waiting = &dialog;
    waited = 0.0f;
    if (AnyRewardNetwork())
      dialog.PressYes();
    else
      dialog.PressNo();
  };
  hook_ = engine::AddFrameHook(engine::FramePhase::EndOfFrame, [](const engine::FrameTimes& times) {
    DesktopAdNetwork* network = DesktopAdNetwork::Existing();
    if (network && network->page()) {
      waited = 0.0f;
      if (network->canClose()) network->PressClose();
      return;
    }
    ADBuyUI* dialog = waiting.get();
    if (!dialog || !dialog->IsShow()) return;
    waited += times.unscaledDeltaTime;
    ADMgr* registry = ADMgr::Instance();
    if (waited > kPatience)
      dialog->PressNo();
    else if (registry && registry->HasCachedByStyle(EADStyle::RewardVideo))
      dialog->PressYes();
  });
}

AdWatcher::~AdWatcher() {
  engine::RemoveFrameHook(hook_);
  ADBuyUI::ShownHandler = nullptr;
  waiting.Reset();
  waited = 0.0f;
}
