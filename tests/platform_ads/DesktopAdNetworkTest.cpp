#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform_ads/AdsFixture.h"

using adstest::Ads;
using Report = DesktopAdNetwork::Report;

namespace {

// The network alone, its reports kept.
class Network : public Ads {
 protected:
  // The old reporter has to be read before the new one goes in. The other way round standIn would
  // hold this fixture's own lambda, and TearDown would put back a callback whose captured this is
  // about to die.
  void SetUp() override {
    Ads::SetUp();
    standIn = DesktopAdNetwork::reporter();
    DesktopAdNetwork::SetReporter([this](EADSDKType type, Report report, const std::string& message) {
      reports.push_back({type, report, message});
    });
    network = DesktopAdNetwork::Get();
  }
  void TearDown() override { DesktopAdNetwork::SetReporter(standIn); }
  DesktopAdNetwork::Reporter standIn;

  struct Seen {
    EADSDKType type;
    Report report;
    std::string message;
  };
  // Leaves out type and message so that one comparison checks both order and number: an extra
  // report fails it just as a missing one does.
  std::vector<Report> Kinds() const {
    std::vector<Report> out;
    for (const Seen& s : reports) out.push_back(s.report);
    return out;
  }
  std::vector<Seen> reports;
  DesktopAdNetwork* network = nullptr;
};

}  // namespace

TEST_F(Network, LoadsAnswerAfterTheSetTimeAsScripted) {
  struct Case {
    const char* answer;
    EADSDKType type;
    Report report;
    bool cached;
  };
  const Case cases[] = {{"fill", EADSDKType::GDTReward, Report::LoadOk, true},
                        {"fail", EADSDKType::GDTBanner, Report::LoadFail, false},
                        {"nofill", EADSDKType::GDTInter, Report::LoadFail, false}};
  std::vector<std::string> codes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    reports.clear();
    DesktopAdNetwork::ScriptLoads(c.type, {c.answer});
    network->Load(c.type, EADStyle::RewardVideo);
    engine::Time::SetTimeScale(0.0f);  // unscaled time still runs
    // No report after 0.45 s and one after 0.55 s put the load delay between the two. That is why
    // the other tests step 0.6 s when they need a load answered.
    Step(0.45f);
    EXPECT_TRUE(reports.empty());
    Step(0.1f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].report, c.report);
    EXPECT_EQ(network->HasCached(c.type), c.cached);
    // The code is the text before the first space: "20001 no ad to fill" gives "20001". A message
    // without a space would be taken whole, since substr accepts npos as a length.
    if (c.report == Report::LoadFail) codes.push_back(reports[0].message.substr(0, reports[0].message.find(' ')));
  }
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_NE(codes[0], codes[1]);  // a failure and a no-fill carry their own codes
}

TEST_F(Network, AVideoPageCoversTheGameCountsDownAndClosesOnlyAfterItsEnd) {
  network->Load(EADSDKType::CSJReward, EADStyle::RewardVideo);
  Step(0.6f);
  // Drops the LoadOk, so the lists below start with Show.
  reports.clear();
  EXPECT_FALSE(network->Show(EADSDKType::CSJFullscreen, EADStyle::FullScreenVideo));  // nothing loaded for it
  ASSERT_TRUE(network->Show(EADSDKType::CSJReward, EADStyle::RewardVideo));
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::Show}));
  engine::GameObject* page = network->page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->name(), "ad");
  EXPECT_GE(page->GetComponent<engine::Canvas>()->sortingOrder(), 1000);
  EXPECT_TRUE(page->GetComponentInChildren<engine::Image>()->raycastTarget());
  bool named = false;
  for (engine::Text* text : page->GetComponentsInChildren<engine::Text>())
    named = named || text->text().find("CSJ") != std::string::npos;
  EXPECT_TRUE(named);

  engine::Time::SetTimeScale(0.0f);
  // 2.9 s is still short of the video's end, and the 0.2 s added below pass it. With the time
  // scale at zero the countdown has to run on unscaled time.
  Step(2.9f);
  network->PressClose();  // too early: nothing happens
  EXPECT_NE(network->page(), nullptr);
  EXPECT_FALSE(network->canClose());
  Step(0.2f);
  // Complete comes from the countdown alone, and the page stays up until it is closed.
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::Show, Report::Complete}));
  ASSERT_TRUE(network->canClose());
  engine::Button* close = page->GetComponentInChildren<engine::Button>();
  ASSERT_NE(close, nullptr);
  // Goes through the page's own button instead of PressClose, which shows that the button is wired
  // to the close. From here on page is not read again, only network->page().
  close->onClick().Invoke();
  EXPECT_EQ(network->page(), nullptr);
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::Show, Report::Complete, Report::Close}));
  EXPECT_FALSE(network->HasCached(EADSDKType::CSJReward));  // the ad was used
}

TEST_F(Network, ScriptedEndingsSkipOrLeaveEarly) {
  struct Case {
    const char* ending;
    std::vector<Report> seen;
  };
  const Case cases[] = {{"skip", {Report::Show, Report::Skip}}, {"close", {Report::Show, Report::Close}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    network->Load(EADSDKType::MetaAdVideo, EADStyle::RewardVideo);
    Step(0.6f);
    reports.clear();
    DesktopAdNetwork::ScriptShows(EADSDKType::MetaAdVideo, {c.ending});
    ASSERT_TRUE(network->Show(EADSDKType::MetaAdVideo, EADStyle::RewardVideo));
    // Two frames are far less than the three seconds of a video, so the Skip or Close comes from
    // the script and not from the countdown.
    Step(2 * adstest::kFrame);
    EXPECT_EQ(Kinds(), c.seen);
    // After "close" the Close has been reported already, after "skip" it has not. The press must
    // leave no page in either case.
    network->PressClose();
    EXPECT_EQ(network->page(), nullptr);
  }
}

TEST_F(Network, ABannerIsAStripThatBlocksNothing) {
  network->Load(EADSDKType::CSJBanner, EADStyle::Banner);
  Step(0.6f);
  ASSERT_TRUE(network->Show(EADSDKType::CSJBanner, EADStyle::Banner));
  engine::GameObject* page = network->page();
  ASSERT_NE(page, nullptr);
  // A raycast target here would catch touches meant for the game beneath the strip.
  for (engine::Image* image : page->GetComponentsInChildren<engine::Image>()) EXPECT_FALSE(image->raycastTarget());
  EXPECT_EQ(page->GetComponentInChildren<engine::Button>(), nullptr);
  // The strip has no button, so it is closed by its type, and that reports Close as well.
  network->Close(EADSDKType::CSJBanner);
  EXPECT_EQ(network->page(), nullptr);
  EXPECT_EQ(reports.back().report, Report::Close);
}

TEST_F(Network, AnUnknownAnswerSettingFillsAndIsLogged) {
  engine::LogCapture log;
  Settings::Apply("ads.standin.answer=maybe");
  EXPECT_EQ(Settings::AdStandInAnswer(), "fill");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "field 'ads.standin.answer': \"maybe\" is neither \"fill\", \"fail\" nor \"nofill\"; "
                           "\"fill\" is used"));
  EXPECT_FALSE(log.Contains("kept as it was"));  // the key took the fall-back
  // No script is set for this type, so the setting decides how the load is answered.
  ASSERT_TRUE(Settings::Apply("ads.standin.answer=nofill"));
  network->Load(EADSDKType::GDTBanner, EADStyle::Banner);
  Step(0.6f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].report, Report::LoadFail);
}

TEST_F(Network, AScriptOfAnUnknownTypeOrAnswerIsLoggedAndIgnored) {
  engine::LogCapture log;
  DesktopAdNetwork::ScriptLoads(static_cast<EADSDKType>(4242), {"fail"});
  DesktopAdNetwork::ScriptLoads(EADSDKType::GDTReward, {"fial"});
  // One unknown name is enough for the warning, even behind a known one such as "watch".
  DesktopAdNetwork::ScriptShows(EADSDKType::GDTReward, {"watch", "leave"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "load script of the unknown type 4242 ignored"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "load script of GDTReward names the unknown answer \"fial\""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "show script of GDTReward names the unknown answer \"leave\""));
  // Nothing of them was kept: the load fills, the video plays to its end.
  network->Load(EADSDKType::GDTReward, EADStyle::RewardVideo);
  Step(0.6f);
  ASSERT_TRUE(network->Show(EADSDKType::GDTReward, EADStyle::RewardVideo));
  // Past the end of the video, but nothing presses close, so the list ends with Complete.
  Step(3.1f);
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::LoadOk, Report::Show, Report::Complete}));
}

TEST_F(Network, ALoadAndShowOpensAtOnceUnlessItsLoadFailsOrAPageIsUp) {
  network->ShowAtOnce(EADSDKType::KSReward, EADStyle::RewardVideo);
  ASSERT_NE(network->page(), nullptr);  // no wait for a load
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::Show}));
  EXPECT_FALSE(network->HasCached(EADSDKType::KSReward));
  // While the page is up a second one opens nothing.
  network->ShowAtOnce(EADSDKType::KSInterstitial, EADStyle::Interstitial);
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::Show}));
  // The page does not close before its video has ended, so this time has to pass before the press.
  Step(3.1f);
  network->PressClose();
  EXPECT_EQ(Kinds(), (std::vector<Report>{Report::Show, Report::Complete, Report::Close}));
  reports.clear();
  // Opening at once still consults the load script: "nofill" gives a LoadFail in place of a page,
  // and the request is recorded as a load.
  DesktopAdNetwork::ScriptLoads(EADSDKType::KSReward, {"nofill"});
  network->ShowAtOnce(EADSDKType::KSReward, EADStyle::RewardVideo);
  EXPECT_EQ(network->page(), nullptr);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].report, Report::LoadFail);
  EXPECT_EQ(reports[0].message, "20001 no ad to fill");
  EXPECT_EQ(DesktopAdNetwork::Requests().back(), "load KSReward");
}
