#include "game/AdWatcher.h"

#include "combat/match/MainService.h"
#include "engine/core/Component.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "platform/ads/dialog/ADBuyUI.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/registry/ADMgr.h"

namespace {
// The dialog of the offer being answered.
engine::Ref<ADBuyUI> waiting;
// Real seconds the dialog has waited with no ad on the screen.
float waited = 0.0f;
// Without a video for this long (or without any rewarded-video network) the
// built-in player declines, as a player would.
constexpr float kPatience = 10.0f;
bool watching = false;

bool AnyRewardNetwork() {
  for (const auto& [type, info] : ADMgr::mAdMgrDic())
    if (IADManager* manager = info._adMgr(); manager && manager->ADStyle() == EADStyle::RewardVideo) return true;
  return false;
}

// Sits on the rebirth offer's dialog and answers the moment it shows, as a
// player who knows the offer would.
class OfferAnswerer : public engine::Component {
 public:
  void OnEnable() override {
    auto* dialog = GetComponent<ADBuyUI>();
    if (!watching || !dialog) return;
    waiting = dialog;
    waited = 0.0f;
    if (AnyRewardNetwork())
      dialog->OnClickYes();
    else
      dialog->OnClickNo();
  }
};

ADBuyUI* RebirthDialog() {
  MainService* services = MainService::Instance();
  return services ? services->ADBuyUI.get() : nullptr;
}
}  // namespace

AdWatcher::AdWatcher() {
  watching = true;
  hook_ = engine::AddFrameHook(engine::FramePhase::EndOfFrame, [](const engine::FrameTimes& times) {
    if (ADBuyUI* offer = RebirthDialog(); offer && !offer->GetComponent<OfferAnswerer>())
      offer->gameObject()->AddComponent<OfferAnswerer>();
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
      dialog->OnClickNo();
    else if (registry && registry->HasCachedByStyle(EADStyle::RewardVideo))
      dialog->OnClickYes();
  });
}

AdWatcher::~AdWatcher() {
  engine::RemoveFrameHook(hook_);
  watching = false;
  waiting.Reset();
  waited = 0.0f;
}

void RegisterAdWatcherTypes() {
  engine::RegisterReset([] {
    watching = false;
    waiting.Reset();
    waited = 0.0f;
  });
}
