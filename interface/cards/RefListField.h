#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// A template field listing references, `[{"ref": ..., "component": ...}, ...]`,
// for the slot arrays and marker lists a page's template wires up. Every entry
// must find its component; one that does not makes the whole value the wrong
// kind (logged by the template, the field keeps what it had).
template <class U>
struct RefListField {
  std::vector<engine::Ref<U>> refs;
};

template <class U>
bool ReadTemplateField(const nlohmann::json& j, RefListField<U>& out, const engine::FieldInfo::Resolver& resolve) {
  if (!j.is_array()) return false;
  RefListField<U> read;
  for (const nlohmann::json& item : j) {
    U* target = dynamic_cast<U*>(resolve(item));
    if (!target) return false;
    read.refs.emplace_back(target);
  }
  out = std::move(read);
  return true;
}

namespace ref_list_detail {
template <class R>
struct Target;
template <class U>
struct Target<engine::Ref<U>> {
  using type = U;
};

template <class U>
bool Assign(std::vector<engine::Ref<U>>& field, RefListField<U>&& value) {
  field = std::move(value.refs);
  return true;
}

// A fixed array takes at most its size; the slots not listed stay empty.
template <class U, std::size_t N>
bool Assign(std::array<engine::Ref<U>, N>& field, RefListField<U>&& value) {
  if (value.refs.size() > N) return false;
  std::array<engine::Ref<U>, N> filled{};
  for (std::size_t i = 0; i < value.refs.size(); ++i) filled[i] = value.refs[i];
  field = filled;
  return true;
}
}  // namespace ref_list_detail

// Registers a vector or array of references as a template field:
//   ARENA_REGISTER_TYPE(UIInGameShop, RegisterRefList(b, "UICardBases", &Self::UICardBases));
template <class T, class B, class A>
void RegisterRefList(engine::TypeBuilder<T>& b, const char* name, A B::*member) {
  using U = typename ref_list_detail::Target<typename A::value_type>::type;
  b.template Checked<RefListField<U>>(name, [member](T& self, RefListField<U> value) {
    return ref_list_detail::Assign(self.*member, std::move(value));
  });
}
