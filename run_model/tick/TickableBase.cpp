/*
 * Ties an object's engine callbacks to the dispatcher's lists: waking or enabling registers it,
 * disabling or destroying takes it back. One flag remembers which state it is in.
 */
#include "run_model/tick/TickableBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "run_model/tick/UpdateManager.h"

namespace {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates the name with malloc, hence the free; when it fails, the raw type
  // name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

engine::Transform* TickableBase::CachedTransform() {
  if (!m_cachedTransform) m_cachedTransform = transform();
  return m_cachedTransform.get();
}

void TickableBase::Awake() { Register(); }

void TickableBase::OnEnable() { Register(); }

void TickableBase::OnDisable() { Unregister(); }

void TickableBase::OnDestroy() { Unregister(); }

void TickableBase::Register() {
  // Awake and OnEnable both come here; without the flag one object would be listed twice and
  // stepped twice per pass.
  if (isRegister) return;
  // Without TICKABLE_HOOKS a class is stepped with the hooks of a base.
  ARENA_ASSERT(tickHooksOwner() == typeid(*this),
               ClassName(typeid(*this)) + " on \"" + name() +
                   "\" does not declare its ticked hooks (TICKABLE_HOOKS); it is stepped as " +
                   ClassName(tickHooksOwner()));
  UpdateManager::AddItem(this);
  isRegister = true;
}

void TickableBase::Unregister() {
  if (!isRegister) return;
  UpdateManager::RemoveSpecificItem(this);
  isRegister = false;
}
