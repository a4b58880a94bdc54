#pragma once

#include <string>

#include "platform/ads/registry/ADMgr.h"
#include "platform/ads/registry/ADMgrListener.h"

// What a manager's callbacks raise: each event only while a registry lives,
// always with the manager's own type. The text a bridge hands over stays
// opaque: it is passed on as it came.
namespace adevents {

template <class M>
void Show(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADShow(m.SDKType(), message);
}
template <class M>
void Close(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADClose(m.SDKType(), message);
}
// For the managers that keep no completed flag: the policy grants on the
// completion itself.
template <class M>
void CompleteUnmarked(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADComplete(m.SDKType(), message);
}
// Marks the video as played to its end.
template <class M>
void Complete(M& m, const std::string& message) {
  CompleteUnmarked(m, message);
  m.m_IsCompleted = true;
}
template <class M>
void Skip(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADSkiped(m.SDKType(), message);
}
template <class M>
void Clicked(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADClicked(m.SDKType(), message);
}
template <class M>
void LoadOk(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADLoadOk(m.SDKType(), message);
}
// Reaches the registry (which retries) whatever m_WhenLoadFailIsReload holds.
template <class M>
void LoadFailAlways(M& m, const std::string& message) {
  if (ADMgr* r = ADMgr::Instance()) r->TriggerADLoadFail(m.SDKType(), message);
}
// Reaches the registry only while the manager lets it.
template <class M>
void LoadFail(M& m, const std::string& message) {
  if (m.m_WhenLoadFailIsReload) LoadFailAlways(m, message);
}
// After a close: a video played to its end goes to the listener once.
template <class M>
void HandOver(M& m) {
  if (!m.m_IsCompleted) return;
  m.m_IsCompleted = false;
  if (ADMgrListener* listener = ADMgrListener::Instance()) listener->RequestReward(m.SDKType());
}

}  // namespace adevents
