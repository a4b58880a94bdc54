/*
 * Runs the page between waves as a loop over two queues: boxes, then level-ups, then the shop.
 * SetPageActive(true) takes the queues from MainService and calls ShowGetBoxs, which pops one box
 * and waits; SelectBoxCard or RecycleBoxCard hides that box's marker and calls it again. Once no
 * box is left, ShowLevelupPage does the same with levels and upgrade cards, and an empty queue
 * closes the page through SetPageActive(false). Markers are found by the queue's length after a
 * pop, so each pop must come before its hide.
 */
#include "interface/levelup/UILevelUP.h"

#include <string>

#include "combat/audio/AudioManager.h"
#include "combat/base/PageHooks.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "combat/match/GameManager.h"
#include "combat/match/MainService.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Sprite.h"
#include "interface/cards/RefListField.h"
#include "interface/menu/FixScreen.h"
#include "interface/shop/UIInGameShop.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/events/EventHelper.h"
#include "run_model/run/ItemService.h"
#include "run_model/run/RunData.h"
#include "run_model/text/GameText.h"

namespace {
bool IsDebug() {
  GameManager* match = GameManager::Instance();
  return match && match->IsDebug;
}

// The box's picture: the sprite itself, since a whole texture may be an atlas of many.
std::shared_ptr<engine::Sprite> BoxPicture(bool legendary) {
  const ItemService* items = ItemService::Instance();
  if (!items) return nullptr;
  const std::string& path = legendary ? items->LegendaryBoxSprite : items->BoxSprite;
  return path.empty() ? nullptr : engine::Sprite::Load(path);  // a missing one is logged by the store, once
}

void Hide(engine::Image* marker) {
  if (marker) marker->gameObject()->SetActive(false);
}
}  // namespace

UILevelUP* UILevelUP::Instance() { return SceneSingleton<UILevelUP>::Get(); }
void UILevelUP::ClearInstance() { SceneSingleton<UILevelUP>::Clear(); }

void UILevelUP::Awake() {
  if (PlayerInforPage) m_AttributesPage = PlayerInforPage->gameObject()->GetComponent<UIPlayerAttributes>();
  engine::Ref<UILevelUP> self(this);
  if (RefeshBtn)
    RefeshBtn->onClick().AddListener([self] {
      if (UILevelUP* page = self.get()) page->RefreshLevelUpCard();
    });
  // After the box card's scene-bound Sell, which pays for the box shown.
  if (SellButton)
    SellButton->onClick().AddListener([self] {
      if (UILevelUP* page = self.get()) page->RecycleBoxCard();
    });
  if (Content) Content->SetActive(false);
  FixScreen::FixScreenWithLayoutGroup(HorizontalLayoutGroup.get());
  // Even the first marker, which ShowTip copies to grow a strip, starts hidden; a marker appears
  // only when a count is reported for it.
  for (auto& tip : LevelUpTips) Hide(tip.get());
  for (auto& tip : GetBoxTips) Hide(tip.get());

  PageHooks::OpenLevelUpPage = [self] {
    if (UILevelUP* page = self.get()) page->SetPageActive(true);
  };
  PageHooks::UpdateGetBoxTip = [self](int count, bool legendary) {
    if (UILevelUP* page = self.get()) page->UpdateGetBoxTip(count, legendary);
  };
  PageHooks::UpdateLevelUpTip = [self](int count) {
    if (UILevelUP* page = self.get()) page->UpdateLevelUpTip(count);
  };
  PageHooks::LevelUpPageOwner = this;
}

void UILevelUP::OnDestroy() {
  if (PageHooks::LevelUpPageOwner == this) PageHooks::ClearLevelUpPage();
}

// ---- the marker strips ------------------------------------------------------------

engine::Image* UILevelUP::ShowTip(std::vector<engine::Ref<engine::Image>>& tips, engine::RectTransform* parent,
                                  int count, const char* strip, bool& reported) {
  // A count below 1 names no marker, and count - 1 would index before the strip.
  if (count < 1) return nullptr;
  engine::Image* first = tips.empty() ? nullptr : tips.front().get();
  if (!first) {
    if (!reported)
      engine::Log::Error(std::string("UILevelUP: ") + strip + " has no marker image; its strip shows no markers");
    reported = true;
    return nullptr;
  }
  // With 2 markers and a count of 4, two copies are added and index 3 is shown. A failed copy
  // still adds an empty entry, so the loop ends and positions keep matching counts.
  while (static_cast<int>(tips.size()) < count) {
    // Without a parent of its own the strip grows beside its first marker.
    engine::Transform* under = parent ? parent->transform() : first->transform()->parent();
    engine::GameObject* copy = engine::Instantiate(first->gameObject(), under);
    tips.emplace_back(copy ? copy->GetComponent<engine::Image>() : nullptr);
  }
  engine::Image* marker = tips[static_cast<size_t>(count - 1)].get();
  // Only this one marker is switched on; the lower ones depend on earlier calls with smaller
  // counts.
  if (marker) marker->gameObject()->SetActive(true);
  return marker;
}

void UILevelUP::UpdateGetBoxTip(int count, bool isLegendaryBox) {
  if (engine::Image* marker = ShowTip(GetBoxTips, GetBoxTipParent.get(), count, "GetBoxTips", m_ReportedNoBoxTip))
    marker->SetSprite(BoxPicture(isLegendaryBox));
}

void UILevelUP::UpdateLevelUpTip(int count) {
  ShowTip(LevelUpTips, LevelUpTipParent.get(), count, "LevelUpTips", m_ReportedNoLevelTip);
}

void UILevelUP::GetBoxTipDisable(int index) {
  // Callers pass the number of boxes still queued, which is the index of the marker for the box
  // just popped. Of 3 boxes the first pop leaves 2, so index 2 is hidden and the strip empties
  // from its end.
  if (index >= 0 && index < static_cast<int>(GetBoxTips.size())) Hide(GetBoxTips[static_cast<size_t>(index)].get());
}

void UILevelUP::LevelupTipDisable(int index) {
  if (index >= 0 && index < static_cast<int>(LevelUpTips.size())) Hide(LevelUpTips[static_cast<size_t>(index)].get());
}

// ---- canvases and the stats panel ----------------------------------------------------

void UILevelUP::SetCanvasGroupState(engine::CanvasGroup* canvas, bool open) {
  if (!canvas) return;
  // Alpha alone would leave an unseen canvas still taking clicks, so input is switched along with
  // it.
  canvas->SetAlpha(open ? 1.0f : 0.0f);
  canvas->SetInteractable(open);
  canvas->SetBlocksRaycasts(open);
}

void UILevelUP::SetAttributePagePos(bool showBox) {
  if (!PlayerInforPage) return;
  // With a box open the panel's centre sits 350 units right of its parent's centre. Otherwise its
  // right edge sits 5 units inside the parent's right edge. The position is measured from the
  // anchors to the pivot, so all three values belong together.
  const engine::Vector2 point = showBox ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{1.0f, 0.5f};
  PlayerInforPage->SetPivot(point);
  PlayerInforPage->SetAnchors(point, point);
  PlayerInforPage->SetAnchoredPosition(showBox ? engine::Vector2{350.0f, 0.0f} : engine::Vector2{-5.0f, 0.0f});
}

// ---- opening and closing ----------------------------------------------------------------

void UILevelUP::SetPageActive(bool active) {
  if (active) {
    if (Content) Content->SetActive(true);
    MainService* services = MainService::Instance();
    if (!services) engine::Log::Error("UILevelUP: no in-wave services; the page has no box and no level-up");
    // These point at the service's own queues rather than copies, so each pop here consumes the
    // pending entry itself. Without services they are null, which Length reads as empty.
    m_ItemBoxProcess = services ? &services->ConsumablesToProcess : nullptr;
    m_UpgradesProcess = services ? &services->UpgradesToProcess : nullptr;
    // This must be set before ShowGetBoxs below: with no box and no level-up that call closes the
    // page at once, and a close is ignored while m_Open is false.
    m_Open = true;
    ++m_Openings;
    if (m_AttributesPage) m_AttributesPage->ShowPage(true);
    if (TipCanvas) TipCanvas->SetAlpha(1.0f);
    SetCanvasGroupState(LevelCanvas.get(), false);
    SetCanvasGroupState(BoxCanvas.get(), true);
    SetAttributePagePos(true);
    ShowGetBoxs();
    return;
  }
  if (!m_Open) return;  // a second close would open the shop twice
  m_Open = false;
  // A reroll click that arrives after the close is thereby ignored.
  m_CanRefresh = false;
  if (Content) Content->SetActive(false);
  SetCanvasGroupState(LevelCanvas.get(), false);
  if (TipCanvas) TipCanvas->SetAlpha(ClosedTipAlpha);
  if (UIInGameShop* shop = UIInGameShop::Instance()) {
    shop->ShowShopPage();
    return;
  }
  // Without a shop the run still goes on, as when leaving one.
  engine::Log::Error("UILevelUP: no shop page in the scene; the next wave starts at once");
  RunData::GameWave += 1;
  if (GameManager* match = GameManager::Instance()) match->StartCoroutine(match->UnloadAllCacheScene());
}

// ---- boxes ---------------------------------------------------------------------------------

void UILevelUP::ShowGetBoxs() {
  while (Length(m_ItemBoxProcess) > 0) {
    const PickupType kind = m_ItemBoxProcess->front();
    m_ItemBoxProcess->pop_front();
    const ItemService* items = ItemService::Instance();
    PropCard* card = items ? items->ProcessItemBox(RunData::GameWave, kind) : nullptr;
    if (card) {
      UpdateBoxPage(card);
      return;
    }
    // Nothing left to find in this box: it is passed by rather than shown empty.
    engine::Log::Warning("UILevelUP: a box of wave " + std::to_string(RunData::GameWave + 1) +
                         " holds no item; skipped");
    GetBoxTipDisable(Length(m_ItemBoxProcess));
  }
  // The price starts afresh once per opening, when the boxes are done. RefreshLevelUpCard then
  // feeds it back into the next price, so it carries over from one level-up to the next.
  m_RerollPrice = ItemService::GetRerollPrice(RunData::GameWave, RunData::GameWave);
  SetAttributePagePos(false);
  ShowLevelupPage();
  if (!m_Open) return;  // nothing to choose: the page has closed into the shop
  SetCanvasGroupState(BoxCanvas.get(), false);
  SetCanvasGroupState(LevelCanvas.get(), true);
}

// The card must not be null: its price is read without a test, and ShowGetBoxs calls this only
// with a card it has found.
void UILevelUP::UpdateBoxPage(PropCard* card) {
  if (BoxCard) {
    engine::Ref<UILevelUP> self(this);
    BoxCard->InitCardInfor(
        card,
        [self](UICardBase* picked) {
          if (UILevelUP* page = self.get()) page->SelectBoxCard(picked);
        },
        true);
  }
  if (SellText)
    SellText->SetText(GameText::SafeFormat(
        GameText::CardRecycle(),
        {std::to_string(ItemService::GetRecyclingValue(RunData::GameWave + 1, card->CardPrice()))}, "CardRecycle"));
  // A debug run takes the box at once, which leads back through SelectBoxCard into ShowGetBoxs and
  // so works through the queue without a click.
  if (IsDebug()) SelectBoxCard(BoxCard.get());
}

void UILevelUP::SelectBoxCard(UICardBase* uicard) {
  if (!uicard || !uicard->Card) return;
  RunData::AddItem(uicard->Card);
  GetBoxTipDisable(Length(m_ItemBoxProcess));
  // The item is already in the run's data here, so listeners that recompute stats can count it.
  EventHelper::DispatchUpdateStats();
  ShowGetBoxs();
}

void UILevelUP::RecycleBoxCard() {
  // On a closed page the call must not reach ShowGetBoxs, which would go on popping entries. No
  // gold is added here, only the marker and the queue move on.
  if (!m_Open) return;
  GetBoxTipDisable(Length(m_ItemBoxProcess));
  ShowGetBoxs();
}

// ---- level-ups ------------------------------------------------------------------------------

void UILevelUP::ShowLevelupPage() {
  if (Length(m_UpgradesProcess) == 0) {
    SetPageActive(false);
    return;
  }
  const int level = m_UpgradesProcess->front();
  m_UpgradesProcess->pop_front();
  UpdateLevelUpPage(UpdateUpgradeOptions(level));
}

std::array<LevelUpCard*, UILevelUP::CardCount> UILevelUP::UpdateUpgradeOptions(int level) {
  // The last offer is passed in and then replaced by the new one, for a reroll as well as for the
  // next level-up. Without the service every slot is null, and UpdateLevelUpPage then skips the
  // level-up.
  if (const ItemService* items = ItemService::Instance())
    m_OldUpgrades = items->GetUpgrades(level, m_OldUpgrades);
  else
    m_OldUpgrades = {};
  return m_OldUpgrades;
}

void UILevelUP::UpdateLevelUpPage(const std::array<LevelUpCard*, CardCount>& cards) {
  if (RefreshCoinsTxt)
    RefreshCoinsTxt->SetText(
        GameText::SafeFormat(GameText::CoinRefresh(), {std::to_string(m_RerollPrice)}, "CoinRefresh"));
  // Equality is enough: 10 gold against a price of 10 allows the reroll. RefreshLevelUpCard goes
  // by this flag, so it is worked out anew whenever cards are shown.
  m_CanRefresh = RunData::Gold >= m_RerollPrice;
  if (RefreshCoinsTxt) RefreshCoinsTxt->SetColor(m_CanRefresh ? engine::Color::white() : engine::Color::red());
  engine::Ref<UILevelUP> self(this);
  std::vector<UICardBase*> shown;
  for (size_t i = 0; i < CardCount; ++i) {
    UICardBase* widget = LevelCards[i].get();
    if (!widget) continue;
    if (!cards[i]) {
      // No upgrade exists for this slot: an empty card is not offered.
      widget->gameObject()->SetActive(false);
      // SelectLevelCard ignores a widget without a card, so a card from an earlier offer cannot be
      // picked from this slot.
      widget->Card = nullptr;
      continue;
    }
    widget->InitCardInfor(
        cards[i],
        [self](UICardBase* picked) {
          if (UILevelUP* page = self.get()) page->SelectLevelCard(picked);
        },
        true);
    shown.push_back(widget);
  }
  if (shown.empty()) {
    // Nothing to choose from: the page would wait on nothing.
    engine::Log::Warning("UILevelUP: no upgrade to offer for a level-up; skipped");
    // The level has already been popped, so its marker goes and the next one is tried. The calls
    // nest, but each round takes one entry, and an empty queue closes the page.
    LevelupTipDisable(Length(m_UpgradesProcess));
    ShowLevelupPage();
    return;
  }
  // A debug run draws from the filled widgets rather than from LevelCards, so it cannot land on an
  // empty slot.
  if (IsDebug()) SelectLevelCard(shown[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shown.size())))]);
}

void UILevelUP::SelectLevelCard(UICardBase* uicard) {
  if (!uicard || !uicard->Card) return;
  // This has to come before ShowLevelupPage, whose pop shortens the queue and would make its
  // length name the next level's marker.
  LevelupTipDisable(Length(m_UpgradesProcess));
  uicard->Card->EquipThis();
  EventHelper::DispatchUpdateStats();
  ShowLevelupPage();
}

void UILevelUP::RefreshLevelUpCard() {
  if (!m_CanRefresh) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBuyOnShot(1);
  RunData::RemoveGold(m_RerollPrice);
  // The old price is paid first, since the new one is derived from it. The update below then shows
  // the next reroll's price and tests the remaining gold against it.
  m_RerollPrice = ItemService::GetRerollPrice(RunData::GameWave, m_RerollPrice);
  UpdateLevelUpPage(UpdateUpgradeOptions(RunData::CurrentLevel));
}

void RegisterUILevelUPTypes() {
  ARENA_REGISTER_TYPE(UILevelUP, ARENA_FIELD(Content), ARENA_FIELD(BoxCanvas), ARENA_FIELD(LevelCanvas),
                      ARENA_FIELD(BoxCard), ARENA_FIELD(SellText), ARENA_FIELD(SellButton),
                      RegisterRefList(b, "LevelCards", &Self::LevelCards), ARENA_FIELD(RefeshBtn),
                      ARENA_FIELD(RefreshCoinsTxt), ARENA_FIELD(TipCanvas), ARENA_FIELD(LevelUpTipParent),
                      RegisterRefList(b, "LevelUpTips", &Self::LevelUpTips), ARENA_FIELD(GetBoxTipParent),
                      RegisterRefList(b, "GetBoxTips", &Self::GetBoxTips), ARENA_FIELD(HorizontalLayoutGroup),
                      ARENA_FIELD(PlayerInforPage), ARENA_METHOD(RecycleBoxCard), ARENA_METHOD(RefreshLevelUpCard));
  SceneCaches::Register("UILevelUP", &UILevelUP::ClearInstance);
}
