/*
 * Maps the name of an asset class to an entry that can create the asset and fill it from a reader.
 * Filling hands a FieldReader to the class's Describe, and each field listed there goes to the
 * Read overload that fits its type. A nested plain record comes back into Fill the same way, so
 * records may contain records. Once the fields are in, a class that has Limits gets a FieldLimits
 * pass that corrects unusable numbers. Find and Names are the public way in, and both work on one
 * constant table.
 */
#include "run_model/data/AssetTypes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/AssetPtr.h"
#include "engine/io/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "run_model/cards/AppearanceData.h"
#include "run_model/cards/CharacterCard.h"
#include "run_model/cards/DifficultyCard.h"
#include "run_model/cards/LevelUpCard.h"
#include "run_model/cards/PropCard.h"
#include "run_model/cards/StartingItemEffect.h"
#include "run_model/cards/WeaponCard.h"
#include "run_model/combat_effects/AlienEyesEffect.h"
#include "run_model/combat_effects/BurnChanceEffect.h"
#include "run_model/combat_effects/DealDamageWhenDeathEffect.h"
#include "run_model/combat_effects/DealDamageWhenPickupGoldEffect.h"
#include "run_model/combat_effects/ItemExplodingEffect.h"
#include "run_model/combat_effects/ProjectileEffect.h"
#include "run_model/combat_effects/ProjectilesOnHitEffect.h"
#include "run_model/combat_effects/SlowInZoneEffect.h"
#include "run_model/combat_effects/StructureEffect.h"
#include "run_model/combat_effects/TurretEffect.h"
#include "run_model/content/GameData.h"
#include "run_model/content/MonsterSettings.h"
#include "run_model/content/ProbabilityData.h"
#include "run_model/content/ProgressData.h"
#include "run_model/content/WaveData.h"
#include "run_model/content/WaveUnitData.h"
#include "run_model/data/AssetReader.h"
#include "run_model/effects/ClassBonusEffect.h"
#include "run_model/effects/ConvertStatEffect.h"
#include "run_model/effects/GainStatEveryKilledEnemiesEffect.h"
#include "run_model/effects/GainStatForEveryStatEffect.h"
#include "run_model/effects/HealingEffect.h"
#include "run_model/effects/HpCapEffect.h"
#include "run_model/effects/NullEffect.h"
#include "run_model/effects/PacifistEffect.h"
#include "run_model/effects/RemoveSpeedEffect.h"
#include "run_model/effects/ReplaceEffect.h"
#include "run_model/effects/StatEffect.h"
#include "run_model/effects/StatGainsModificationEffect.h"
#include "run_model/effects/SuitCardEffect.h"
#include "run_model/effects/TierEffect.h"
#include "run_model/effects/WeaponBonusEffect.h"
#include "run_model/run/ItemService.h"
#include "run_model/stats/UnitStats.h"
#include "run_model/weapons/BurningEffect.h"
#include "run_model/weapons/ExplodingEffect.h"
#include "run_model/weapons/MeleeWeaponStats.h"
#include "run_model/weapons/RangedWeaponStats.h"
#include "run_model/weapons/WeaponStackEffect.h"

// Every asset class and plain record lists its fields once, in its
// `Describe`; the loader reads each under its data key, the base class's
// first. The reader's call for a field follows from the field's type.

namespace {

// Declared ahead because the two form a cycle: Fill reaches Read through FieldReader, and the
// record overloads of Read pass on the address of Fill.
template <class R>
void Fill(AssetReader& r, R& record);

// The output is a non-const reference, so no conversion takes place and an int field cannot slip
// into the float overload. An overload for a further type has to stand above FieldReader, whose
// template finds just the Read functions declared before it.
void Read(AssetReader& r, const char* key, int& out) { r.Int(key, out); }
void Read(AssetReader& r, const char* key, float& out) { r.Float(key, out); }
void Read(AssetReader& r, const char* key, bool& out) { r.Bool(key, out); }
void Read(AssetReader& r, const char* key, std::string& out) { r.String(key, out); }
void Read(AssetReader& r, const char* key, std::vector<std::string>& out) { r.Strings(key, out); }
void Read(AssetReader& r, const char* key, std::vector<int>& out) { r.Ints(key, out); }
void Read(AssetReader& r, const char* key, std::vector<float>& out) { r.Floats(key, out); }
void Read(AssetReader& r, const char* key, std::vector<engine::Color>& out) { r.Colors(key, out); }

// The enum, asset and record overloads share one parameter list, so their constraints are what
// tells them apart. They must stay mutually exclusive, or the call becomes ambiguous.
template <class E>
  requires std::is_enum_v<E>
void Read(AssetReader& r, const char* key, E& out) { r.Enum(key, out); }

template <class E>
  requires std::is_enum_v<E>
void Read(AssetReader& r, const char* key, std::vector<E>& out) { r.Enums(key, out); }

// An engine asset (sprite, material...) is its resource path; null or "" is none.
template <class P>
  requires engine::LoadableAssetPtr<P>
void Read(AssetReader& r, const char* key, P& out) {
  std::string path;
  // When AssetPath returns false the field keeps the value it had, such as its default; an empty
  // path, by contrast, clears it to null.
  if (r.AssetPath(key, path)) out = path.empty() ? nullptr : engine::AssetClassOf<P>::Load(path);
}

template <class P>
  requires engine::LoadableAssetPtr<P>
void Read(AssetReader& r, const char* key, std::vector<P>& out) {
  std::vector<std::string> paths;
  // Returning before clear() keeps the existing list when the reader supplies no paths.
  if (!r.AssetPaths(key, paths)) return;
  out.clear();
  // An empty path still takes a slot as null, so every element keeps the index of its path: "a",
  // "", "b" gives three elements with null in the middle.
  for (const std::string& path : paths) out.push_back(path.empty() ? nullptr : engine::AssetClassOf<P>::Load(path));
}

// A pointer refers to a shared asset; a class held by value is a plain record
// written in place.
template <class T>
void Read(AssetReader& r, const char* key, T*& out) {
  r.Ref(key, out);
}

template <class T>
void Read(AssetReader& r, const char* key, std::vector<T*>& out) {
  r.Refs(key, out);
}

// A smart pointer is a class too, so asset pointers are excluded by name here. std::string also
// meets the constraint, but the non-template overload wins over a template, and the vector
// overloads win by being more specialised.
template <class R>
  requires(std::is_class_v<R> && !engine::LoadableAssetPtr<R>)
void Read(AssetReader& r, const char* key, R& out) { r.Record(key, out, &Fill<R>); }

template <class R>
  requires(std::is_class_v<R> && !engine::LoadableAssetPtr<R>)
void Read(AssetReader& r, const char* key, std::vector<R>& out) { r.Records(key, out, &Fill<R>); }

// Reads the authored fields of `R::Describe`; names only effects use are no keys.
template <class R>
class FieldReader {
 public:
  FieldReader(AssetReader& reader, R& record) : reader_(reader), record_(record) {}

  // C may be a base of R, because a derived Describe passes the same visitor on to its base. For
  // DealDamageWhenDeathEffect, Chance arrives as a member of LuckDamageEffect and is still reached
  // through the derived record.
  template <class C, class T>
  void Field(const char* key, T C::*field, const char* /*property*/ = nullptr) {
    Read(reader_, key, record_.*field);
  }
  // Empty, but needed: Describe is a template that is compiled against this visitor as well, and
  // one that calls Property would not build without it.
  template <class C, class T>
  void Property(const char*, T C::*) {}

 private:
  AssetReader& reader_;
  R& record_;
};

// Limits can be put on int and float fields because Shown has these two overloads; another number
// type, such as double, would make the call ambiguous.
std::string Shown(int value) { return std::to_string(value); }
std::string Shown(float value) { return engine::Format("{0}", value); }

// Applies a record's `Limits(V& v)` after its fields are read: a number the
// game cannot use is logged with the file and the field and set to the
// nearest usable one.
template <class R>
class FieldLimits {
 public:
  FieldLimits(AssetReader& reader, R& record) : reader_(reader), record_(record) {}

  // T is deduced from both the field and the limit, so the two types must match exactly: a float
  // field needs 0.0f, not 0.
  template <class C, class T>
  void AtLeast(const char* key, T C::*field, T low) {
    T& value = record_.*field;
    // Written as the passing case, so a NaN fails the test and is replaced too. The other checks
    // here follow the same pattern.
    if (value >= low) return;
    // Reported before the assignment, while value still holds what was read: -2 with a limit of 1
    // logs "-2 is below 1; 1 is used" and then becomes 1.
    reader_.Clamped(key, Shown(value) + " is below " + Shown(low) + "; " + Shown(low) + " is used");
    value = low;
  }
  template <class C, class T>
  void AtMost(const char* key, T C::*field, T high) {
    T& value = record_.*field;
    // A value equal to the limit passes without a log entry.
    if (value <= high) return;
    reader_.Clamped(key, Shown(value) + " is above " + Shown(high) + "; " + Shown(high) + " is used");
    value = high;
  }
  // Zero or less is no usable value: `fallback` takes its place.
  template <class C, class T>
  void Positive(const char* key, T C::*field, T fallback) {
    T& value = record_.*field;
    // T{} is zero for either number type, so 0 itself is replaced. The fallback is not checked and
    // should be above 0.
    if (value > T{}) return;
    reader_.Clamped(key, Shown(value) + " is not above 0; " + Shown(fallback) + " is used");
    value = fallback;
  }
  // `field` must not be below `other` (read under `otherKey`).
  template <class C, class T>
  void NotBelow(const char* key, T C::*field, const char* otherKey, T C::*other) {
    T& value = record_.*field;
    // The other field is taken as it stands at this call, so a Limits that also corrects that
    // field has to do so first. With 5 there and 3 here, this field is raised to 5 and the other
    // is left alone.
    const T low = record_.*other;
    if (value >= low) return;
    reader_.Clamped(key, Shown(value) + " is below " + otherKey + " (" + Shown(low) + "); " + Shown(low) + " is used");
    value = low;
  }
  // Corrects elements in place and keeps the list's length. With a low of 0, {2, -1, 4} becomes
  // {2, 0, 4}, and the one log entry names the key with [1], counted from zero.
  template <class C, class T>
  void EachAtLeast(const char* key, std::vector<T> C::*field, T low) {
    std::vector<T>& values = record_.*field;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] >= low) continue;
      // Held in a named local so that the pointer from c_str() stays valid during the call below.
      const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
      reader_.Clamped(where.c_str(), Shown(values[i]) + " is below " + Shown(low) + "; " + Shown(low) + " is used");
      values[i] = low;
    }
  }

 private:
  AssetReader& reader_;
  R& record_;
};

// All fields are read before any limit is applied, because a limit may compare two fields and must
// see both final readings.
template <class R>
void Fill(AssetReader& r, R& record) {
  FieldReader<R> reader(r, record);
  R::Describe(reader);
  // The condition tests the call itself, so a record without a static Limits that accepts this
  // visitor simply skips the step. An inherited Limits counts; a derived class that declares its
  // own hides the base's and must call it to keep those checks.
  if constexpr (requires(FieldLimits<R> & limits) { R::Limits(limits); }) {
    FieldLimits<R> limits(r, record);
    R::Limits(limits);
  }
}

// The table.

template <class T>
std::unique_ptr<DataAsset> Create() {
  // T has to be a concrete, default-constructible class derived from DataAsset. LuckDamageEffect
  // could not be made here, as its PairKey is pure virtual. Fields start from their in-class
  // defaults.
  return std::make_unique<T>();
}

// A class without a `Describe` of its own reads its base class's fields.
template <class T>
AssetTypes::Entry EntryOf() {
  // The two halves belong together: the static_cast is not checked at run time, so an asset may be
  // passed only to the fill function of the entry for its own class.
  return AssetTypes::Entry{&Create<T>,
                           [](AssetReader& reader, DataAsset& asset) { Fill(reader, static_cast<T&>(asset)); }};
}

// Built on the first call and never changed afterwards. The string_view keys are sound because
// they refer to string literals, which live as long as the program; a key made from a temporary
// string would dangle. A class can be found by name only if it has a row here, even when it adds
// no fields of its own.
const std::unordered_map<std::string_view, AssetTypes::Entry>& Table() {
  static const std::unordered_map<std::string_view, AssetTypes::Entry> table = {
      {"Effect", EntryOf<Effect>()},
      {"NullEffect", EntryOf<NullEffect>()},
      {"WeaponBonusEffect", EntryOf<WeaponBonusEffect>()},
      {"PacifistEffect", EntryOf<PacifistEffect>()},
      {"StatEffect", EntryOf<StatEffect>()},
      {"StatGainsModificationEffect", EntryOf<StatGainsModificationEffect>()},
      {"GainStatForEveryStatEffect", EntryOf<GainStatForEveryStatEffect>()},
      {"ClassBonusEffect", EntryOf<ClassBonusEffect>()},
      {"ConvertStatEffect", EntryOf<ConvertStatEffect>()},
      {"HpCapEffect", EntryOf<HpCapEffect>()},
      {"ReplaceEffect", EntryOf<ReplaceEffect>()},
      {"TierEffect", EntryOf<TierEffect>()},
      {"RemoveSpeedEffect", EntryOf<RemoveSpeedEffect>()},
      {"StartingItemEffect", EntryOf<StartingItemEffect>()},
      {"WeaponStackEffect", EntryOf<WeaponStackEffect>()},
      {"GainStatEveryKilledEnemiesEffect", EntryOf<GainStatEveryKilledEnemiesEffect>()},
      {"BurnChanceEffect", EntryOf<BurnChanceEffect>()},
      {"BurningEffect", EntryOf<BurningEffect>()},
      {"ExplodingEffect", EntryOf<ExplodingEffect>()},
      {"ItemExplodingEffect", EntryOf<ItemExplodingEffect>()},
      {"ProjectileEffect", EntryOf<ProjectileEffect>()},
      {"AlienEyesEffect", EntryOf<AlienEyesEffect>()},
      {"ProjectilesOnHitEffect", EntryOf<ProjectilesOnHitEffect>()},
      {"DealDamageWhenDeathEffect", EntryOf<DealDamageWhenDeathEffect>()},
      {"DealDamageWhenPickupGoldEffect", EntryOf<DealDamageWhenPickupGoldEffect>()},
      {"HealingEffect", EntryOf<HealingEffect>()},
      {"StructureEffect", EntryOf<StructureEffect>()},
      {"TurretEffect", EntryOf<TurretEffect>()},
      {"SlowInZoneEffect", EntryOf<SlowInZoneEffect>()},
      {"WeaponStats", EntryOf<WeaponStats>()},
      {"MeleeWeaponStats", EntryOf<MeleeWeaponStats>()},
      {"RangedWeaponStats", EntryOf<RangedWeaponStats>()},
      {"CharacterCard", EntryOf<CharacterCard>()},
      {"WeaponCard", EntryOf<WeaponCard>()},
      {"PropCard", EntryOf<PropCard>()},
      {"DifficultyCard", EntryOf<DifficultyCard>()},
      {"LevelUpCard", EntryOf<LevelUpCard>()},
      {"AppearanceData", EntryOf<AppearanceData>()},
      {"UnitStats", EntryOf<UnitStats>()},
      {"MonsterSettings", EntryOf<MonsterSettings>()},
      {"WaveUnitData", EntryOf<WaveUnitData>()},
      {"WaveData", EntryOf<WaveData>()},
      {"SuitCardEffect", EntryOf<SuitCardEffect>()},
      {"ProbabilityData", EntryOf<ProbabilityData>()},
      {"GameData", EntryOf<GameData>()},
      {"ItemService", EntryOf<ItemService>()},
      {"ProgressData", EntryOf<ProgressData>()},
  };
  return table;
}

}  // namespace

// The match is exact, including case, and an unknown name gives null, which the caller has to
// check. A returned pointer stays valid while the static table exists, so it need not be copied or
// freed.
const AssetTypes::Entry* AssetTypes::Find(const std::string& typeName) {
  auto it = Table().find(typeName);
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> AssetTypes::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Table()) names.emplace_back(name);
  // An unordered_map has no fixed iteration order, so sorting is what makes the result the same
  // from run to run.
  std::sort(names.begin(), names.end());
  return names;
}
