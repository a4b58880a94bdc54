/*
 * Opens the real set-up page from its prefab over a small catalogue and drives it by taps at the
 * controls' screen positions. A choice of character, weapon or difficulty goes through the page
 * into the static RunData, and the tests compare that record with one built by hand from the same
 * cards. Locks, records and ad progress come from the preferences, so they are written before
 * Open, as are changes to the catalogue. Open returns once the page reports that it is ready, and
 * the start button then leads to a recorded scene load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/match/GameManager.h"
#include "combat/weapons/WeaponBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"
#include "engine/io/RuntimeFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "interface/setup/UIChoicePage.h"
#include "platform/config/ClientStaticConfig.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/content/GameData.h"
#include "run_model/data/AssetDatabase.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/RunData.h"
#include "run_model/stats/ExtensionsStatic.h"
#include "support/Fixtures.h"
#include "support/RecordedAnalytics.h"
#include "support/StandInAds.h"
#include "tests/engine/ui/EventTestSupport.h"

namespace {
using namespace engine;

// The shipped set-up page over a small catalogue: three characters (the
// last locked, its first weapon locked too) and four difficulties.
std::shared_ptr<Template> ShippedPage() {
  // Reads the page's data file itself, so these tests also cover the references wired up in it.
  std::ifstream in(FindRuntimeFolder("ARENA_DATA_DIR", "data") / "Prefabs/UI/SelectPage.json");
  return Template::FromJson(nlohmann::json::parse(in), "Prefabs/UI/SelectPage");
}

// Null both for an unknown id and for a card of another type. The failure is noted with the id,
// but the test carries on with the null.
template <class T>
T* Card(const char* id) {
  auto* card = dynamic_cast<T*>(AssetDatabase::Find(id));
  EXPECT_NE(card, nullptr) << id;
  return card;
}

// A copy of the integer effects; entries of other types are left out. Being a copy, it stays valid
// when RunData is reset afterwards.
std::map<std::string, int> IntEntries() {
  std::map<std::string, int> out;
  for (const std::string& key : RunData::Effects.Keys())
    if (const int* v = std::get_if<int>(RunData::Effects.Find(key))) out[key] = *v;
  return out;
}

class SetupPage : public ::testing::Test {
 protected:
  void SetUp() override {
    analytics = StartRecordedAnalytics();
    Resources::SetRoot(TestFixtureDir() + "/setup");
    ASSERT_TRUE(Localization::LoadFile(TestFixtureDir() + "/setup/Texts.tsv"));
    Localization::SetCurrentLanguage("en");
    // A fixed seed makes the random choices repeat from run to run, which the flourish count at
    // the end relies on.
    Random::InitState(11);
    // The number of ads that unlocks a character, seen as the 3 in "2/3".
    ClientStaticConfig::Instance.CharacterADNumber = 3;
    ASSERT_NE(GameData::Instance(), nullptr);
  }

  // Makes the page (inactive until `edit` has had its say) and steps until its set-up ran.
  void Open(const std::function<void(UIChoicePage&)>& edit = {}) {
    const auto tmpl = ShippedPage();
    ASSERT_TRUE(tmpl);
    GameObject* holder = GameObject::Create("Holder", ui.canvas->transform());
    // Stretched over the whole canvas: the anchors span it from corner to corner and the size adds
    // nothing.
    auto* whole = holder->AddComponent<RectTransform>();
    whole->SetAnchorMin({0, 0});
    whole->SetAnchorMax({1, 1});
    whole->SetSizeDelta({0, 0});
    // Inactive before the page is made under it, so the page does not wake until edit has changed
    // its fields.
    holder->SetActive(false);
    GameObject* root = Instantiate(tmpl->root(), holder->transform());
    page = root->GetComponent<UIChoicePage>();
    ASSERT_NE(page, nullptr);
    if (edit) edit(*page);
    holder->SetActive(true);
    // Set-up takes more than one call, so frames pass until it is done. Eight are the limit, and a
    // page that is not ready by then fails instead of looping forever.
    for (int i = 0; i < 8 && !page->Ready(); ++i) ui.Frame();
    ASSERT_TRUE(page->Ready());
  }

  // Taps the middle of the control on the screen, so anything covering it would take the touch. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void Click(const Component* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->gameObject()->activeInHierarchy()) << control->gameObject()->name();
    // Brings the layout up to date first; the rectangle read below could otherwise be from before
    // the last change.
    Canvas::UpdateCanvases();
    const auto* rect = control->gameObject()->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    ui.Tap(0, rect->screenRect().center());
  }
  void ClickCharacter(size_t i) { Click(page->CharacterItems().at(i).get()); }
  // Opens the drop-down and clicks its option.
  void ChooseDifficulty(int option) {
    // The list has to be open before its content is read. Its children stand in option order, so
    // option is the child's index.
    Click(page->DifficultDropdown.get());
    ASSERT_TRUE(page->DifficultDropdown->IsExpanded());
    Transform* content = page->DifficultDropdown->listContent()->transform();
    Click(content->GetChild(option));
  }
  bool StartOn() { return page->StartButton->IsInteractable(); }
  // The starting item the fixture's characters bring.
  static int Charms() {
    int n = 0;
    // A null entry counts as 0 instead of being read.
    for (CardBase* item : RunData::Items) n += item && item->ItemName == "Prop_Charm";
    return n;
  }
  int ActiveWeaponTiles() {
    int n = 0;
    // Spare tiles are hidden, not removed, so the size of the list does not tell how many are
    // shown.
    for (auto& tile : page->m_WeaponItems) n += tile && tile->gameObject()->activeSelf();
    return n;
  }
  // A fresh record with exactly these cards, each applied once.
  static std::map<std::string, int> Expected(CharacterCard* c, WeaponCard* w, DifficultyCard* d) {
    // Wipes the live record and builds it anew, so a caller must copy what the page produced
    // before calling this.
    RunData::Reset(false);
    RunData::AddCharacter(c);
    RunData::AddWeapon(w, true);
    RunData::SetDifficulty(d);
    return IntEntries();
  }

  uitest::Page ui;
  RecordingAnalytics* analytics = nullptr;
  UIChoicePage* page = nullptr;
};

TEST_F(SetupPage, ItChoosesTheFirstCharacterItsFirstWeaponAndTheFirstDifficulty) {
  Open();
  EXPECT_EQ(page->CharacterItems().size(), 3u);
  EXPECT_EQ(RunData::CurrentCharacter, Card<CharacterCard>("char_wren"));
  EXPECT_EQ(RunData::StartingWeapon, Card<WeaponCard>("weapon_flint"));
  EXPECT_EQ(RunData::Difficulty, Card<DifficultyCard>("peril_0"));
  EXPECT_EQ(page->CharacterName->text(), "Wren");
  EXPECT_EQ(page->RecordText->text(), "None yet");
  EXPECT_EQ(page->DifficultDropdown->value(), 0);
  EXPECT_EQ(page->DifficultDropdown->captionText()->text(), "Danger 1");
  // Both of the first character's starting weapons have a tile.
  EXPECT_EQ(ActiveWeaponTiles(), 2);
  EXPECT_TRUE(StartOn());
  EXPECT_FALSE(page->CharacterRewardADBtn->gameObject()->activeSelf());
  // Tiles fade in one after another.
  EXPECT_LT(page->CharacterItems()[2]->CanvasGroup->alpha(), 1.0f);
  // Enough frames for the last of the staggered fades to finish.
  for (int i = 0; i < 30; ++i) ui.Frame();
  EXPECT_FLOAT_EQ(page->CharacterItems()[2]->CanvasGroup->alpha(), 1.0f);
  // The preview stands in the world and shows the look.
  ShowPlayer* preview = page->Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->transform()->position(), (Vector3{0, 7, 10}));
  ASSERT_EQ(preview->m_AppeareanceSprites.count("Head"), 1u);
  EXPECT_EQ(preview->m_AppeareanceSprites.at("Body")->sortingOrder(), 1);
  // Of two pieces for one slot the first listed wins.
  RunData::AppearanceData = {Card<AppearanceData>("look_head"), Card<AppearanceData>("look_head_b")};
  preview->ShowAppeareance();
  EXPECT_EQ(preview->m_AppeareanceSprites.at("Head")->sortingOrder(), 3);
  // The starting weapon is a gun, so the ranged model is shown and the melee one hidden.
  EXPECT_TRUE(preview->m_RangedWeapon->gameObject()->activeSelf());
  EXPECT_FALSE(preview->m_MeleeWeapon->gameObject()->activeSelf());
}

TEST_F(SetupPage, TheBestDifficultyWonPicksTheRecordAndTheNextOption) {
  struct Case {
    int stored;
    const char* record;
    int option;
    bool logged;
  };
  // The record shows the stored level plus one and the drop-down goes to the difficulty after it,
  // at most the last: 1 gives "Danger 2" and option 2, 3 stays on option 3. Values outside -1 to 3
  // are pulled to the nearer end and logged, so 9 reads as 3 and -7 as -1.
  for (const Case& c : {Case{-1, "None yet", 0, false}, Case{1, "Danger 2", 2, false}, Case{2, "Danger 3", 3, false},
                        Case{3, "Danger 4", 3, false}, Case{9, "Danger 4", 3, true}, Case{-7, "None yet", 0, true}}) {
    PlayerPrefs::SetInt("Char_Wren_Level", c.stored);
    // Despite the key's name, 1 marks a difficulty as unlocked.
    for (int level = 1; level < 4; ++level) PlayerPrefs::SetInt("Peril_" + std::to_string(level) + "_LOCK", 1);
    // Made anew for each case before the page opens, so it holds only this case's lines.
    LogCapture log;
    Open();
    EXPECT_EQ(page->RecordText->text(), c.record) << c.stored;
    EXPECT_EQ(page->DifficultDropdown->value(), c.option) << c.stored;
    EXPECT_EQ(RunData::Difficulty, GameData::Instance()->AllDifficulty[static_cast<size_t>(c.option)]) << c.stored;
    EXPECT_EQ(log.Contains("Char_Wren_Level"), c.logged) << c.stored;
    // The name takes the record's tier colour at once, the record fades into it.
    const Color colour = GameData::Instance()->GetLevelTextColor(std::clamp(c.stored, -1, 3), 1.0f);
    EXPECT_EQ(page->CharacterName->color(), colour) << c.stored;
    for (int i = 0; i < 40; ++i) ui.Frame();
    EXPECT_EQ(page->RecordText->color(), colour) << c.stored;
    // The parent is the holder made by Open. It goes with the page, and the frame after lets the
    // removal finish before the next page opens.
    Destroy(page->transform()->parent()->gameObject());
    ui.Frame();
  }
}

TEST_F(SetupPage, ChangingCharacterKeepsTheChosenDifficultyAppliedOnce) {
  // Both with best difficulty 1 won: the drop-down stays on option 2 across the change.
  PlayerPrefs::SetInt("Char_Wren_Level", 1);
  // The same record for both characters, so the change itself gives no reason to move the
  // drop-down.
  PlayerPrefs::SetInt("Char_Marrow_Level", 1);
  PlayerPrefs::SetInt("Peril_2_LOCK", 1);
  PlayerPrefs::SetInt("Peril_3_LOCK", 1);
  Open();
  ASSERT_EQ(RunData::Difficulty, Card<DifficultyCard>("peril_2"));
  ClickCharacter(1);
  ASSERT_EQ(page->DifficultDropdown->value(), 2);
  // Both copies are taken before Expected resets the record. An effect applied twice, or not taken
  // back, would show as a different number.
  const auto seen = IntEntries();
  const auto weapons = RunData::Weapons;
  // This leaves the record holding the same three cards the page had chosen, so the clicks below
  // go on from a matching state.
  EXPECT_EQ(seen, Expected(Card<CharacterCard>("char_marrow"), Card<WeaponCard>("weapon_pike"),
                           Card<DifficultyCard>("peril_2")));
  EXPECT_EQ(weapons, std::vector<WeaponCard*>{Card<WeaponCard>("weapon_pike")});

  // Back to the first character, then a different difficulty: still once each.
  ClickCharacter(0);
  ChooseDifficulty(3);
  EXPECT_EQ(RunData::Difficulty, Card<DifficultyCard>("peril_3"));
  const auto after = IntEntries();
  EXPECT_EQ(after, Expected(Card<CharacterCard>("char_wren"), Card<WeaponCard>("weapon_flint"),
                            Card<DifficultyCard>("peril_3")));
}

TEST_F(SetupPage, WeaponTilesAreReusedAndAClickChangesTheStartingWeapon) {
  Open();
  ASSERT_EQ(page->m_WeaponItems.size(), 2u);
  // Only usable weapons get tiles, so none shows the template's lock mark.
  for (const auto& tile : page->m_WeaponItems) {
    ASSERT_NE(tile->LockSprite.get(), nullptr);
    EXPECT_FALSE(tile->LockSprite->activeSelf());
  }
  // The second tile replaces the starting weapon; the list of weapons must still hold just one.
  Click(page->m_WeaponItems[1].get());
  EXPECT_EQ(RunData::StartingWeapon, Card<WeaponCard>("weapon_pike"));
  EXPECT_EQ(RunData::Weapons, std::vector<WeaponCard*>{Card<WeaponCard>("weapon_pike")});
  // The description now belongs to the weapon, which is why its class shows up in the text below.
  EXPECT_EQ(page->m_CurrentStats, StatsType::Weapon);
  EXPECT_NE(page->StatsText().find("<color=#FBB20A>Blade</color>"), std::string::npos) << page->StatsText();
  EXPECT_TRUE(page->Preview()->m_MeleeWeapon->gameObject()->activeSelf());
  EXPECT_FALSE(page->Preview()->m_RangedWeapon->gameObject()->activeSelf());

  // One starting weapon: one tile shown, the second kept hidden for later.
  ClickCharacter(1);
  // The list keeps its size while only one tile is active.
  EXPECT_EQ(page->m_WeaponItems.size(), 2u);
  EXPECT_EQ(ActiveWeaponTiles(), 1);
  EXPECT_EQ(RunData::StartingWeapon, Card<WeaponCard>("weapon_pike"));
}

TEST_F(SetupPage, TheDescriptionIsTypedInOverASecondWithItsTagsWhole) {
  Open();
  Click(page->m_WeaponItems[0].get());
  // The complete text is known at once; InforText catches up with it over the following frames.
  const std::string full = page->StatsText();
  ASSERT_NE(full.find("<color=#FBB20A>Gun</color>,<color=#FBB20A>Precise</color>\r\n"), std::string::npos) << full;
  for (int i = 0; i < 20; ++i) {
    ui.Frame();
    const std::string& shown = page->InforText->text();
    // A tag is never cut, and every colour opened is closed.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '<'), std::count(shown.begin(), shown.end(), '>')) << shown;
    size_t opened = 0, closed = 0;
    for (size_t at = shown.find("<color="); at != std::string::npos; at = shown.find("<color=", at + 1)) ++opened;
    for (size_t at = shown.find("</color>"); at != std::string::npos; at = shown.find("</color>", at + 1)) ++closed;
    // Holds for a half-typed text too, so a colour that is still being typed already has its
    // closing tag.
    EXPECT_EQ(opened, closed) << shown;
  }
  // After 20 frames the text is still incomplete, and 60 more finish it.
  EXPECT_LT(page->InforText->text().size(), full.size());
  for (int i = 0; i < 60; ++i) ui.Frame();
  EXPECT_EQ(page->InforText->text(), full);
  ChooseDifficulty(1);
  // Choosing a difficulty replaces the weapon's description with the effects of that difficulty.
  EXPECT_EQ(page->StatsText(), "Tough foes\r\nMore foes");
}

TEST_F(SetupPage, ALockedDifficultyShowsItsMarkAndKeepsStartOff) {
  // Unlocks option 1 only. Option 0 needs no key, and 2 stays locked.
  PlayerPrefs::SetInt("Peril_1_LOCK", 1);
  Open();
  ChooseDifficulty(2);
  EXPECT_EQ(page->DifficultLock->alpha(), 1.0f);
  EXPECT_FALSE(StartOn());
  // Going back to an unlocked one must clear both the mark and the block on starting.
  ChooseDifficulty(1);
  EXPECT_EQ(page->DifficultLock->alpha(), 0.0f);
  EXPECT_TRUE(StartOn());
}

TEST_F(SetupPage, ADifficultyValuePastTheListTakesTheLastWithALogLine) {
  Open();
  LogCapture log;
  // Called directly because the drop-down has no such row. With four difficulties 9 becomes index
  // 3, and GameDifficulty takes the corrected index.
  page->SelectDifficult(9);
  EXPECT_EQ(RunData::Difficulty, Card<DifficultyCard>("peril_3"));
  EXPECT_EQ(GameManager::GameDifficulty, 3);
  EXPECT_TRUE(log.Contains("past AllDifficulty"));
  // The previous difficulty was taken back: only the last one's effects stay.
  const auto seen = IntEntries();
  EXPECT_EQ(seen, Expected(Card<CharacterCard>("char_wren"), Card<WeaponCard>("weapon_flint"),
                           Card<DifficultyCard>("peril_3")));
}

TEST_F(SetupPage, ALockedCharacterUnlocksWithItsThirdAd) {
  adtest::UseStandInRewards();
  // Two of the three ads are already watched, so one more unlocks the character.
  PlayerPrefs::SetInt("Char_VesperTodayADPro", 2);
  Open();
  ClickCharacter(2);
  // Its first weapon is locked: that tile is hidden and the next weapon chosen.
  EXPECT_EQ(RunData::StartingWeapon, Card<WeaponCard>("weapon_flint"));
  EXPECT_FALSE(page->m_WeaponItems[0]->gameObject()->activeSelf());
  ASSERT_TRUE(page->CharacterRewardADBtn->gameObject()->activeSelf());
  EXPECT_EQ(page->LockProgressTxt->text(), "2/3");
  EXPECT_FALSE(StartOn());
  // Each change works out anew whether starting is allowed. An unlocked difficulty must not switch
  // the button on while the character is still locked.
  ChooseDifficulty(0);
  ChooseDifficulty(1);
  ChooseDifficulty(0);
  EXPECT_FALSE(StartOn());
  // Checked as active before the ad, so finding it inactive afterwards proves a change.
  GameObject* lockMark = page->CharacterItems()[2]->LockSprite.get();
  ASSERT_TRUE(lockMark->activeSelf());

  Click(page->CharacterRewardADBtn.get());
  adtest::WatchAd();
  // The ad raises the progress from 2 to 3. That reaches the count, so the unlock is stored and
  // the button, the mark and the start follow without another click.
  EXPECT_EQ(Card<CharacterCard>("char_vesper")->GetADPro(), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Char_Vesper_LOCK", 0), 1);
  EXPECT_FALSE(page->CharacterRewardADBtn->gameObject()->activeSelf());
  EXPECT_FALSE(lockMark->activeSelf());
  EXPECT_TRUE(StartOn());
  // Held in one variable so that both ends of the search belong to the same list.
  const auto events = analytics->events();
  EXPECT_NE(std::find(events.begin(), events.end(), "RewardAD_Buy_Character"), events.end());
}

TEST_F(SetupPage, AProgressAlreadyAtTheCountMakesTheCharacterUsable) {
  // More than the 3 needed: the check must not wait for an exact match, and no further ad is asked
  // for.
  PlayerPrefs::SetInt("Char_VesperTodayADPro", 5);
  Open();
  ClickCharacter(2);
  EXPECT_FALSE(page->CharacterRewardADBtn->gameObject()->activeSelf());
  EXPECT_TRUE(StartOn());
}

TEST_F(SetupPage, ALanguageChangeRelabelsTheOptionsAndTheCaption) {
  for (int level = 1; level < 4; ++level) PlayerPrefs::SetInt("Peril_" + std::to_string(level) + "_LOCK", 1);
  Open();
  ChooseDifficulty(3);
  ASSERT_TRUE(Localization::SetCurrentLanguage("fr"));
  // Sent after the language has been set, so the page reads the new texts when it relabels itself.
  EventHelper::DispatchChangeLanguage();
  EXPECT_EQ(page->DifficultDropdown->captionText()->text(), "Peril 4");
  EXPECT_EQ(page->DifficultDropdown->options()[0].text, "Peril 1");
  // Relabelling must not move the choice back to the first option or apply another difficulty.
  EXPECT_EQ(page->DifficultDropdown->value(), 3);
  EXPECT_EQ(page->CharacterName->text(), "Roitelet");
  EXPECT_EQ(page->RecordText->text(), "Rien");
  EXPECT_EQ(RunData::Difficulty, Card<DifficultyCard>("peril_3"));
}

TEST_F(SetupPage, StartAddsTheStartingItemsOnceAndLoadsTheGameScene) {
  int built = 0;
  SceneManager::SetBuildList({{"GameLevel", [&built] { ++built; }}});
  Open();
  Click(page->StartButton.get());
  // The load waits for a frame after the click.
  ui.Frame();
  ASSERT_EQ(built, 1);
  // The page has gone with the menu; the record is complete.
  EXPECT_EQ(RunData::CurrentCharacter, Card<CharacterCard>("char_wren"));
  // The character's starting item is added at the start and not once for every choice made on the
  // page.
  EXPECT_EQ(Charms(), 1);
}

TEST_F(SetupPage, AStartPressedTwiceInOneFrameActsOnce) {
  int built = 0;
  SceneManager::SetBuildList({{"GameLevel", [&built] { ++built; }}});
  Open();
  // Invoked twice with no frame between, so the second call arrives before the scene has changed.
  // A second pass would add another charm or load the scene again.
  page->StartButton->onClick().Invoke();
  EXPECT_FALSE(StartOn());
  EXPECT_TRUE(page->LoadPage->activeSelf());
  page->StartButton->onClick().Invoke();
  EXPECT_EQ(Charms(), 1);
  ui.Frame();
  EXPECT_EQ(built, 1);
}

TEST_F(SetupPage, WithNoDifficultiesThereAreNoOptionsAndStartStaysOff) {
  // Emptied before the page opens, since the options are made during its set-up.
  GameData::Instance()->AllDifficulty.clear();
  LogCapture log;
  Open();
  EXPECT_TRUE(page->DifficultDropdown->options().empty());
  EXPECT_FALSE(StartOn());
  EXPECT_TRUE(log.Contains("AllDifficulty is empty"));
}

TEST_F(SetupPage, WithoutTileOrPreviewTemplatesItLogsAndStillStartsARun) {
  int built = 0;
  SceneManager::SetBuildList({{"GameLevel", [&built] { ++built; }}});
  LogCapture log;
  // Runs while the page is still inactive, so set-up finds these fields already null.
  Open([](UIChoicePage& p) {
    p.CharacterItemTemplate = nullptr;
    p.WeaponItemTemplate = nullptr;
    p.ShowPlayer = nullptr;
  });
  // The choices are made from the cards, so they stand even without tiles to click.
  EXPECT_EQ(RunData::CurrentCharacter, Card<CharacterCard>("char_wren"));
  EXPECT_EQ(RunData::StartingWeapon, Card<WeaponCard>("weapon_flint"));
  for (const char* field : {"CharacterItemTemplate", "WeaponItemTemplate", "ShowPlayer"})
    EXPECT_TRUE(log.Contains(field)) << field;
  Click(page->StartButton.get());
  ui.Frame();
  EXPECT_EQ(built, 1);
}

TEST_F(SetupPage, TheFlourishPlaysInAboutThreeOfTenChoicesAndASweepNeverMoves) {
  Open();
  ShowPlayer* preview = page->Preview();
  for (int i = 0; i < 200; ++i) preview->AddWeapon(Card<WeaponCard>("weapon_flint"));
  // At a chance of 0.3, 200 choices give 60 on average with a spread of about 6.5, so the bounds
  // lie three spreads to either side.
  EXPECT_GT(preview->FlourishesPlayed(), 40);
  EXPECT_LT(preview->FlourishesPlayed(), 80);
  WeaponBase* melee = preview->m_MeleeWeapon.get();
  for (int i = 0; i < 40; ++i) {
    // If a sweep could flourish at the same chance, 40 choices would all miss it with odds of 0.7
    // to the 40th power, less than one in a million.
    preview->AddWeapon(Card<WeaponCard>("weapon_maul"));
    ui.Frame();
    EXPECT_EQ(melee->transform()->localPosition(), (Vector3{0, 0, 0}));
  }
}

}  // namespace
