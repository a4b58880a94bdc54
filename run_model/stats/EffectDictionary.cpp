/*
 * Stores effect values in a vector that keeps insertion order, with a hash index from key to
 * vector position. Entries are never removed, so a recorded position stays right.
 */
#include "run_model/stats/EffectDictionary.h"

#include "engine/core/Assert.h"
#include "engine/io/Log.h"

EffectDictionary::EffectDictionary() : table_(std::make_shared<Table>()) {}

std::vector<std::string> EffectDictionary::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(table_->entries.size());
  for (const auto& entry : table_->entries) keys.push_back(entry.first);
  return keys;
}

// The pointer goes into the vector, so adding a new key can invalidate it.
const EffectValue* EffectDictionary::Find(const std::string& key) const {
  auto it = table_->index.find(key);
  return it == table_->index.end() ? nullptr : &table_->entries[it->second].second;
}

// Replacing a value keeps the key's place. The kind is not checked here, so callers must store the
// same kind again.
void EffectDictionary::Set(const std::string& key, EffectValue value) {
  auto it = table_->index.find(key);
  if (it != table_->index.end()) {
    table_->entries[it->second].second = std::move(value);
    return;
  }
  // The size before the append is the new entry's position: with three entries it is 3.
  table_->index.emplace(key, table_->entries.size());
  table_->entries.emplace_back(key, std::move(value));
}

void EffectDictionary::LogMissing(const std::string& key) { engine::Log::Error(key + ":不存在"); }

void EffectDictionary::WrongKind(const std::string& key) {
  ARENA_ASSERT(false, key + ": read as a kind the effect dictionary does not hold there");
}
