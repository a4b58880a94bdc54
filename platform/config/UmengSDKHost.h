#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The kept-alive analytics host: starts the service once, with the game's
// application key and channel, when the player has agreed to the privacy
// terms. Every wrapper does nothing unless the latest host is alive and has run.
class UmengSDKHost : public engine::Component {
 public:
  static constexpr const char* Channel = "App_Android";

  // The latest host created (a second live one is destroyed instead).
  static engine::Ref<UmengSDKHost> ins;
  bool hasRun = false;

  void Awake() override;
  void Start() override;

  // Starts the service once, only after the privacy consent ("Privary" 1).
  void Run();

  static void Event(const std::string& id);
  static void Event(const std::string& id, const std::string& label);
  static void SetUserLevel(int lv);
  static void StartLevel(const std::string& levelName);
  static void FinishLevel(const std::string& levelName);
  static void FailLevel(const std::string& levelName);
  static void UseItem(const std::string& itemId, int itemCount, double price);
  static void RecordCdKeyFirst();
  static void RecordCdKeyMulti();
  static void StartLevel(int index);
  static void EndLevel(int index);

  // True when `ins` holds a live host that has run.
  static bool Ready();
};
