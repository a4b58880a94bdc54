#pragma once

#include <functional>
#include <memory>
#include <string>

// The play-time-limited store's client libraries as the game reaches them:
// the play-time-limit service and the login library. One client is installed
// for the process; the desktop's has no store behind it.
class HykbClient {
 public:
  // The library's constant for a landscape game.
  static constexpr int kScreenLandscape = 0;

  struct User {
    std::string userId;
    std::string nickName;
  };
  // The play-time-limit service's answer to its start.
  struct StartListener {
    std::function<void(const User& user)> onSucceed;
    std::function<void(int code, const std::string& message)> onFailed;
  };

  virtual ~HykbClient() = default;
  virtual void InitAntiAddiction(const std::string& gameId, int screenOrientation, StartListener listener) = 0;
  virtual bool HasCurrentUser() = 0;
  virtual void Login() = 0;
  virtual void SwitchAccount() = 0;
  // The answer is null when nobody is logged in.
  virtual void GetUser(std::function<void(const User* user)> answer) = 0;
  virtual void Logout() = 0;

  // The desktop's client until another is installed; the test reset puts it back.
  static HykbClient& Current();
  static void Install(std::unique_ptr<HykbClient> client);
};

// No store on the desktop: the start fails with code 0, "not available";
// nobody is ever logged in and the account calls do nothing.
class DesktopHykbClient : public HykbClient {
 public:
  static constexpr int kNotAvailableCode = 0;
  static constexpr const char* kNotAvailable = "not available";

  void InitAntiAddiction(const std::string& gameId, int screenOrientation, StartListener listener) override;
  bool HasCurrentUser() override { return false; }
  void Login() override {}
  void SwitchAccount() override {}
  void GetUser(std::function<void(const User* user)> answer) override;
  void Logout() override {}
};
