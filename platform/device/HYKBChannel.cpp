/*
 * Starts the store's play-time service through HykbClient once consent is stored, and passes the
 * account operations to the same client. Start hands over two callbacks, neither tied to the
 * component; a failed start lands in the static OnStartFailed, which either quits the game or logs
 * the message.
 */
#include "platform/device/HYKBChannel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/time/Engine.h"
#include "platform/config/Settings.h"
#include "platform/device/PrivacyAgreed.h"

void HYKBChannel::Start() {
  if (!PrivacyAgreed()) {
    engine::Log::Info("HYKBChannel: the privacy terms are not agreed; the play-time service is not started");
    return;
  }
  // The answer may come after this scene is gone, so it holds nothing of it.
  HykbClient::StartListener listener;
  // Success changes nothing in the game, so this handler is empty.
  listener.onSucceed = [](const HykbClient::User&) {};
  listener.onFailed = &HYKBChannel::OnStartFailed;
  HykbClient::Current().InitAntiAddiction(Settings::HykbGameId(), HykbClient::kScreenLandscape, std::move(listener));
}

void HYKBChannel::OnStartFailed(int code, const std::string& message) {
  // 2003 and 2005 quit without a log line. Any other code, such as the desktop client's 0, is only
  // logged and play goes on.
  if (code == kQuitCodeA || code == kQuitCodeB) {
    engine::Engine::Quit();
    return;
  }
  engine::Log::Info("hykb防成谜SDK登录失败：" + message);
}

void HYKBChannel::DoLogin() {
  HykbClient& client = HykbClient::Current();
  // With a user already present the call does nothing; changing to another user goes through
  // DoSwitchAccount.
  if (!client.HasCurrentUser()) client.Login();
}

void HYKBChannel::DoSwitchAccount() { HykbClient::Current().SwitchAccount(); }

void HYKBChannel::GetUser() {
  HykbClient::Current().GetUser([](const HykbClient::User*) {});
}

void HYKBChannel::Logout() { HykbClient::Current().Logout(); }

void HykbInitListener::OnSucceed() { engine::Log::Error("hykb登录SDK:初始化成功"); }

void HykbInitListener::OnFailed(const std::string& message) { engine::Log::Error("hykb登录SDK初始化失败" + message); }

void HykbUserListener::OnLoginFailed(int code, const std::string& message) {
  engine::Log::Error("hykb登录失败:code:" + std::to_string(code) + " -message:" + message);
}

void RegisterHYKBChannelTypes() {
  ARENA_REGISTER_TYPE(HYKBChannel, ARENA_METHOD(DoLogin), ARENA_METHOD(DoSwitchAccount), ARENA_METHOD(GetUser),
                      ARENA_METHOD(Logout));
}
