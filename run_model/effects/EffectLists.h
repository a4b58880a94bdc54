#pragma once

#include <algorithm>
#include <string>

#include "run_model/stats/ExtensionsStatic.h"
#include "run_model/run/RunData.h"

// The typed lists of the effect dictionary that effects join and leave. A list
// key the dictionary lacks is logged by the read and changes nothing.
namespace EffectLists {

template <class T>
void Join(const std::string& key, T* effect) {
  if (auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key)) list->push_back(effect);
}

// Takes out the first occurrence; nothing when it is absent.
template <class T>
void Leave(const std::string& key, T* effect) {
  if (auto list = ExtensionsStatic::GetEffect<EffectList<T>>(RunData::Effects, key)) {
    auto it = std::find(list->begin(), list->end(), effect);
    if (it != list->end()) list->erase(it);
  }
}

}  // namespace EffectLists
