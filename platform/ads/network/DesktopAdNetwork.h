#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/base/AdTypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The ad network of the desktop game: loads answer after a while as the
// settings say, and a show opens the "ad" page over everything (a banner is a
// strip that blocks nothing). Everything runs on unscaled time, so a paused
// match does not stop the ad.
class DesktopAdNetwork : public engine::Component {
 public:
  enum class Report { LoadOk, LoadFail, Show, Complete, Skip, Close };
  // Where the network's reports go (the managers' stand-in path).
  using Reporter = std::function<void(EADSDKType, Report, const std::string& message)>;
  static void SetReporter(Reporter reporter);
  static const Reporter& reporter();

  // The one network object, made on first use and kept across scene loads.
  static DesktopAdNetwork* Get();
  // Without making one.
  static DesktopAdNetwork* Existing();

  // Answers of the next loads of a type ("fill", "fail", "nofill") and the
  // way its next shows end ("watch", "skip", "close": closed before the end).
  // Without a script a load answers as `ads.standin.answer` says and a show
  // is watched to its end. A script of a type no network has, or a word
  // outside these, is logged and ignored.
  static void ScriptLoads(EADSDKType type, std::vector<std::string> answers);
  static void ScriptShows(EADSDKType type, std::vector<std::string> endings);

  // With showWhenLoaded the ad comes on the screen once it has loaded (the
  // networks that load and show in one step).
  void Load(EADSDKType type, EADStyle style, bool showWhenLoaded = false, const std::string& userId = {});
  // False (and nothing reported) when nothing is loaded for the type or a
  // page is already up.
  bool Show(EADSDKType type, EADStyle style);
  // Loads and shows in one step, with no wait: the page opens at once unless
  // the type's scripted load answer fails it (reported as a load failure)
  // or a page is already up (then nothing happens).
  void ShowAtOnce(EADSDKType type, EADStyle style);
  // Takes a banner or a finished page off the screen.
  void Close(EADSDKType type);
  bool HasCached(EADSDKType type) const;

  // The page on the screen, if any, and whether its close button works yet.
  engine::GameObject* page() const;
  bool canClose() const { return page_ && (banner_ || completed_); }
  // What the close button does.
  void PressClose();
  // Requests made so far, for the tests: "load CSJReward 2" (the user id
  // last, when there is one), "show CSJReward".
  static const std::vector<std::string>& Requests();

  void Update() override;

 private:
  struct Pending {
    EADSDKType type;
    EADStyle style;
    float left;
    std::string answer;
    bool showWhenLoaded;
  };
  void OpenPage(EADSDKType type, EADStyle style);
  void ClosePage();

  std::vector<Pending> loads_;
  std::set<int> cached_;  // the types with a loaded ad
  engine::Ref<engine::GameObject> page_;
  engine::Ref<engine::Text> countdown_;
  EADSDKType showing_ = EADSDKType::None;
  bool banner_ = false;
  bool completed_ = false;
  bool closeEarly_ = false;
  bool skip_ = false;
  float left_ = 0.0f;
};
