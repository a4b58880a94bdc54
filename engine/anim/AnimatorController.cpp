/*
 * Builds the state graph an animator runs on, either through the Add methods or from a JSON
 * document read by from_json. Parameters, states and transitions sit in vectors and are found by
 * name with a linear search, and their order matters: parameter positions index the machine's
 * values, and earlier transitions win. The Read functions pass one JSON section each through the
 * same Add methods. A bad entry is logged with its place in the document and skipped, so the rest
 * still loads.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimAssetReader.h"
#include "engine/io/Log.h"

namespace engine {

// A name that exists already is overwritten in place, so its index stays the same and no duplicate
// arises. The returned reference points into the vector and is good only until the next parameter
// is added.
AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, bool defaultValue) {
  for (auto& p : parameters_) {
    if (p.name == name) {
      p.type = type;
      p.defaultValue = defaultValue;
      return p;
    }
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  return parameters_.back();
}

// Adding a known name again replaces its clip and speed but keeps the hooks it has collected. As
// with parameters, the reference does not survive the next added state.
AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  // Copies the name before it is moved into the new state below.
  if (defaultState_.empty()) defaultState_ = name;
  for (auto& s : states_) {
    if (s.name == name) {
      s.clip = std::move(clip);
      s.speed = speed;
      return s;
    }
  }
  states_.push_back({std::move(name), std::move(clip), speed, {}});
  return states_.back();
}

// Names are not checked here, so code may add transitions before their states; the state machine
// warns about unknown ones when it is given the controller. Order of adding is priority among
// transitions of the same kind.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition({}, std::move(to));
}

// The state has to exist already: for an unknown name the factory is dropped after the warning.
void AnimatorController::AddStateHook(const std::string& state, AnimatorStateHookFactory factory) {
  for (auto& s : states_) {
    if (s.name == state) {
      s.hooks.push_back(std::move(factory));
      return;
    }
  }
  Log::Warning("Animator controller has no state \"" + state + "\" for a state hook");
}

// The pointer leads into the state vector, so adding states may invalidate it. Animator relies on
// this too: it subtracts the start of the vector to get a state's index.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
  for (const auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

namespace {
using nlohmann::json;
using namespace anim_detail;

void ReadParameters(const json& doc, AnimatorController& c) {
  const json* list = ReadArray(doc, "parameters", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& p = (*list)[i];
    std::string where = Index("parameters", i);
    std::string name, type = "bool";
    bool value = false;
    if (!p.is_object() || !ReadString(p, "name", where, name) || name.empty()) {
      Bad(where, "needs a \"name\"; left out");
      continue;
    }
    ReadString(p, "type", where, type);
    ReadBool(p, "default", where, value);
    if (type != "bool" && type != "trigger") {
      Bad(Join(where, "type"), "unknown parameter type \"" + type + "\"; bool is used");
      type = "bool";
    }
    // A default given for a trigger is stored but has no effect, since the state machine starts
    // triggers unset.
    c.AddParameter(name, type == "trigger" ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool, value);
  }
}

// An entry is either a plain string naming the hook type or an object with "type" and optional
// "fields". The state must have been added before this runs, because AddStateHook looks it up by
// name.
void ReadHooks(const json& state, const std::string& where, AnimatorController& c, const std::string& stateName) {
  const json* list = ReadArray(state, "hooks", where);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& h = (*list)[i];
    std::string hookWhere = Index(Join(where, "hooks"), i);
    std::string type;
    if (h.is_string())
      type = h.get<std::string>();
    else if (h.is_object())
      ReadString(h, "type", hookWhere, type);
    const AnimatorStateHooks::Reader* reader = AnimatorStateHooks::Find(type);
    if (!reader) {
      Bad(hookWhere, "unknown state hook \"" + type + "\"; left out");
      continue;
    }
    // Static, so that the reference below can bind to it without copying any JSON.
    static const json kNoFields = json::object();
    const json& fields = h.is_object() && h.contains("fields") && h["fields"].is_object() ? h["fields"] : kNoFields;
    // A reader may return an empty factory, and then no hook is added.
    if (AnimatorStateHookFactory factory = (*reader)(fields, CurrentSource() + ": " + hookWhere))
      c.AddStateHook(stateName, std::move(factory));
  }
}

void ReadStates(const json& doc, AnimatorController& c) {
  const json* list = ReadArray(doc, "states", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& s = (*list)[i];
    std::string where = Index("states", i);
    std::string name, clipPath;
    if (!s.is_object() || !ReadString(s, "name", where, name) || name.empty()) {
      Bad(where, "needs a \"name\"; left out");
      continue;
    }
    float speed = 1.0f;
    ReadNumber(s, "speed", where, speed);
    std::shared_ptr<const AnimationClip> clip;
    // A missing or null clip is a legal state of length 0 and is not reported.
    bool noClip = !s.contains("clip") || s["clip"].is_null();
    if (!noClip && ReadString(s, "clip", where, clipPath) && !clipPath.empty()) clip = AnimationClip::Load(clipPath);
    c.AddState(name, std::move(clip), speed);
    ReadHooks(s, where, c, name);
  }
}

bool KnownState(const AnimatorController& c, const std::string& name, const std::string& field) {
  if (c.FindState(name)) return true;
  Bad(field, "unknown state \"" + name + "\"; left out");
  return false;
}

void ReadTransitions(const json& doc, AnimatorController& c) {
  const json* list = ReadArray(doc, "transitions", "");
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& t = (*list)[i];
    std::string where = Index("transitions", i);
    if (!t.is_object()) {
      Bad(where, "not an object; left out");
      continue;
    }
    std::string from, to;
    ReadString(t, "from", where, from);
    ReadString(t, "to", where, to);
    // "*" becomes the empty name, which is how a transition from any state is stored.
    if (from == "*") from.clear();
    // An unknown source ends the check at once, so one bad transition logs one unknown state and
    // not two.
    if ((!from.empty() && !KnownState(c, from, Join(where, "from"))) || !KnownState(c, to, Join(where, "to"))) {
      continue;
    }
    // Conditions are gathered here first and the transition is added only when all of them are
    // usable, so a half-read one never reaches the controller.
    std::vector<AnimatorCondition> conds;
    bool usable = true;
    if (const json* conditions = ReadArray(t, "conditions", where)) {
      for (size_t k = 0; k < conditions->size(); ++k) {
        const json& cond = (*conditions)[k];
        std::string condWhere = Index(Join(where, "conditions"), k);
        AnimatorCondition condition;
        if (!cond.is_object() || !ReadString(cond, "parameter", condWhere, condition.parameter)) {
          Bad(condWhere, "needs a \"parameter\"; the transition is left out");
          usable = false;
          break;
        }
        if (!c.FindParameter(condition.parameter)) {
          // Without it the transition would fire unconditioned: drop it whole.
          Bad(Join(condWhere, "parameter"),
              "unknown parameter \"" + condition.parameter + "\"; the transition is left out");
          usable = false;
          break;
        }
        ReadBool(cond, "value", condWhere, condition.value);
        conds.push_back(std::move(condition));
      }
    }
    if (!usable) continue;
    AnimatorTransition& added = from.empty() ? c.AddAnyStateTransition(to) : c.AddTransition(from, to);
    added.conditions = std::move(conds);
    float exitTime = 1.0f;
    // Only a number that was read switches the exit time on; otherwise the transition depends on
    // its conditions alone.
    if (ReadNumber(t, "exitTime", where, exitTime)) added.AfterExitTime(exitTime);
    ReadBool(t, "canTransitionToSelf", where, added.canTransitionToSelf);
  }
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(std::string_view path) {
  return LoadAsset<AnimatorController>(path);
}

bool ReadTemplateField(const json& j, std::shared_ptr<const AnimatorController>& out) { return ReadAssetField(j, out); }

// Parameters and states come before transitions, which are checked against both. The named default
// is set after the states for the same reason, replacing the first state that AddState chose.
void from_json(const json& doc, AnimatorController& c) {
  if (!doc.is_object()) {
    Bad("(document)", "not an object; a controller without states is used");
    return;
  }
  ReadParameters(doc, c);
  ReadStates(doc, c);
  std::string start;
  if (ReadString(doc, "default", "", start)) {
    if (c.FindState(start))
      c.SetDefaultState(start);
    else
      Bad("default", "unknown state \"" + start + "\"; the first state is used");
  }
  ReadTransitions(doc, c);
}

}  // namespace engine
