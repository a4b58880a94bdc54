#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

class BurningData;
class CardBase;
class ClassBonusEffect;
class ConvertStatEffect;
class GainStatForEveryStatEffect;
class ItemExplodingEffect;
class ProjectileEffect;
class StatEffect;
class StructureEffect;

// A pair of integers held under one key ("remove_speed", the two deal-damage pairs).
using EffectPair = std::array<int, 2>;

// A typed list of shared effect objects (or cards) held under one key. The list
// refers to the assets; it never owns or copies them.
template <class T>
using EffectList = std::vector<T*>;

// What one key of the effect dictionary holds. Object kinds are held by shared
// pointer so that a reader changes the dictionary's own object; monostate is a
// key that holds nothing.
using EffectValue =
    std::variant<std::monostate, int, std::shared_ptr<EffectPair>, std::shared_ptr<BurningData>,
                 std::shared_ptr<EffectList<StatEffect>>, std::shared_ptr<EffectList<ItemExplodingEffect>>,
                 std::shared_ptr<EffectList<ProjectileEffect>>, std::shared_ptr<EffectList<GainStatForEveryStatEffect>>,
                 std::shared_ptr<EffectList<ClassBonusEffect>>, std::shared_ptr<EffectList<ConvertStatEffect>>,
                 std::shared_ptr<EffectList<CardBase>>, std::shared_ptr<EffectList<StructureEffect>>>;

// The result of a typed read: the integer itself, or the stored object.
template <class T>
using EffectRead = std::conditional_t<std::is_same_v<T, int>, int, std::shared_ptr<T>>;

// The run's effect dictionary: string keys, in insertion order, each holding
// one kind of value for good. A dictionary is a handle: copies share one table,
// and a new dictionary is a new table, so whoever kept the old one keeps its values.
class EffectDictionary {
 public:
  EffectDictionary();

  std::size_t Count() const { return table_->entries.size(); }
  bool Contains(const std::string& key) const { return table_->index.count(key) != 0; }
  // Keys in insertion order.
  std::vector<std::string> Keys() const;
  // The value under `key`, or null when absent.
  const EffectValue* Find(const std::string& key) const;
  // Stores `value` under `key`; a new key goes to the end.
  void Set(const std::string& key, EffectValue value);
  void SetInt(const std::string& key, int value) { Set(key, EffectValue{value}); }

  // The typed read: the value as T, or, when the key is absent, an error line
  // made of the key followed by ":不存在" and 0 (or null for an object kind).
  template <class T>
  EffectRead<T> Get(const std::string& key) const;

  // True when both handles share one table.
  bool SameTable(const EffectDictionary& other) const { return table_ == other.table_; }

 private:
  struct Table {
    std::vector<std::pair<std::string, EffectValue>> entries;
    std::unordered_map<std::string, std::size_t> index;
  };

  static void LogMissing(const std::string& key);
  static void WrongKind(const std::string& key);

  std::shared_ptr<Table> table_;
};

template <class T>
EffectRead<T> EffectDictionary::Get(const std::string& key) const {
  const EffectValue* found = Find(key);
  if (found == nullptr) {
    LogMissing(key);
    return EffectRead<T>{};
  }
  if constexpr (std::is_same_v<T, int>) {
    if (const int* number = std::get_if<int>(found)) return *number;
  } else {
    if (std::holds_alternative<std::monostate>(*found)) return nullptr;
    if (const auto* object = std::get_if<std::shared_ptr<T>>(found)) return *object;
  }
  // Every key keeps its own kind; reading another kind is a fault in the caller.
  WrongKind(key);
  return EffectRead<T>{};
}
