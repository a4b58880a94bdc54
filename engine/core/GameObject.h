#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: a name, an active flag, a layer, a Transform (always
// its first component) and the components in the order they were added. The
// engine owns every GameObject; create them with GameObject::Create or
// Instantiate and end them with Destroy.
class GameObject : public Object {
 public:
  // A new active object in the active scene (or under `parent`).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // A new active root object in the given scene.
  static GameObject* CreateInScene(std::string name, const Scene& scene);
  // A template object: never active, outside every scene, a source for
  // Instantiate (see Template).
  static GameObject* CreateTemplate(std::string name);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  Transform* transform() const { return transform_; }
  Scene scene() const;
  bool isTemplate() const { return isTemplate_; }

  template <class T>
  T* AddComponent();
  // By registered class name; logs and returns null for an unknown name.
  Component* AddComponent(std::string_view typeName);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object and its descendants, pre-order depth-first, components in
  // the order added; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parent, and so on up.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the registered method of this name on every component that has it
  // (the reflection calls of animation events, Android callbacks...). Returns
  // false when no component has such a method.
  bool SendMessage(std::string_view method, const MethodArg& arg = {});

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string name);
  // The copy of a template part: name, tag, layer and active flag.
  GameObject(const GameObject& source, int)
      : Object(source),
        name_(source.name_),
        tag_(source.tag_),
        layer_(source.layer_),
        activeSelf_(source.activeSelf_) {}
  Component* Attach(std::unique_ptr<Component> component);

  std::string name_;
  std::string tag_ = "Untagged";
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  int sceneHandle_ = 0;
  int listIndex_ = -1;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
};

namespace detail {
template <class T>
Component* CloneAs(const Component& source) {
  return new T(static_cast<const T&>(source));
}
template <class T>
void WalkDown(const GameObject* go, bool includeInactive, bool firstOnly, std::vector<T*>& out) {
  if (!includeInactive && !go->activeInHierarchy() && !go->isTemplate()) return;
  for (const auto& c : go->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) {
      out.push_back(t);
      if (firstOnly) return;
    }
  Transform* tr = go->transform();
  for (int i = 0; i < tr->childCount(); ++i) {
    WalkDown<T>(tr->GetChild(i)->gameObject(), includeInactive, firstOnly, out);
    if (firstOnly && !out.empty()) return;
  }
}
}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component class");
  auto component = std::make_unique<T>();
  if constexpr (std::is_copy_constructible_v<T>) component->clone_ = &detail::CloneAs<T>;
  return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::WalkDown<T>(this, includeInactive, true, out);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  detail::WalkDown<T>(this, includeInactive, false, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy() && !go->isTemplate()) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
