#pragma once

#include <deque>
#include <functional>

#include "platform/ads/base/ADManagerBase.h"

// Logs every ad event, times out a pending show result, and paces the
// queue of videos closed after completion, all on real time.
class ADMgrListener : public SingletonComponent<ADMgrListener> {
 public:
  std::deque<EADSDKType> _requestQueue;
  float m_RewardTime = 0.0f;
  float m_ShowADTime = 0.0f;

  void Register(std::function<void(bool)> callback);
  void Clear();
  static bool HasPendingCallback();
  void RequestReward(EADSDKType type);

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
  int tokens_[7] = {};
};
