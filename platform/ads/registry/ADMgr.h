#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/ads/base/ADManagerBase.h"

// One of the registry's seven ad events: handlers called in the order added.
class ADEvent {
 public:
  using Handler = std::function<void(EADSDKType, const std::string&)>;
  // A token for Remove.
  int Add(Handler handler);
  void Remove(int token);
  void Raise(EADSDKType type, const std::string& message) const;
  std::size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

// The registry's record of one manager.
struct ADMgrInfo {
  engine::Ref<engine::Component> component;
  IADManager* _adMgr() const;
};

// The registry of the ad-network managers and the hub of their events.
class ADMgr : public SingletonComponent<ADMgr> {
 public:
  ADEvent OnADLoadOk, OnADLoadFail, OnADShow, OnADClose, OnADComplete, OnADClicked, OnADSkiped;
  std::vector<int> mAllADType;

  static const std::vector<std::pair<EADSDKType, ADMgrInfo>>& mAdMgrDic();
  static bool mHasInitSDK();
  static std::int64_t id_gen();
  static const std::string& DEFAULT_USER();

  // What makes a manager for a document key: a fixed table the managers
  // install, so a document can never name any other class.
  using Factory = IADManager* (*)(std::string_view className);
  static void SetManagerFactory(Factory factory);
  // The shared instance of the manager of a type, made when there is none.
  using SharedLookup = IADManager* (*)(int sdkType);
  static void SetSharedLookup(SharedLookup lookup);
  // Called once when the first registry becomes active (the show policy's Init).
  static void SetActivationHook(void (*hook)());

  void OnEnable() override;

  void InitSDK(const std::string& jsonConfig);
  bool InitSDKByJsonConfig(const std::string& jsonConfig);
  IADManager* CreateADMgrGameobjectByType(std::string_view className);
  void LoadADAutoAll();
  void LoadAD(int sdkType, const std::string& userId, bool useCount);
  void LoadAD(EADSDKType sdkType, const std::string& userId, bool useCount) {
    LoadAD(static_cast<int>(sdkType), userId, useCount);
  }
  bool HasCahced(int sdkType, EADStyle style);

  void TriggerADLoadOk(EADSDKType type, const std::string& message) { OnADLoadOk.Raise(type, message); }
  void TriggerADLoadFail(EADSDKType type, const std::string& message) { OnADLoadFail.Raise(type, message); }
  void TriggerADShow(EADSDKType type, const std::string& message) { OnADShow.Raise(type, message); }
  void TriggerADClose(EADSDKType type, const std::string& message) { OnADClose.Raise(type, message); }
  void TriggerADComplete(EADSDKType type, const std::string& message) { OnADComplete.Raise(type, message); }
  void TriggerADClicked(EADSDKType type, const std::string& message) { OnADClicked.Raise(type, message); }
  void TriggerADSkiped(EADSDKType type, const std::string& message) { OnADSkiped.Raise(type, message); }

  // Operations with no caller in the game.
  void ADLoad(int sdkType);
  bool HasCached(int adStyle);
  bool HasCachedByStyle(EADStyle style);
  bool HasCachedByType(int sdkType) { return HasCahced(sdkType, EADStyle::None); }
  bool ShowADByADType(int sdkType);
  const ADMgrInfo* TryGetOneAD(int sdkType, EADStyle style);
  EADStyle GetADStyle(int sdkType);
  void ADForceClose(int sdkType);
  bool IsConfigAD() const;
  bool ParseConfig(const std::string& config);
  void ADShowBase(EADStyle style);
  void InitSDKByType(int sdkType);
  void LoadADBySDKType(int sdkType);

 private:
  IADManager* Registered(int sdkType) const;
  bool activated_ = false;
};
