#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

// A template names an object, not its transform: a parent field is written as
// an object and keeps that object's transform. An empty reference is refused
// (logged by the template, the field keeps what it had).
//   ARENA_REGISTER_TYPE(UICardList, RegisterParentField(b, "PropItemParent", &Self::PropItemParent));
template <class T, class B>
void RegisterParentField(engine::TypeBuilder<T>& b, const char* name, engine::Ref<engine::Transform> B::*member) {
  b.template Checked<engine::Ref<engine::GameObject>>(name, [member](T& self, engine::Ref<engine::GameObject> object) {
    if (!object) return false;
    self.*member = object->transform();
    return true;
  });
}
