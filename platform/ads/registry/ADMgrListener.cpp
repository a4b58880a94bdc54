/*
 * Writes a log line for each of the registry's seven events and runs two real-time timers from
 * Update. One holds a single callback, which ADShowBase registers as its retry and clears once an
 * ad is shown; the other empties the reward queue one entry at a time. The callback is file-level
 * while its start time is a member, so Register must set both together.
 */
#include "platform/ads/registry/ADMgrListener.h"

#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "platform/ads/registry/ADMgr.h"

namespace {
std::function<void(bool)> m_ShowADCallback;

// Each event the listener logs, with its line's prefix.
struct Logged {
  // A pointer to member lets OnEnable and OnDestroy walk the same table; tokens_[i] always belongs
  // to kLogged[i].
  ADEvent ADMgr::*event;
  const char* prefix;
};
constexpr Logged kLogged[7] = {
    {&ADMgr::OnADClicked, "OnADClicked:"},   {&ADMgr::OnADClose, "OnADClose:"},
    {&ADMgr::OnADComplete, "OnADComplete:"}, {&ADMgr::OnADLoadFail, "OnADLoadFail:"},
    {&ADMgr::OnADLoadOk, "OnADLoadOk:"},     {&ADMgr::OnADShow, "OnADShow:"},
    {&ADMgr::OnADSkiped, "OnADSkiped:"},
};
}  // namespace

// A new callback replaces the pending one and restarts the wait.
void ADMgrListener::Register(std::function<void(bool)> callback) {
  m_ShowADCallback = std::move(callback);
  m_ShowADTime = engine::Time::realtimeSinceStartup();
}

void ADMgrListener::Clear() { m_ShowADCallback = nullptr; }

bool ADMgrListener::HasPendingCallback() { return static_cast<bool>(m_ShowADCallback); }

void ADMgrListener::RequestReward(EADSDKType type) {
  _requestQueue.push_back(type);
  // Only the first entry starts the timer; a later one must not prolong the wait of the entry in
  // front.
  if (_requestQueue.size() == 1) m_RewardTime = engine::Time::realtimeSinceStartup();
}

void ADMgrListener::OnEnable() {
  if (rejected_ || subscribed_) return;
  ADMgr* registry = ADMgr::Instance();
  // With no registry yet subscribed_ stays false, so a later enable can still subscribe.
  if (!registry) return;
  subscribed_ = true;
  for (int i = 0; i < 7; ++i) {
    const char* prefix = kLogged[i].prefix;
    tokens_[i] = (registry->*kLogged[i].event).Add([prefix](EADSDKType type, const std::string& message) {
      engine::Log::Info(prefix + EADSDKTypeName(type) + " Msg:" + message);
    });
  }
}

void ADMgrListener::Update() {
  const float now = engine::Time::realtimeSinceStartup();
  if (m_ShowADCallback && now - m_ShowADTime > 1.0f) {
    // The callback is moved out and the slot emptied before the call, because it may itself call
    // Clear or Register. Clearing afterwards would wipe out a newly registered callback.
    auto callback = std::move(m_ShowADCallback);
    m_ShowADCallback = nullptr;
    callback(false);
  }
  // Entries leave more than 0.7 s apart: two queued at 5.0 and 5.1 leave at, say, 5.72 and then
  // after 6.42.
  if (!_requestQueue.empty() && now - m_RewardTime > 0.7f) {
    _requestQueue.pop_front();
    m_RewardTime = now;
  }
}

void ADMgrListener::OnDestroy() {
  SingletonComponent<ADMgrListener>::OnDestroy();
  if (!subscribed_) return;
  if (ADMgr* registry = ADMgr::Instance())
    for (int i = 0; i < 7; ++i) (registry->*kLogged[i].event).Remove(tokens_[i]);
  subscribed_ = false;
}

void RegisterADMgrListenerTypes() {
  ARENA_REGISTER_TYPE(ADMgrListener);
  engine::RegisterReset([] {
    m_ShowADCallback = nullptr;
    ADMgrListener::ForgetInstance();
  });
}
