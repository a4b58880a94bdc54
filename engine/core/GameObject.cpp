/*
 * Builds scene objects and attaches their components. Each factory registers the object and then
 * attaches its Transform; those that place it in a scene or under a parent refresh its active
 * state last, so hooks meet an object already in its place. The object owns its components, and
 * the pointers handed out are borrowed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Left to the member's own destructor, the components would outlast the Unregister call below. The
// Transform, attached first, goes last.
GameObject::~GameObject() {
  // Components go first, newest first, while the object is still whole.
  while (!components_.empty()) components_.pop_back();
  World::Unregister(this);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  World::Register(go);
  go->transform_ = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
  if (parent) {
    // Inherited, so a part created under a template is a template too.
    go->isTemplate_ = parent->gameObject()->isTemplate();
    World::AttachToParent(go, parent);
  } else {
    World::AttachToScene(go, SceneManager::ActiveOrDefault().handle());
  }
  World::RefreshActive(go);
  return go;
}

GameObject* GameObject::CreateInScene(std::string name, const Scene& scene) {
  // Tested before anything is allocated, so a refused call leaves no object behind.
  if (!scene.isLoaded()) {
    Log::Error("Cannot create '" + name + "' in a scene that is not loaded");
    return nullptr;
  }
  auto* go = new GameObject(std::move(name));
  World::Register(go);
  go->transform_ = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
  World::AttachToScene(go, scene.handle());
  World::RefreshActive(go);
  return go;
}

// With no RefreshActive here, activeInHierarchy_ stays false although activeSelf_ is true, and
// components attached later are not enabled.
GameObject* GameObject::CreateTemplate(std::string name) {
  auto* go = new GameObject(std::move(name));
  go->isTemplate_ = true;
  World::Register(go);
  go->transform_ = static_cast<Transform*>(go->Attach(std::make_unique<Transform>()));
  return go;
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  World::RefreshActive(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  // The Transform's own transform_ therefore points to itself.
  if (!transform_) transform_ = dynamic_cast<Transform*>(c);  // an object's first component is its transform
  c->transform_ = transform_;
  components_.push_back(std::move(component));
  World::Register(c);
  // Comes last because hooks may run inside it: they need the object, the transform and the list
  // entry in place.
  if (activeInHierarchy_ && !destroyed()) World::DeliverEnable(c);
  return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  auto component = TypeRegistry::Create(typeName);
  if (!component) {
    Log::Error("AddComponent on '" + name_ + "': unknown component type '" + std::string(typeName) + "'");
    return nullptr;
  }
  return Attach(std::move(component));
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  bool found = false;
  // Index loop: a handler may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    // A raw pointer survives growth of the list, which moves the owning pointers but not the
    // components.
    Component* c = components_[i].get();
    if (c->destroyed()) continue;
    if (TypeRegistry::Call(*c, method, arg)) found = true;
  }
  return found;
}

}  // namespace engine
