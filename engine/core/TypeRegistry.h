#pragma once

#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/AssetPtr.h"
#include "engine/core/Component.h"
#include "engine/core/MethodArg.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/task/Task.h"

namespace engine {

// A method callable by name: no argument or one string/int/float/bool.
// A sequence method (returning Task) is started as a timed sequence.
struct MethodInfo {
  std::string name;
  bool isSequence = false;
  std::function<void(Component&, const MethodArg&)> call;
  std::function<Task(Component&, const MethodArg&)> start;
};

// A field a template document may set by name. `resolve` turns a reference
// value ({"ref": "Body/Gun", "component": "Gun"}) into an object of the copy.
struct FieldInfo {
  using Resolver = std::function<Object*(const nlohmann::json&)>;
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, const Resolver&)> set;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;  // null for abstract classes
  std::vector<MethodInfo> methods;
  std::vector<FieldInfo> fields;
  // Registered base classes whose methods and fields this class inherits
  // (looked up when asked, so registration order does not matter).
  std::vector<const std::type_info*> bases;
  // Own entries first, then the bases'.
  const MethodInfo* FindMethod(std::string_view method) const;
  const FieldInfo* FindField(std::string_view field) const;
};

// Converts a by-name argument to a method's parameter type (text is parsed
// for numbers and "true"/"false"; a missing argument gives the type's zero).
template <class A>
A ConvertMethodArg(const MethodArg& arg);

namespace detail {
// Invariant-culture number from text; 0, with a warning, when it does not parse.
double ParseNumber(const std::string& text);
// Invariant-culture text of a float ("1.5").
std::string FloatText(float value);

// Template field values: each writes `out` only when the value has the right
// shape (a number, [x, y], [r, g, b] or [r, g, b, a] ...) and says whether it did.
bool ReadFieldValue(const nlohmann::json& j, bool& out);
bool ReadFieldValue(const nlohmann::json& j, double& out);
bool ReadFieldValue(const nlohmann::json& j, std::string& out);
bool ReadFieldValue(const nlohmann::json& j, Vector2& out);
bool ReadFieldValue(const nlohmann::json& j, Color& out);

template <class V>
inline constexpr bool kIsAssetList = false;
template <LoadableAssetPtr P>
inline constexpr bool kIsAssetList<std::vector<P>> = true;

// A template field naming an asset: its path ("Sprites/Burrlet"), or null or
// "" for none. A path that does not load gives null (the loader has logged
// the file); any other value is the wrong kind.
template <class P>
  requires LoadableAssetPtr<P>
bool ReadAssetPath(const nlohmann::json& j, P& out);
template <class P>
  requires LoadableAssetPtr<P>
bool ReadAssetPaths(const nlohmann::json& j, std::vector<P>& out);
bool IsNullJson(const nlohmann::json& j);
bool ReadPathText(const nlohmann::json& j, std::string& out);
bool IsArrayJson(const nlohmann::json& j);
std::vector<const nlohmann::json*> ArrayItems(const nlohmann::json& j);

template <class P>
  requires LoadableAssetPtr<P>
bool ReadAssetPath(const nlohmann::json& j, P& out) {
  if (IsNullJson(j)) {
    out = nullptr;
    return true;
  }
  std::string path;
  if (!ReadPathText(j, path)) return false;
  out = path.empty() ? nullptr : AssetClassOf<P>::Load(path);
  return true;
}

template <class P>
  requires LoadableAssetPtr<P>
bool ReadAssetPaths(const nlohmann::json& j, std::vector<P>& out) {
  if (!IsArrayJson(j)) return false;
  std::vector<P> read;
  for (const nlohmann::json* item : ArrayItems(j)) {
    P asset;
    if (!ReadAssetPath(*item, asset)) return false;
    read.push_back(std::move(asset));
  }
  out = std::move(read);
  return true;
}

// A number in the range of A: finite values beyond it clamp to its ends and
// NaN gives a whole-number 0, where a plain cast would be undefined.
template <class A, class N>
A ClampedNumber(N value) {
  if constexpr (std::is_floating_point_v<N> && (std::is_integral_v<A> || sizeof(A) < sizeof(N))) {
    constexpr N lo = static_cast<N>(std::numeric_limits<A>::lowest());
    constexpr N hi = static_cast<N>(std::numeric_limits<A>::max());
    if constexpr (std::is_integral_v<A>) {
      if (value != value) return A{};
    } else if (value != value || value == std::numeric_limits<N>::infinity() ||
               value == -std::numeric_limits<N>::infinity()) {
      return static_cast<A>(value);
    }
    if (value <= lo) return std::numeric_limits<A>::lowest();
    if (value >= hi) return std::numeric_limits<A>::max();
  }
  return static_cast<A>(value);
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class R, class B>
  TypeBuilder& Method(const char* name, R (B::*fn)()) {
    static_assert(std::is_base_of_v<B, T>);
    return Add(name, [fn](Component& c, const MethodArg&) { return (static_cast<T&>(c).*fn)(); });
  }
  template <class R, class B, class A>
  TypeBuilder& Method(const char* name, R (B::*fn)(A)) {
    static_assert(std::is_base_of_v<B, T>);
    using Arg = std::remove_cvref_t<A>;
    return Add(name,
               [fn](Component& c, const MethodArg& a) { return (static_cast<T&>(c).*fn)(ConvertMethodArg<Arg>(a)); });
  }

  template <class R, class B>
  TypeBuilder& Method(const char* name, R (B::*fn)() const) {
    static_assert(std::is_base_of_v<B, T>);
    return Add(name, [fn](Component& c, const MethodArg&) { return (static_cast<const T&>(c).*fn)(); });
  }
  template <class R, class B, class A>
  TypeBuilder& Method(const char* name, R (B::*fn)(A) const) {
    static_assert(std::is_base_of_v<B, T>);
    using Arg = std::remove_cvref_t<A>;
    return Add(name, [fn](Component& c, const MethodArg& a) {
      return (static_cast<const T&>(c).*fn)(ConvertMethodArg<Arg>(a));
    });
  }

  // Inherits the methods and fields registered for base class B.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    info_.bases.push_back(&typeid(B));
    return *this;
  }

  // A field written through a setter, for state a component keeps behind one
  // (an animator's controller): the value is read as a field of type V would be.
  template <class B, class V>
  TypeBuilder& Setter(const char* name, void (B::*set)(V)) {
    static_assert(std::is_base_of_v<B, T>);
    using Value = std::remove_cvref_t<V>;
    info_.fields.push_back({name, [set](Component& c, const nlohmann::json& j, const FieldInfo::Resolver& resolve) {
                              Value value{};
                              if (!SetField(value, j, resolve)) return false;
                              (static_cast<T&>(c).*set)(std::move(value));
                              return true;
                            }});
    return *this;
  }

  // A field read as a value of type V and handed to `accept`, which may refuse
  // it (returns false: the template logs the value as it logs one of the wrong
  // kind, and the component keeps what it had).
  template <class V, class F>
  TypeBuilder& Checked(const char* name, F accept) {
    info_.fields.push_back({name, [accept](Component& c, const nlohmann::json& j, const FieldInfo::Resolver& resolve) {
                              V value{};
                              if (!SetField(value, j, resolve)) return false;
                              return static_cast<bool>(accept(static_cast<T&>(c), std::move(value)));
                            }});
    return *this;
  }

  template <class B, class V>
  TypeBuilder& Field(const char* name, V B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    info_.fields.push_back({name, [member](Component& c, const nlohmann::json& j, const FieldInfo::Resolver& resolve) {
                              return SetField(static_cast<T&>(c).*member, j, resolve);
                            }});
    return *this;
  }

 private:
  template <class F>
  TypeBuilder& Add(const char* name, F f) {
    using R = decltype(f(std::declval<Component&>(), std::declval<const MethodArg&>()));
    MethodInfo m;
    m.name = name;
    if constexpr (std::is_same_v<R, Task>) {
      m.isSequence = true;
      m.start = f;
      m.call = [f](Component& c, const MethodArg& a) { c.StartCoroutine(f(c, a)); };
    } else {
      m.call = [f](Component& c, const MethodArg& a) { (void)f(c, a); };
    }
    info_.methods.push_back(std::move(m));
    return *this;
  }

  template <class V>
  static bool SetField(V& field, const nlohmann::json& j, const FieldInfo::Resolver& resolve) {
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::string> || std::is_same_v<V, Vector2> ||
                  std::is_same_v<V, Color>) {
      return detail::ReadFieldValue(j, field);
    } else if constexpr (std::is_arithmetic_v<V>) {
      double value = 0;
      if (!detail::ReadFieldValue(j, value)) return false;
      field = detail::ClampedNumber<V>(value);
    } else if constexpr (LoadableAssetPtr<V>) {
      return detail::ReadAssetPath(j, field);
    } else if constexpr (detail::kIsAssetList<V>) {
      return detail::ReadAssetPaths(j, field);
    } else if constexpr (requires(const nlohmann::json& js, V& v, const FieldInfo::Resolver& r) {
                           { ReadTemplateField(js, v, r) } -> std::same_as<bool>;
                         }) {
      // A game type whose value holds references (a list of calls on objects).
      return ReadTemplateField(j, field, resolve);
    } else if constexpr (requires(const nlohmann::json& js, V& v) {
                           { ReadTemplateField(js, v) } -> std::same_as<bool>;
                         }) {
      // A game type reads its own fields: a free ReadTemplateField(json, V&)
      // found beside the type.
      return ReadTemplateField(j, field);
    } else {
      return SetRef(field, j, resolve);
    }
    return true;
  }
  template <class U>
  static bool SetRef(Ref<U>& field, const nlohmann::json& j, const FieldInfo::Resolver& resolve) {
    Object* o = resolve(j);
    U* target = dynamic_cast<U*>(o);
    if (!target) return false;
    field = target;
    return true;
  }

  TypeInfo& info_;
};

// Component classes by name: a factory and the methods and fields callable
// by name. Filled at start-up by ARENA_REGISTER_TYPE lines; registrations are
// code, not state, so the test reset leaves them.
class TypeRegistry {
 public:
  template <class T>
  static bool Define(const char* name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo& info = Add(name, typeid(T));
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      info.create = []() -> std::unique_ptr<Component> {
        auto c = std::make_unique<T>();
        SetCloner(*c, CloneFor<T>());
        return c;
      };
    }
    TypeBuilder<T> builder(info);
    describe(builder);
    return true;
  }

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(const std::type_info& type);
  static const TypeInfo* Of(const Component& component) { return Find(typeid(component)); }
  // Every registered class name, sorted (for checks that walk all kinds).
  static std::vector<std::string> Names();
  // A new detached component of the named class; logs an unknown name.
  static std::unique_ptr<Component> Create(std::string_view name);
  // Calls `method` on `component` when its class has it; false otherwise.
  static bool Call(Component& component, std::string_view method, const MethodArg& arg = {});
  // The class name of a component, for log lines ("?" when unregistered).
  static std::string NameOf(const Component& component);

 private:
  static TypeInfo& Add(const char* name, const std::type_info& type);
  static void SetCloner(Component& c, Component* (*clone)(const Component&));
  template <class T>
  static Component* (*CloneFor())(const Component&) {
    if constexpr (std::is_copy_constructible_v<T>)
      return [](const Component& s) -> Component* { return new T(static_cast<const T&>(s)); };
    else
      return nullptr;
  }
};

template <class A>
A ConvertMethodArg(const MethodArg& arg) {
  if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) return detail::FloatText(*f);
    if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
    return {};
  } else if constexpr (std::is_same_v<A, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int>(&arg)) return *i != 0;
    if (auto* f = std::get_if<float>(&arg)) return *f != 0.0f;
    if (auto* s = std::get_if<std::string>(&arg)) return *s == "true" || *s == "True" || *s == "1";
    return false;
  } else if constexpr (std::is_arithmetic_v<A>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<A>(*i);
    if (auto* f = std::get_if<float>(&arg)) return detail::ClampedNumber<A>(*f);
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<A>(*b ? 1 : 0);
    if (auto* s = std::get_if<std::string>(&arg)) return detail::ClampedNumber<A>(detail::ParseNumber(*s));
    return A{};
  } else {
    static_assert(sizeof(A) == 0, "by-name methods take no argument or one string/int/float/bool");
  }
}

}  // namespace engine

#define ARENA_CONCAT_INNER(a, b) a##b
#define ARENA_CONCAT(a, b) ARENA_CONCAT_INNER(a, b)

// One line per component class, in its .cpp file, in the class's namespace:
//   ARENA_REGISTER_TYPE(Unit, ARENA_BASE(Entity), ARENA_METHOD(BurningTimer), ARENA_FIELD(speed));
// Methods reach components whose exact class is registered; a class that
// only derives from a registered one needs its own line (ARENA_BASE suffices).
// The registered name is the class name as written.
#define ARENA_REGISTER_TYPE(Class, ...)                                                   \
  [[maybe_unused]] static const bool ARENA_CONCAT(arena_registered_, __LINE__) =          \
      ::engine::TypeRegistry::Define<Class>(#Class, [](::engine::TypeBuilder<Class>& b) { \
        using Self = Class;                                                               \
        (void)sizeof(Self);                                                               \
        (void)b;                                                                          \
        __VA_ARGS__;                                                                      \
      })
#define ARENA_METHOD(name) b.Method(#name, &Self::name)
#define ARENA_FIELD(name) b.Field(#name, &Self::name)
#define ARENA_BASE(BaseClass) b.Base<BaseClass>()
