/*
 * Forwards what the GDT bridge reports to the ad registry, with one set of template handlers
 * serving four managers. The bridge calls a handler by name, and the matching adevents helper
 * raises the registry event under the manager's SDKType(), a virtual call that resolves to the
 * concrete class's kType. Clicks go no further than DevLog. The registration at the end lists the
 * names under which the handlers can be found.
 */
#include "platform/ads/managers/GDTManagers.h"

#include "engine/core/TypeRegistry.h"
#include "platform/ads/managers/ManagerEvents.h"

template <class T>
void GDTADManager<T>::OnADShow() {
  this->DevLog("OnADShow");
  adevents::Show(*this, "");
}

template <class T>
void GDTADManager<T>::OnADClose() {
  this->DevLog("OnADClose");
  adevents::Close(*this, "ADVIDEO_CLOSE");
}

// Marked, never handed over: the show policy grants on the completion.
template <class T>
void GDTADManager<T>::OnADComplete() {
  this->DevLog("OnADComplete");
  adevents::Complete(*this, "");
}

template <class T>
void GDTADManager<T>::OnADLoadFail(std::string codeAndMessage) {
  // The registry hears of the failure only while m_WhenLoadFailIsReload is set, but a debug
  // manager logs it either way.
  adevents::LoadFail(*this, codeAndMessage);
  if (this->m_IsDebug) engine::Log::Info(codeAndMessage);
}

template <class T>
void GDTADManager<T>::OnADLoadOk() {
  adevents::LoadOk(*this, "ADVIDEO_LOAD_SUCCESS");
  this->DevLog("OnADLoadOk");
}

template <class T>
void GDTADManager<T>::OnADClicked() {
  this->DevLog("OnADClicked");
}

// The handler bodies are in this .cpp, so a further manager built on the template needs its own
// line here or its callbacks fail to link.
template class GDTADManager<GDTBannerADMgr>;
template class GDTADManager<GDTFullScreenADMgr>;
template class GDTADManager<GDTInterADMgr>;
template class GDTADManager<GDTRewardADMgr>;

void GDTBannerADMgr::ADClose() {
  BridgeTell(_plugin, "closeBanner", {}, {engine::LogLevel::Error, name() + " ADClose Error:"});
}

// Only the skip: no reward and no reload.
void GDTRewardADMgr::OnADSkip() { adevents::Skip(*this, ""); }

void RegisterGDTManagersTypes() {
#define ARENA_GDT_CALLBACKS                                                                                \
  ARENA_METHOD(OnADShow), ARENA_METHOD(OnADClose), ARENA_METHOD(OnADComplete), ARENA_METHOD(OnADLoadFail), \
      ARENA_METHOD(OnADLoadOk), ARENA_METHOD(OnADClicked)
  ARENA_REGISTER_TYPE(GDTBannerADMgr, ARENA_GDT_CALLBACKS);
  ARENA_REGISTER_TYPE(GDTFullScreenADMgr, ARENA_GDT_CALLBACKS);
  ARENA_REGISTER_TYPE(GDTInterADMgr, ARENA_GDT_CALLBACKS);
  ARENA_REGISTER_TYPE(GDTRewardADMgr, ARENA_GDT_CALLBACKS, ARENA_METHOD(OnADSkip));
#undef ARENA_GDT_CALLBACKS
}
