/*
 * Forwards the application's pause, resume and quit to the current analytics client. Pause and
 * resume go through only when UmengSDKHost::Ready() holds, which includes a non-null client, so
 * they dereference it directly; quit checks only the client.
 */
#include "platform/config/UmengManager.h"

#include "engine/core/TypeRegistry.h"
#include "platform/config/AnalyticsClient.h"
#include "platform/config/UmengSDKHost.h"

void UmengManager::OnApplicationPause(bool paused) {
  if (!UmengSDKHost::Ready()) return;
  if (paused)
    AnalyticsClient::Current()->OnPause();
  else
    AnalyticsClient::Current()->OnResume();
}

void UmengManager::OnApplicationQuit() {
  // The process ends whether or not the service was started.
  if (AnalyticsClient* client = AnalyticsClient::Current()) client->OnKillProcess();
}

void RegisterUmengManagerTypes() { ARENA_REGISTER_TYPE(UmengManager); }
