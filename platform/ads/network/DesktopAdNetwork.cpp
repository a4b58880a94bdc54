/*
 * Plays an ad network inside the game, without any SDK. Load queues a request with a countdown;
 * Update turns each expired one into a cached ad or a failure, and Show spends a cached ad to open
 * the page. Update then runs the viewing time, after which the page may be closed. Each step is
 * told to one reporter function, which may call straight back into the network, so the code puts
 * its own state in order before it reports. Scripts, requests and the reporter sit outside the
 * component and can be set before the object exists.
 */
#include "platform/ads/network/DesktopAdNetwork.h"

#include <cmath>
#include <deque>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/config/Settings.h"

namespace {

struct State {
  DesktopAdNetwork::Reporter reporter;
  engine::Ref<DesktopAdNetwork> network;
  std::map<int, std::deque<std::string>> loadScript;
  std::map<int, std::deque<std::string>> showScript;
  std::vector<std::string> requests;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
State& S() {
  static State state;
  return state;
}

void Send(EADSDKType type, DesktopAdNetwork::Report report, const std::string& message = {}) {
  // Without a reporter the report is dropped, and the loads and pages carry on as usual.
  if (S().reporter) S().reporter(type, report, message);
}

// A script names a type with a name and only the words the network knows.
bool ScriptIsSound(const char* what, EADSDKType type, const std::vector<std::string>& words,
                   std::initializer_list<const char*> known) {
  // A type whose name is merely its own number written out counts as unknown.
  if (type == EADSDKType::None || EADSDKTypeName(type) == std::to_string(static_cast<int>(type))) {
    engine::Log::Warning(std::string("DesktopAdNetwork: ") + what + " script of the unknown type " +
                         std::to_string(static_cast<int>(type)) + " ignored");
    return false;
  }
  // One unknown word rejects the whole script. The check runs before anything is queued, so no
  // part of a bad script is used; an empty list passes and adds nothing.
  for (const std::string& w : words) {
    bool ok = false;
    for (const char* k : known) ok = ok || w == k;
    if (!ok) {
      engine::Log::Warning(std::string("DesktopAdNetwork: ") + what + " script of " + EADSDKTypeName(type) +
                           " names the unknown answer \"" + w + "\"; ignored");
      return false;
    }
  }
  return true;
}

void Note(std::string request) {
  // A long run keeps only the latest requests.
  if (S().requests.size() >= 4096) S().requests.erase(S().requests.begin());
  S().requests.push_back(std::move(request));
}

const char* NetworkName(EADSDKType type) {
  // Types are grouped by hundreds: a value of 803 divides down to 8 and gives "MetaAd".
  switch (static_cast<int>(type) / 100) {
    case 1: return "GAD";
    case 2: return "LG";
    case 4: return "CSJ";
    case 5: return "ADUnion";
    case 7: return "GDT";
    case 8: return "MetaAd";
    case 9: return "KS";
    case 10: return "Huawei";
    case 11: return "XM";
    default: return "unknown";
  }
}

std::string TakeScripted(std::map<int, std::deque<std::string>>& script, EADSDKType type, std::string fallback) {
  auto it = script.find(static_cast<int>(type));
  // A used-up script behaves like none at all. After "fail", "fill" the first load fails, the
  // second fills and the third takes the fallback. Looking up with find keeps unscripted types out
  // of the map.
  if (it == script.end() || it->second.empty()) return fallback;
  std::string answer = std::move(it->second.front());
  it->second.pop_front();
  return answer;
}

// A "fail" or "nofill" answer is reported with the network's own code.
bool SentLoadFailure(EADSDKType type, const std::string& answer) {
  // Any other answer counts as a fill, including a word from the settings that the network does
  // not know. True means the failure has already been reported.
  if (answer != "fail" && answer != "nofill") return false;
  Send(type, DesktopAdNetwork::Report::LoadFail,
       answer == "fail" ? "-1 the desktop network failed the load" : "20001 no ad to fill");
  return true;
}

engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 min, engine::Vector2 max, engine::Vector2 pos,
                            engine::Vector2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchors(min, max);
  rect->SetAnchoredPosition(pos);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Label(engine::GameObject* parent, const char* name, std::string text, engine::Vector2 pos, int size) {
  engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
  Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {900, 80});
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor({1, 1, 1, 1});
  // Text takes no touch, so the "Close" label does not get in the way of its button.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void DesktopAdNetwork::SetReporter(Reporter reporter) { S().reporter = std::move(reporter); }
const DesktopAdNetwork::Reporter& DesktopAdNetwork::reporter() { return S().reporter; }

DesktopAdNetwork* DesktopAdNetwork::Get() {
  if (!S().network) {
    engine::GameObject* go = engine::GameObject::Create("DesktopAdNetwork");
    engine::DontDestroyOnLoad(go);
    S().network = go->AddComponent<DesktopAdNetwork>();
  }
  return S().network.get();
}

DesktopAdNetwork* DesktopAdNetwork::Existing() { return S().network.get(); }

void DesktopAdNetwork::ScriptLoads(EADSDKType type, std::vector<std::string> answers) {
  if (!ScriptIsSound("load", type, answers, {"fill", "fail", "nofill"})) return;
  // A second script for the same type is added behind the first and does not replace it.
  auto& queue = S().loadScript[static_cast<int>(type)];
  for (auto& a : answers) queue.push_back(std::move(a));
}

void DesktopAdNetwork::ScriptShows(EADSDKType type, std::vector<std::string> endings) {
  if (!ScriptIsSound("show", type, endings, {"watch", "skip", "close"})) return;
  auto& queue = S().showScript[static_cast<int>(type)];
  for (auto& e : endings) queue.push_back(std::move(e));
}

const std::vector<std::string>& DesktopAdNetwork::Requests() { return S().requests; }

void DesktopAdNetwork::Load(EADSDKType type, EADStyle style, bool showWhenLoaded, const std::string& userId) {
  Note("load " + EADSDKTypeName(type) + (userId.empty() ? "" : " " + userId));
  for (Pending& p : loads_)
    if (p.type == type) {  // one answer serves both requests
      // The waiting request keeps its time and answer, and no scripted answer is used up. If
      // either caller wanted the ad shown on loading, it will be.
      p.showWhenLoaded = p.showWhenLoaded || showWhenLoaded;
      return;
    }
  // The answer is drawn when the load is asked for, not when it falls due, so a script set later
  // does not change a load already waiting.
  loads_.push_back({type, style, Settings::AdStandInLoadSeconds(),
                    TakeScripted(S().loadScript, type, Settings::AdStandInAnswer()), showWhenLoaded});
}

bool DesktopAdNetwork::HasCached(EADSDKType type) const { return cached_.count(static_cast<int>(type)) != 0; }

bool DesktopAdNetwork::Show(EADSDKType type, EADStyle style) {
  Note("show " + EADSDKTypeName(type));
  // The request has been noted by now even if it is refused. A page already up leaves the cached
  // ad in place for a later show.
  if (!HasCached(type) || page_) return false;
  // One load pays for one show. The cache holds at most one ad per type, so two loads before a
  // show still allow a single one.
  cached_.erase(static_cast<int>(type));
  OpenPage(type, style);
  return true;
}

void DesktopAdNetwork::ShowAtOnce(EADSDKType type, EADStyle style) {
  Note("load " + EADSDKTypeName(type));
  // The scripted answer is used up, and a failure reported, even when a page is already open. The
  // cache is neither read nor changed.
  if (SentLoadFailure(type, TakeScripted(S().loadScript, type, Settings::AdStandInAnswer()))) return;
  if (!page_) OpenPage(type, style);
}

void DesktopAdNetwork::OpenPage(EADSDKType type, EADStyle style) {
  showing_ = type;
  banner_ = style == EADStyle::Banner;
  completed_ = false;
  // A banner does not draw from the show script, so its endings stay queued.
  const std::string ending = banner_ ? "watch" : TakeScripted(S().showScript, type, "watch");
  closeEarly_ = ending == "close";
  skip_ = ending == "skip";
  left_ = banner_ ? 0.0f : Settings::AdStandInViewSeconds();

  engine::GameObject* root = engine::GameObject::Create("ad");
  engine::DontDestroyOnLoad(root);
  page_ = root;
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(1000);  // over every page of the game
  root->AddComponent<engine::CanvasScaler>();
  const std::string title = std::string(NetworkName(type)) + " · " + EADSDKTypeName(type);
  if (banner_) {
    engine::GameObject* strip = engine::GameObject::Create("Strip", root->transform());
    // Anchored across the full width at the bottom. With a centred pivot, a centre 60 up and a
    // height of 120 put the lower edge exactly on the screen's edge.
    Rect(strip, {0, 0}, {1, 0}, {0, 60}, {0, 120});
    auto* image = strip->AddComponent<engine::Image>();
    image->SetColor({0.1f, 0.1f, 0.15f, 0.9f});
    image->SetRaycastTarget(false);  // a banner never takes a touch from the game
    Label(strip, "Title", "Ad: " + title, {0, 0}, 32);
    Send(type, Report::Show);
    return;
  }
  engine::GameObject* back = engine::GameObject::Create("Back", root->transform());
  Rect(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* image = back->AddComponent<engine::Image>();
  image->SetColor({0.02f, 0.02f, 0.05f, 0.95f});
  image->SetRaycastTarget(true);  // the game under the page takes no touch
  Label(back, "Title", "Ad: " + title, {0, 120}, 48);
  // Rounding up means 4.2 seconds left reads 5, and the number does not reach 0 while time
  // remains.
  countdown_ = Label(back, "Countdown", std::to_string(static_cast<int>(std::ceil(left_))), {0, 0}, 64);
  engine::GameObject* close = engine::GameObject::Create("Close", back->transform());
  Rect(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {260, 90});
  close->AddComponent<engine::Image>()->SetColor({0.3f, 0.3f, 0.35f, 1});
  // The listener keeps a bare this, so the network object has to outlive the page.
  close->AddComponent<engine::Button>()->onClick().AddListener([this] { PressClose(); });
  Label(close, "Label", "Close", {0, 0}, 36);
  Send(type, Report::Show);
}

void DesktopAdNetwork::PressClose() {
  if (!canClose()) return;  // the close button works once the video has run
  ClosePage();
}

void DesktopAdNetwork::Close(EADSDKType type) {
  // A close for another type, or before the video has run, is ignored without a report.
  if (showing_ == type && canClose()) ClosePage();
}

void DesktopAdNetwork::ClosePage() {
  // The type is copied and the page cleared before the report, so a reporter that answers the
  // close with a new Show finds the screen free. Reporting first would make that Show fail.
  const EADSDKType type = showing_;
  if (engine::GameObject* page = page_.get()) engine::Destroy(page);
  page_.Reset();
  countdown_.Reset();
  showing_ = EADSDKType::None;
  Send(type, Report::Close);
}

engine::GameObject* DesktopAdNetwork::page() const { return page_.get(); }

void DesktopAdNetwork::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // Loads answer in the order asked; an answer may ask for the next load.
  std::vector<Pending> due;
  // Expired loads are moved out before any is reported, because a reporter that calls Load adds to
  // loads_ and would invalidate the iterator. A load added that way starts counting in the next
  // Update, even with a wait of zero.
  for (auto it = loads_.begin(); it != loads_.end();) {
    it->left -= dt;
    if (it->left <= 0.0f) {
      due.push_back(*it);
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pending& p : due) {
    if (SentLoadFailure(p.type, p.answer)) continue;
    // Cached before the report, so a reporter may show the ad at once. The Show below is then
    // refused, as a page is already up.
    cached_.insert(static_cast<int>(p.type));
    Send(p.type, Report::LoadOk);
    if (p.showWhenLoaded) Show(p.type, p.style);
  }
  if (!page_ || banner_) return;
  if (closeEarly_) {
    // The player left before the end: no completion.
    ClosePage();
    return;
  }
  // A skip unlocks the close button just as a completion does, but setting completed_ here also
  // keeps Complete from being sent for this page.
  if (skip_ && !completed_) {
    completed_ = true;
    left_ = 0.0f;
    Send(showing_, Report::Skip);
  }
  if (!completed_) {
    // With 2 seconds to view and frames of 0.5, the fourth pass reaches zero and reports the
    // completion, once.
    left_ -= dt;
    if (left_ <= 0.0f) {
      left_ = 0.0f;
      completed_ = true;
      Send(showing_, Report::Complete);
    }
  }
  // The label is looked up again because the reporter may have closed the page during the reports
  // above.
  if (engine::Text* text = countdown_.get())
    text->SetText(left_ > 0.0f ? std::to_string(static_cast<int>(std::ceil(left_))) : "");
}

void RegisterDesktopAdNetworkTypes() {
  ARENA_REGISTER_TYPE(DesktopAdNetwork);
  engine::RegisterReset([] {
    // The reporter is moved out and put back, since replacing the state would otherwise lose it.
    // Scripts, requests and the reference to the network object are cleared, so the next Get makes
    // a new one.
    DesktopAdNetwork::Reporter keep = std::move(S().reporter);
    S() = State{};
    S().reporter = std::move(keep);
  });
}
