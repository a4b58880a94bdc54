/*
 * Keeps a list of entries, each pairing a pointer event with a callback, and runs the matching
 * ones when the event system calls a handler. HandlesEvent reads the same list, so the entries
 * also decide which events stop at this object. The template readers build that list from JSON.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/Log.h"
#include "engine/ui/UIFields.h"

namespace engine {

EventTrigger::~EventTrigger() = default;

// The reference holds only until the list next grows or loses entries.
EventTrigger::Entry& EventTrigger::Add(EventTriggerType type) {
  triggers_.push_back({type, {}});
  return triggers_.back();
}

bool EventTrigger::HandlesEvent(EventTriggerType type) const {
  return std::any_of(triggers_.begin(), triggers_.end(), [type](const Entry& e) { return e.eventID == type; });
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& d) {
  // By index, each entry copied: a callback may add or remove entries.
  for (size_t i = 0; i < triggers_.size(); ++i) {
    if (triggers_[i].eventID != type) continue;
    UIEvent<PointerEventData&> callback = triggers_[i].callback;
    callback.Invoke(d);
  }
}

bool ReadTemplateField(const nlohmann::json& j, EventTriggerType& out) {
  // Same order as EventTriggerType: position is all that ties a name to its value here.
  static const char* const names[] = {"PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick",
                                      "BeginDrag",    "Drag",        "EndDrag",     "Scroll"};
  return ReadEnumField(j, out, names);
}

bool ReadTemplateField(const nlohmann::json& j, std::vector<EventTrigger::Entry>& out,
                       const FieldInfo::Resolver& resolve) {
  if (!j.is_array()) return false;
  std::vector<EventTrigger::Entry> read;
  for (size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& e = j[i];
    EventTrigger::Entry entry;
    if (!e.is_object() || !e.contains("eventID") || !ReadTemplateField(e["eventID"], entry.eventID)) {
      Log::Error(Template::CurrentField() + " entry " + std::to_string(i) +
                 " names no pointer event (\"eventID\": \"PointerClick\", ...): " + e.dump() + "; it is left out");
      continue;
    }
    // An entry with an unreadable callback is still kept, so HandlesEvent goes on claiming its
    // event.
    if (e.contains("callback") && !ReadTemplateField(e["callback"], entry.callback, resolve))
      Log::Error(Template::CurrentField() + " entry " + std::to_string(i) + ": callback " + e["callback"].dump() +
                 " is not a list of calls; the entry has none");
    read.push_back(std::move(entry));
  }
  // Replaced only at the end; a value that is no array leaves `out` untouched.
  out = std::move(read);
  return true;
}

void RegisterEventTriggerTypes() { ARENA_REGISTER_TYPE(EventTrigger, EventTrigger::DescribeFields(b)); }

}  // namespace engine
