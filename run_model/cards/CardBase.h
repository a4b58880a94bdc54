#pragma once

#include <string>
#include <vector>

#include "run_model/base/CardType.h"
#include "run_model/data/DataAsset.h"

class Effect;

// One callback of a card's authored event: a method called by name on a named
// scene object, with an optional text argument.
struct CardCallback {
  std::string Target;
  std::string Method;
  std::string Argument;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("Target", &CardCallback::Target);
    v.Field("Method", &CardCallback::Method);
    v.Field("Argument", &CardCallback::Argument);
  }
};

// Base of every card the player can pick: characters, difficulties, weapons,
// items and level-up upgrades. Cards are shared assets.
class CardBase : public DataAsset {
 public:
  // Suffixes of the card's preference keys.
  static constexpr const char* LockKey = "_LOCK";
  static constexpr const char* LevelKey = "_Level";

  int ID = 0;
  int CardNumber = 0;  // shared by every tier of one weapon or item
  std::vector<::CardType> CardTypes;
  std::string ItemName;  // text term of the name, prefix of the preference keys
  std::string ItemType;  // text terms of the type line, separated by ","
  std::string Icon;      // resource path of the sprite
  std::string PropertyDescribe;
  std::string SkillNumber;  // authoring information
  std::vector<CardCallback> CardEffect;
  std::vector<Effect*> Effects;

  // The fields a data file may set, each under its key.
  template <class V>
  static void Describe(V& v) {
    v.Field("ID", &CardBase::ID);
    v.Field("CardNumber", &CardBase::CardNumber);
    v.Field("CardTypes", &CardBase::CardTypes);
    v.Field("ItemName", &CardBase::ItemName);
    v.Field("ItemType", &CardBase::ItemType);
    v.Field("Icon", &CardBase::Icon);
    v.Field("PropertyDescribe", &CardBase::PropertyDescribe);
    v.Field("SkillNumber", &CardBase::SkillNumber);
    v.Field("CardEffect", &CardBase::CardEffect);
    v.Field("Effects", &CardBase::Effects);
  }

  ::CartState CartState = ::CartState::Show;
  std::string StringBuilder;

  virtual int Level() const { return m_Level; }
  virtual void SetLevel(int level) { m_Level = level; }
  virtual bool IsLock() const { return m_IsLock; }
  virtual void SetIsLock(bool locked) { m_IsLock = locked; }
  virtual int CardPrice() const { return m_CardPrice; }
  virtual void EquipThis();
  virtual void DiscardThis();
  virtual int GetCategory() const;
  virtual std::string GetEffectsText();

 protected:
  int m_Level = 0;
  bool m_IsLock = false;
  int m_CardPrice = 0;
};
