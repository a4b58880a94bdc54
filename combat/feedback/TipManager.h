#pragma once

#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Unit;
enum class HitType;

enum class TipType { Health = 0, Damage = 1, LevelUp = 2, Dodge = 3, Harvest = 4, Promote = 5 };

// The numbers that float up over the arena: damage dealt and taken, healing,
// the level-up text, harvesting's gain or loss and the stat-gain popup. Texts
// sit under a world-space canvas, are pooled per kind and capped on screen so
// that a crowded wave cannot flood the interface.
class TipManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  struct CanvasText {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
  };
  struct StatIcon {
    std::string Name;
    std::shared_ptr<engine::Sprite> icon;
  };

  // Single texts, reused by every request even mid-animation.
  engine::Ref<engine::Text> LevelUp;
  engine::Ref<engine::Text> Coin;
  engine::Ref<engine::Text> Promote;  // the stat popup's template, with an image child
  engine::Ref<engine::Text> DamageText;
  engine::Ref<engine::Text> DodgeText;
  engine::Ref<engine::Text> HealthText;
  engine::Ref<engine::Image> DamageGoldKillIcon;
  Clip PosSounds, StatNegSounds, HarvestNegSounds;
  float duration = 0.5f;
  float Spread = 0.7853982f;

  static constexpr int MAX_TEXTS = 100;

  static TipManager* Instance();
  static void SetInstance(TipManager* value);
  static void ClearInstance();

  void Start() override;
  void OnDestroy() override;

  // Health, LevelUp and Harvest tips at a world point; other kinds are ignored.
  void ShowTip(TipType tipType, int value, engine::Vector3 worldPos);
  // A unit's damage event; defined beside the unit, which it reads.
  void OnUnitTookDamage(Unit* unit, int value, engine::Vector3 knockback_direction, float knockback_amount,
                        bool is_crit, float effect_scale, HitType hitType);
  // The damage text itself, once the unit is read: where, and whether it hit the player.
  void ShowDamage(engine::Vector3 pos, bool onPlayer, int value, bool is_crit, bool goldKill);
  void OnPlayerLevelUp();
  void OnStatAdded(const std::string& stat, int value);

  void SetStatIcons(std::vector<StatIcon> icons) { StatIcons = std::move(icons); }
  int CurrentNumberOfTexts() const { return m_CurrentNumberOfTexts; }
  int DamagePoolSize() const { return static_cast<int>(m_DamageTextPool.size()); }
  int DodgePoolSize() const { return static_cast<int>(m_DodgeTextPool.size()); }
  int HealthPoolSize() const { return static_cast<int>(m_HealthTextPool.size()); }
  int PromotePoolSize() const { return static_cast<int>(m_PromotePool.size()); }
  // The pooled text of that kind (Damage, Dodge, Health, Promote) at `index`; null past the end.
  engine::Text* PoolText(TipType kind, int index) const;
  // The kill icon attached to a pooled damage text, if any.
  engine::Image* KillIconOf(int damageIndex) const;
  int IdleKillIcons() const { return static_cast<int>(m_DamageKillIcon.size() - m_KillIconHead); }
  // Every shown request, and those the cap dropped, since the manager started.
  long long TextsShown() const { return m_TextsShown; }
  long long TextsDropped() const { return m_TextsDropped; }

  template <class B>
  static void DescribeFields(B& b) {
    b.Field("LevelUp", &TipManager::LevelUp);
    b.Field("Coin", &TipManager::Coin);
    b.Field("Promote", &TipManager::Promote);
    b.Field("DamageText", &TipManager::DamageText);
    b.Field("DodgeText", &TipManager::DodgeText);
    b.Field("HealthText", &TipManager::HealthText);
    b.Field("DamageGoldKillIcon", &TipManager::DamageGoldKillIcon);
    b.Field("PosSounds", &TipManager::PosSounds);
    b.Field("StatNegSounds", &TipManager::StatNegSounds);
    b.Field("HarvestNegSounds", &TipManager::HarvestNegSounds);
    b.Field("duration", &TipManager::duration);
    b.Field("Spread", &TipManager::Spread);
    b.Field("StatIcons", &TipManager::StatIcons);
  }

 private:
  // A shown text: live from its request until its hide ends (or a new
  // request takes a single text over), with the kill icon it carries.
  struct Slot {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;  // the popup's picture, or an attached kill icon
    bool live = false;
    unsigned serial = 0;  // which request the running animation belongs to
  };
  enum Kind { kDamage, kDodge, kHealth, kPromote, kLevelUp, kCoin, kKillIcon, kKinds };

  bool Ready(const engine::Ref<engine::Text>& templ, Kind kind);
  bool Ready(const engine::Ref<engine::Image>& templ, Kind kind);
  Slot* TakeFromPool(std::vector<std::shared_ptr<Slot>>& pool, int& cursor, engine::Text* templ, bool withImage);
  Slot& Single(Kind kind);
  void Begin(Slot& slot);
  void Animate(Slot& slot, engine::Vector3 from, engine::Vector3 to, float delay, bool canvasVariant, bool withIcon);
  void Hidden(Slot* slot, unsigned serial, bool withIcon);
  bool PlayerFacesRight() const;
  void AlignByFacing(engine::Text& text) const;

  std::vector<StatIcon> StatIcons;
  int m_CurrentNumberOfTexts = 0;
  // Running tweens reach their slot by pointer, so slots never move.
  std::vector<std::shared_ptr<Slot>> m_DamageTextPool, m_DodgeTextPool, m_HealthTextPool, m_PromotePool;
  std::vector<engine::Ref<engine::Image>> m_DamageKillIcon;
  std::size_t m_KillIconHead = 0;
  engine::Ref<engine::Transform> m_Player;
  int m_CurrentDamageIndex = 0, m_CurrentDodgeIndex = 0, m_CurrentHealthIndex = 0, m_CurrentPromoteIndex = 0;
  Slot m_LevelUpSlot, m_CoinSlot;
  std::array<bool, kKinds> m_LoggedMissing{};
  std::set<std::string> m_LoggedStatKeys;
  long long m_TextsShown = 0, m_TextsDropped = 0;
  bool m_Subscribed = false;
};

bool ReadTemplateField(const nlohmann::json& j, std::vector<TipManager::StatIcon>& out);
