#pragma once
// STAND-IN: the managers' bridge calls, until each network's own work gives
// its managers their real calls and callbacks (each deletes its rows here).

#include <string>

#include "engine/app/Application.h"
#include "platform/ads/base/ADManagerBase.h"
#include "platform/ads/network/DesktopAdNetwork.h"
#include "platform/ads/registry/ADMgr.h"
#include "platform/ads/registry/ADMgrListener.h"

namespace standin {

// How the shell of a network reaches the desktop network.
enum class Route {
  Usual,      // load ahead, show a cached ad
  LoadShows,  // a load puts the ad on the screen once loaded (XM banners and native ads)
  ShowLoads,  // a show loads and shows in one step (KS)
};

using Deliver = void (*)(engine::Component& manager, DesktopAdNetwork::Report report, const std::string& message);

// Binds the manager's type to the network; before this every call is skipped.
void Bind(engine::Component& manager, EADSDKType type, Deliver deliver);
// Only the manager that InitSDK bound: one made unconfigured has no bridge.
bool IsBound(const engine::Component& manager, EADSDKType type);

// The model manager's callbacks, raised with its messages.
template <class M>
void DeliverTo(engine::Component& component, DesktopAdNetwork::Report report, const std::string& message) {
  using R = DesktopAdNetwork::Report;
  M& m = static_cast<M&>(component);
  const EADSDKType type = m.SDKType();
  if (m.m_IsDebug) {
    static constexpr const char* kNames[] = {"LoadOk",        "LoadFail",  "VideoShow",
                                             "VideoComplete", "VideoSkip", "VideoClose"};
    engine::Log::Info(std::string("from desktop, ") + kNames[static_cast<int>(report)] + " Name:" + m.name());
  }
  ADMgr* registry = ADMgr::Instance();
  switch (report) {
    case R::LoadOk: break;  // the model raises no event for a load
    case R::LoadFail:
      if (registry && m.m_WhenLoadFailIsReload) registry->TriggerADLoadFail(type, message);
      break;
    case R::Show:
      if (registry) registry->TriggerADShow(type, "ADVIDEO_SHOW");
      break;
    case R::Complete:
    case R::Skip:  // a skipped video counts as watched
      if (registry) registry->TriggerADComplete(type, "ADVideoComplete");
      m.m_IsCompleted = true;
      break;
    case R::Close:
      if (registry) registry->TriggerADClose(type, "ADVIDEO_CLOSE");
      if (m.m_IsCompleted) {
        if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(type);
        m.m_IsCompleted = false;
      }
      break;
  }
}

template <class M>
void Init(M& m) {
  m.m_IsDebug = engine::Application::isDevelopmentBuild();
  Bind(m, m.SDKType(), &DeliverTo<M>);
}

template <class M>
void Load(M& m, Route route, const std::string& userId) {
  if (!IsBound(m, m.SDKType()) || route == Route::ShowLoads) return;
  DesktopAdNetwork::Get()->Load(m.SDKType(), m.ADStyle(), route == Route::LoadShows, userId);
}

template <class M>
bool Show(M& m, Route route) {
  if (!IsBound(m, m.SDKType())) return false;
  if (route == Route::ShowLoads) {
    DesktopAdNetwork::Get()->Load(m.SDKType(), m.ADStyle(), true);
    return true;
  }
  return DesktopAdNetwork::Get()->Show(m.SDKType(), m.ADStyle());
}

template <class M>
void Close(M& m) {
  if (IsBound(m, m.SDKType())) DesktopAdNetwork::Get()->Close(m.SDKType());
}

template <class M>
bool HasCached(M& m) {
  return IsBound(m, m.SDKType()) && DesktopAdNetwork::Get()->HasCached(m.SDKType());
}

}  // namespace standin
