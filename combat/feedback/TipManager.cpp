/*
 * Shows floating texts for damage, dodges, health, harvest, level-ups and stat gains. ShowTip,
 * ShowDamage and OnStatAdded pick a slot, either a single text or a pooled copy, fill it in and
 * hand it to Animate, which lays out all its tweens at once. When the last shrink ends, Hidden
 * frees the slot and lowers the count that those three methods hold against MAX_TEXTS. Zero scale
 * means hidden throughout: Start sets it on the templates, and TakeFromPool asks for it before
 * reusing a copy.
 */
#include "combat/feedback/TipManager.h"

#include <nlohmann/json.hpp>

#include "combat/audio/AudioManager.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/base/SceneCaches.h"
#include "combat/base/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "run_model/events/EventHelper.h"

namespace {
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kCritYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr float kRise = 60.0f;
constexpr float kShowTime = 0.3f;
constexpr float kPopupDelay = 0.6f;
constexpr float kShakeTime = 0.5f;
constexpr float kShrinkTime = 0.8f;

// Indexed by Kind in the Ready methods, so the order here has to follow that enum.
const char* const kKindNames[] = {"DamageText", "DodgeText", "HealthText",        "Promote",
                                  "LevelUp",    "Coin",      "DamageGoldKillIcon"};

bool IsFree(const engine::Text* text) { return text && text->transform()->localScale() == engine::Vector3{0, 0, 0}; }

void QueueSound(const TipManager::Clip& clip, float volume_mod) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play2D(clip, volume_mod, 0.2f, true);
}
}  // namespace

TipManager* TipManager::Instance() { return SceneSingleton<TipManager>::Get(); }
void TipManager::SetInstance(TipManager* value) { SceneSingleton<TipManager>::Set(value); }
void TipManager::ClearInstance() { SceneSingleton<TipManager>::Clear(); }

void TipManager::Start() {
  m_Player = CurrentPlayer::Get();
  // Scaling the templates to zero hides them and lets their copies start hidden, ready to grow in
  // Animate.
  for (engine::Text* t :
       {DodgeText.get(), LevelUp.get(), Coin.get(), DamageText.get(), HealthText.get(), Promote.get()})
    if (t) t->transform()->SetLocalScale({0, 0, 0});
  m_LevelUpSlot.text = LevelUp;
  m_CoinSlot.text = Coin;
  EventHelper::onPlayerLevelUp.Add(this, &TipManager::OnPlayerLevelUp);
  EventHelper::onStatUpdated.Add(this, &TipManager::OnStatAdded);
  m_Subscribed = true;
}

void TipManager::OnDestroy() {
  // Without a completed Start there is nothing to remove.
  if (!m_Subscribed) return;
  EventHelper::onPlayerLevelUp.Remove(this, &TipManager::OnPlayerLevelUp);
  EventHelper::onStatUpdated.Remove(this, &TipManager::OnStatAdded);
}

bool TipManager::Ready(const engine::Ref<engine::Text>& templ, Kind kind) {
  if (templ) return true;
  // Each kind has its own flag, so one absent template does not silence the report about another.
  if (!m_LoggedMissing[kind]) {
    m_LoggedMissing[kind] = true;
    engine::Log::Error(std::string("TipManager '") + name() + "': no " + kKindNames[kind] +
                       " text; those tips show nothing");
  }
  return false;
}

bool TipManager::Ready(const engine::Ref<engine::Image>& templ, Kind kind) {
  if (templ) return true;
  if (!m_LoggedMissing[kind]) {
    m_LoggedMissing[kind] = true;
    engine::Log::Error(std::string("TipManager '") + name() + "': no " + kKindNames[kind] +
                       " image; gold kills carry no icon");
  }
  return false;
}

// Looks at one slot only, the one under the cursor, and does not search the rest. If slot 2 of 3
// is still showing, a fourth copy is added and returned while the cursor stays at 2, to try that
// slot again next time. Returns null when no copy can be made.
TipManager::Slot* TipManager::TakeFromPool(std::vector<std::shared_ptr<Slot>>& pool, int& cursor, engine::Text* templ,
                                           bool withImage) {
  if (cursor >= static_cast<int>(pool.size())) cursor = 0;
  if (!pool.empty()) {
    Slot& at = *pool[cursor];
    if (at.text && !at.live && IsFree(at.text.get())) {
      ++cursor;
      return &at;
    }
  }
  engine::Text* copy = engine::Instantiate(templ, transform());
  if (!copy) return nullptr;
  // Held by shared_ptr so that the slot keeps its address when the pool vector grows; the pending
  // tween callback still points to it.
  auto slot = std::make_shared<Slot>();
  slot->text = copy;
  if (withImage) slot->image = copy->gameObject()->GetComponentInChildren<engine::Image>(true);
  pool.push_back(std::move(slot));
  return pool.back().get();
}

void TipManager::Begin(Slot& slot) {
  if (slot.live) {
    // A single text taken over mid-animation: its last request ends here.
    engine::Tweens::Kill(static_cast<const engine::Object*>(slot.text->transform()));
    // The killed tween will not reach Hidden, so its share of the count is given back here; a
    // takeover thus leaves the total unchanged.
    --m_CurrentNumberOfTexts;
  }
  slot.live = true;
  // A callback from an earlier request carries the older number, by which Hidden knows to ignore
  // it.
  ++slot.serial;
  ++m_CurrentNumberOfTexts;
  ++m_TextsShown;
}

void TipManager::Animate(Slot& slot, engine::Vector3 from, engine::Vector3 to, float delay, bool canvasVariant,
                         bool withIcon) {
  Begin(slot);
  engine::Transform& t = *slot.text->transform();
  t.SetPosition(from);
  // The whole show and hide is laid out now, each step waiting for the last:
  // later frames only step it, and take no memory.
  const float shake = delay + kShowTime;
  // With no delay the text grows and moves from 0 to 0.3, shakes from 0.3 to 0.8 and shrinks from
  // 0.8 to 1.6. The shake waits for the move because both change the position.
  const float shrink = shake + kShakeTime;
  engine::DOScale(t, 1.0f, kShowTime).SetDelay(delay);
  engine::DOMove(t, to, kShowTime).SetDelay(delay);
  engine::DOShakePosition(t, kShakeTime, canvasVariant ? 4.0f : 5.0f, 10, 90.0f, false, true).SetDelay(shake);
  engine::DOShakeScale(t, kShrinkTime, canvasVariant ? 0.1f : 0.05f, 10, 90.0f, true).SetDelay(shrink);
  engine::Ref<TipManager> self(this);
  // The slot belongs to this manager, so the raw pointer may be used only after `self` has shown
  // that the manager still exists.
  Slot* s = &slot;
  const unsigned serial = slot.serial;
  engine::DOScale(t, 0.0f, kShrinkTime).SetDelay(shrink).OnComplete([self, s, serial, withIcon] {
    if (TipManager* m = self.get()) m->Hidden(s, serial, withIcon);
  });
}

void TipManager::Hidden(Slot* slot, unsigned serial, bool withIcon) {
  if (slot->serial != serial || !slot->live) return;
  slot->live = false;
  --m_CurrentNumberOfTexts;
  // Only gold-kill icons are handed back. Promote slots pass withIcon as false and keep their
  // image for the next popup.
  if (withIcon && slot->image) {
    // The icon stays under its text until a gold kill takes it again.
    engine::Color c = slot->image->color();
    c.a = 0;
    slot->image->SetColor(c);
    // Entries already taken are dropped once they make up half the list: with 8 entries and 4
    // taken, 4 are erased and the head returns to 0.
    if (m_KillIconHead > 0 && m_KillIconHead * 2 >= m_DamageKillIcon.size()) {
      m_DamageKillIcon.erase(m_DamageKillIcon.begin(),
                             m_DamageKillIcon.begin() + static_cast<std::ptrdiff_t>(m_KillIconHead));
      m_KillIconHead = 0;
    }
    m_DamageKillIcon.push_back(slot->image);
    // The icon may go to another text next, so this slot must let go of it.
    slot->image = nullptr;
  }
}

bool TipManager::PlayerFacesRight() const { return CurrentPlayer::FaceRight(); }

void TipManager::AlignByFacing(engine::Text& text) const {
  text.SetAlignment(PlayerFacesRight() ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
}

TipManager::Slot& TipManager::Single(Kind kind) { return kind == kLevelUp ? m_LevelUpSlot : m_CoinSlot; }

void TipManager::ShowTip(TipType tipType, int value, engine::Vector3 worldPos) {
  // Comes before the cap test, so a type not shown here does not count as dropped. It also leaves
  // Health as the one case for the default branch below.
  if (tipType != TipType::Health && tipType != TipType::LevelUp && tipType != TipType::Harvest) return;
  // The test is `>`, so one text more than MAX_TEXTS can be live at the same time.
  if (m_CurrentNumberOfTexts > MAX_TEXTS) {
    ++m_TextsDropped;
    return;
  }
  engine::Vector3 up = worldPos + engine::Vector3{0, kRise, 0};
  switch (tipType) {
    case TipType::Harvest: {
      if (!Ready(Coin, kCoin)) return;
      // Zero counts as a loss and shows a red "0". A loss of 3 shows "-3" with the sign
      // std::to_string gives, while a gain of 5 needs its plus added.
      if (value <= 0) {
        QueueSound(HarvestNegSounds, -0.08f);
        Coin->SetText(std::to_string(value));
        Coin->SetColor(kRed);
      } else {
        QueueSound(PosSounds, -0.03f);
        Coin->SetText("+" + std::to_string(value));
        Coin->SetColor(kGreen);
      }
      m_CoinSlot.text = Coin;
      // Harvest tips sink where the others rise: from y 100 the text moves down to 40.
      Animate(m_CoinSlot, worldPos, worldPos - engine::Vector3{0, kRise, 0}, 0, true, false);
      return;
    }
    case TipType::LevelUp: {
      if (!Ready(LevelUp, kLevelUp)) return;
      AlignByFacing(*LevelUp);
      // There is a single level-up text, so a second level-up during the show takes it over
      // through Begin and starts again.
      m_LevelUpSlot.text = LevelUp;
      Animate(m_LevelUpSlot, worldPos, up, 0, false, false);
      return;
    }
    default: {
      if (!Ready(HealthText, kHealth)) return;
      Slot* slot = TakeFromPool(m_HealthTextPool, m_CurrentHealthIndex, HealthText.get(), false);
      if (!slot) return;
      if (value <= 0) {
        slot->text->SetText("-" + std::to_string(value));
        slot->text->SetColor(kRed);
      } else {
        slot->text->SetText("+" + std::to_string(value));
        slot->text->SetColor(kGreen);
      }
      Animate(*slot, worldPos, up, 0, false, false);
      return;
    }
  }
}

void TipManager::ShowDamage(engine::Vector3 pos, bool onPlayer, int value, bool is_crit, bool goldKill) {
  if (m_CurrentNumberOfTexts > MAX_TEXTS) {
    ++m_TextsDropped;
    return;
  }
  engine::Vector3 up = pos + engine::Vector3{0, kRise, 0};
  // A hit on the player that takes nothing counts as a dodge and keeps the wording of its
  // template. On anyone else a value of 0 is shown as a number.
  if (onPlayer && value <= 0) {
    if (!Ready(DodgeText, kDodge)) return;
    Slot* slot = TakeFromPool(m_DodgeTextPool, m_CurrentDodgeIndex, DodgeText.get(), false);
    if (!slot) return;
    slot->text->SetColor(kWhite);
    AlignByFacing(*slot->text);
    Animate(*slot, pos, up, 0, false, false);
    return;
  }
  if (!Ready(DamageText, kDamage)) return;
  Slot* slot = TakeFromPool(m_DamageTextPool, m_CurrentDamageIndex, DamageText.get(), false);
  if (!slot) return;
  if (onPlayer) {
    slot->text->SetColor(kRed);
    slot->text->SetText("-" + std::to_string(value));
  } else {
    slot->text->SetColor(is_crit ? kCritYellow : kWhite);
    slot->text->SetText(std::to_string(value));
  }
  bool withIcon = false;
  // Failing to get an icon costs only the picture; the damage number is still shown.
  if (goldKill && Ready(DamageGoldKillIcon, kKillIcon)) {
    engine::Image* icon = nullptr;
    while (!icon && m_KillIconHead < m_DamageKillIcon.size()) icon = m_DamageKillIcon[m_KillIconHead++].get();
    if (m_KillIconHead == m_DamageKillIcon.size()) {
      m_DamageKillIcon.clear();
      m_KillIconHead = 0;
    }
    if (icon) {
      icon->transform()->SetParent(slot->text->transform(), false);
      // White also restores the alpha, which Hidden set to 0.
      icon->SetColor(kWhite);
    } else {
      icon = engine::Instantiate(DamageGoldKillIcon.get(), slot->text->transform());
    }
    slot->image = icon;
    // Tells Hidden whether there is an icon to put back in the queue.
    withIcon = icon != nullptr;
  }
  Animate(*slot, pos, up, 0, false, withIcon);
}

void TipManager::OnPlayerLevelUp() {
  // The player found in Start may have been null or be gone by now, so it is looked up again when
  // needed.
  engine::Transform* player = m_Player ? m_Player.get() : CurrentPlayer::Get();
  if (!player) return;
  ShowTip(TipType::LevelUp, 0, player->position());
}

void TipManager::OnStatAdded(const std::string& stat, int value) {
  // Losses and unchanged stats show no popup.
  if (value <= 0) return;
  if (m_CurrentNumberOfTexts > MAX_TEXTS) {
    ++m_TextsDropped;
    return;
  }
  const StatIcon* icon = nullptr;
  // If a name is listed twice, the first entry wins.
  for (const StatIcon& entry : StatIcons)
    if (entry.Name == stat) {
      icon = &entry;
      break;
    }
  if (!icon) {
    // No picture to show: the popup is skipped, and said once per key.
    if (m_LoggedStatKeys.insert(stat).second)
      engine::Log::Warning(std::string("TipManager '") + name() + "': StatIcons has no entry for '" + stat +
                           "'; its gains show no popup");
    return;
  }
  engine::Transform* player = m_Player ? m_Player.get() : CurrentPlayer::Get();
  if (!player || !Ready(Promote, kPromote)) return;
  Slot* slot = TakeFromPool(m_PromotePool, m_CurrentPromoteIndex, Promote.get(), true);
  if (!slot) return;
  // Played after the last check that can give up, so a gain without a popup is silent too.
  QueueSound(PosSounds, -0.03f);
  slot->text->SetText("+" + std::to_string(value));
  if (slot->image) slot->image->SetSprite(icon->icon);
  engine::Vector3 from = player->position();
  // The start point is fixed now, while the text stays at zero scale for the 0.6 delay; the popup
  // does not follow a player who walks on.
  Animate(*slot, from, from + engine::Vector3{0, kRise, 0}, kPopupDelay, true, false);
}

engine::Text* TipManager::PoolText(TipType kind, int index) const {
  const std::vector<std::shared_ptr<Slot>>* pool = nullptr;
  switch (kind) {
    case TipType::Damage: pool = &m_DamageTextPool; break;
    case TipType::Dodge: pool = &m_DodgeTextPool; break;
    case TipType::Health: pool = &m_HealthTextPool; break;
    case TipType::Promote: pool = &m_PromotePool; break;
    // Level-up and harvest tips use single slots, not pools, and so give null, as does an index
    // out of range.
    default: return nullptr;
  }
  if (index < 0 || index >= static_cast<int>(pool->size())) return nullptr;
  return (*pool)[index]->text.get();
}

engine::Image* TipManager::KillIconOf(int damageIndex) const {
  if (damageIndex < 0 || damageIndex >= static_cast<int>(m_DamageTextPool.size())) return nullptr;
  // Null for a plain hit, and again once Hidden has put the icon back in the queue.
  return m_DamageTextPool[damageIndex]->image.get();
}

// Anything but an array leaves `out` untouched. A bad entry stops the reading with false, and the
// entries read before it stay in `out`, so the caller must heed the result.
bool ReadTemplateField(const nlohmann::json& j, std::vector<TipManager::StatIcon>& out) {
  if (!j.is_array()) return false;
  out.clear();
  for (const nlohmann::json& e : j) {
    if (!e.is_object() || !e.contains("Name") || !e["Name"].is_string()) return false;
    TipManager::StatIcon icon;
    icon.Name = e["Name"].get<std::string>();
    // The icon is optional: an entry without one is accepted, but one that cannot be read fails
    // the whole list.
    if (e.contains("icon") && !engine::detail::ReadAssetPath(e["icon"], icon.icon)) return false;
    out.push_back(std::move(icon));
  }
  return true;
}

void RegisterTipManagerTypes() {
  ARENA_REGISTER_TYPE(TipManager, TipManager::DescribeFields(b));
  SceneCaches::Register("TipManager", &TipManager::ClearInstance);
}
