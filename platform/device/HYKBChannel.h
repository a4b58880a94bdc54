#pragma once

#include <string>

#include "engine/core/Component.h"
#include "platform/device/HykbClient.h"

// Starts the play-time-limited store's service when it first runs; the
// service's refusal codes for minors out of play time end the game.
class HYKBChannel : public engine::Component {
 public:
  static constexpr int kQuitCodeA = 2003;
  static constexpr int kQuitCodeB = 2005;

  void Start() override;

  // Account operations, straight to the store's login library.
  void DoLogin();
  void DoSwitchAccount();
  void GetUser();
  void Logout();

  // The service's failure answer: a quit code ends the game, others are logged.
  static void OnStartFailed(int code, const std::string& message);
};

// The login library's listeners. The game makes none; their handlers only log.
class HykbInitListener {
 public:
  void OnSucceed();
  void OnFailed(const std::string& message);
};

class HykbUserListener {
 public:
  void OnLoginFailed(int code, const std::string& message);
  void OnLoginSucceed(const HykbClient::User&) {}
  void OnSwitchUser(const HykbClient::User&) {}
};
