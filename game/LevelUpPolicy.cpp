#include "game/LevelUpPolicy.h"

#include "combat/match/MainService.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "game/UiClicker.h"
#include "interface/cards/UICardBase.h"
#include "interface/levelup/UILevelUP.h"
#include "run_model/cards/CardBase.h"
#include "run_model/run/RunData.h"

namespace {
// A click that changed nothing this many times in a row: the page is pressed
// directly, so the run never waits on a control it cannot reach.
constexpr int kMaxMisses = 3;

std::size_t UpgradesQueued() {
  MainService* services = MainService::Instance();
  return services ? services->UpgradesToProcess.size() : 0;
}

bool ViewOpen(const engine::Ref<engine::CanvasGroup>& canvas) { return canvas && canvas->alpha() > 0.0f; }

// The first upgrade card the page shows.
UICardBase* FirstUpgrade(UILevelUP& page) {
  for (auto& card : page.LevelCards)
    if (card && card->Card && card->gameObject()->activeInHierarchy()) return card.get();
  return nullptr;
}
}  // namespace

void LevelUpPolicy::Report() {
  m_InVisit = false;
  if (OnVisit) OnVisit(m_Visit);
}

bool LevelUpPolicy::Step(UiClicker& clicker) {
  UILevelUP* page = UILevelUP::Instance();
  if (!page) return false;
  if (clicker.Busy()) {
    if (!m_Clicking) return false;  // the shop's click
    clicker.Tick();
    return true;
  }
  m_Clicking = false;
  if (m_Pending != Pending::None) {
    const bool moved = page->Openings() != m_OpeningsBefore || !page->IsOpen();
    const bool done =
        m_Pending == Pending::Box ? RunData::Items.size() > m_ItemsBefore : moved || UpgradesQueued() != m_QueueBefore;
    if (done) {
      (m_Pending == Pending::Box ? m_Visit.boxesTaken : m_Visit.upgradesChosen).push_back(m_PendingName);
      m_Misses = 0;
    } else {
      ++m_Misses;
    }
    m_Pending = Pending::None;
  }
  if (page->Openings() != m_SeenOpenings) {
    if (m_InVisit) Report();
    m_SeenOpenings = page->Openings();
    m_InVisit = true;
    m_Settled = false;
    m_Misses = 0;
    m_Visit = LevelUpVisit{};
    m_Visit.wave = RunData::GameWave + 1;
  }
  if (!page->IsOpen()) {
    if (m_InVisit) Report();
    return false;
  }
  // The page's controls take their places on screen in the frame it opened:
  // the first click waits a frame.
  if (!m_Settled) {
    m_Settled = true;
    return true;
  }

  UICardBase* card = nullptr;
  if (ViewOpen(page->BoxCanvas)) {
    card = page->BoxCard.get();
    m_Pending = Pending::Box;
  } else if (ViewOpen(page->LevelCanvas)) {
    card = FirstUpgrade(*page);
    m_Pending = Pending::Upgrade;
  }
  if (!card || !card->Card) {
    m_Pending = Pending::None;
    return true;
  }
  m_PendingName = card->Card->ItemName;
  m_ItemsBefore = RunData::Items.size();
  m_QueueBefore = UpgradesQueued();
  m_OpeningsBefore = page->Openings();
  if (m_Misses < kMaxMisses && clicker.Click(card->SelectBtn.get())) {
    m_Clicking = true;
    return true;
  }
  engine::Log::Error("LevelUpPolicy: the level-up page's card cannot be clicked; choosing it directly");
  if (m_Pending == Pending::Box)
    page->SelectBoxCard(card);
  else
    page->SelectLevelCard(card);
  return true;
}
