/*
 * Holds the process's one store client in a function-local static, which Current fills with the
 * desktop client on first use or after a reset. Install destroys the client held before, so a
 * reference from Current must not be kept across it.
 */
#include "platform/device/HykbClient.h"

#include "engine/core/TestReset.h"

namespace {
std::unique_ptr<HykbClient>& Installed() {
  static std::unique_ptr<HykbClient> client;
  return client;
}
}  // namespace

HykbClient& HykbClient::Current() {
  if (!Installed()) Installed() = std::make_unique<DesktopHykbClient>();
  return *Installed();
}

void HykbClient::Install(std::unique_ptr<HykbClient> client) { Installed() = std::move(client); }

void DesktopHykbClient::InitAntiAddiction(const std::string&, int, StartListener listener) {
  // The failure is answered before this call returns.
  if (listener.onFailed) listener.onFailed(kNotAvailableCode, kNotAvailable);
}

void DesktopHykbClient::GetUser(std::function<void(const User* user)> answer) {
  if (answer) answer(nullptr);
}

void RegisterHykbClientTypes() {
  engine::RegisterReset([] { Installed().reset(); });
}
