#pragma once

#include <algorithm>
#include <string>

#include "run_model/stats/ExtensionsStatic.h"

// The typed lists of an effect dictionary that effects join and leave. A list
// key the dictionary lacks is logged by the read and changes nothing.
namespace EffectLists {

template <class T>
void Join(EffectDictionary& effects, const std::string& key, T* effect) {
  if (auto list = ExtensionsStatic::GetEffect<EffectList<T>>(effects, key)) list->push_back(effect);
}

// Takes out the first occurrence; nothing when it is absent.
template <class T>
void Leave(EffectDictionary& effects, const std::string& key, T* effect) {
  if (auto list = ExtensionsStatic::GetEffect<EffectList<T>>(effects, key)) {
    auto it = std::find(list->begin(), list->end(), effect);
    if (it != list->end()) list->erase(it);
  }
}

}  // namespace EffectLists
