/*
 * Loads the settings record from the preference store, keeps it in memory as state and writes it
 * back as XML. Awake makes the first instance the one in use and loads at once; Load falls back to
 * a saved set of defaults when there is no text or it cannot be read. Other code changes state
 * directly and then calls Save, because nothing is written until then.
 */
#include "run_model/save/SaveManager.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace {
engine::Ref<SaveManager> instance_;
}  // namespace

SaveManager* SaveManager::Instance() { return instance_.get(); }

void SaveManager::Awake() {
  // A duplicate leaves before Load, so it neither reads nor rewrites the stored settings.
  if (instance_ && instance_.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  Load();
}

void SaveManager::Load() {
  if (!engine::PlayerPrefs::HasKey(SaveKey)) {
    NewSave();
    return;
  }
  const std::string text = engine::PlayerPrefs::GetString(SaveKey);
  if (std::optional<PlayerSave> read = Deserialize(text)) {
    state = *read;
    return;
  }
  engine::Log::Error(std::string("SaveManager: preference \"") + SaveKey +
                     "\" is not a readable PlayerSave; kept as \"" + UnreadableKey + "\" and the defaults saved");
  // Only the first unreadable text is kept; a later one does not replace it. The copy is made
  // before NewSave overwrites the original key.
  if (!engine::PlayerPrefs::HasKey(UnreadableKey)) engine::PlayerPrefs::SetString(UnreadableKey, text);
  NewSave();
}

void SaveManager::Save() { engine::PlayerPrefs::SetString(SaveKey, Serialize(state)); }

// Replaces the record in memory and also the stored text, so the former settings are gone from
// both.
void SaveManager::NewSave() {
  state = PlayerSave{};
  Save();
  engine::Log::Info("Creating new save file");
}

void SaveManager::UpdateLockState(const std::string& name, int value) {
  engine::PlayerPrefs::SetInt(name + "_LOCK", value);
}

void SaveManager::UpdateCharacterMaxLevel(const std::string& name, int level) {
  // With nothing saved the comparison is against -1, so a first level of 0 is stored; after a 3, a
  // 2 or another 3 writes nothing.
  if (level > engine::PlayerPrefs::GetInt(name + "_Level", -1)) engine::PlayerPrefs::SetInt(name + "_Level", level);
}

void SaveManager::SaveIntKeyValueData(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }

std::string SaveManager::Serialize(const PlayerSave& save) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("PlayerSave");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_child("ShowPing").text() = save.ShowPing ? "true" : "false";
  root.append_child("ShowFrameRate").text() = save.ShowFrameRate ? "true" : "false";
  // No element is written when no language is chosen, which Deserialize reads back as none.
  if (save.LanguageCode) root.append_child("LanguageCode").text() = save.LanguageCode->c_str();
  std::ostringstream out;
  // The library's own declaration is switched off because one is put in front by hand below;
  // otherwise the text would carry two.
  doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  // The declaration the settings were always stored with; the text itself is UTF-8.
  return std::string("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n") + out.str();
}

namespace {
// `value` comes in holding the default and changes only on an exact match. Case and surrounding
// spaces count, so "True" is logged and the default stays; an empty element is logged too, while a
// missing one is passed over silently.
void ReadBool(const pugi::xml_node& root, const char* name, bool& value) {
  const pugi::xml_node node = root.child(name);
  if (!node) return;
  const std::string text = node.text().as_string();
  if (text == "true" || text == "1")
    value = true;
  else if (text == "false" || text == "0")
    value = false;
  else
    engine::Log::Error(std::string("SaveManager: preference \"save\": field '") + name + "': \"" + text +
                       "\" is not true or false; kept " + (value ? "true" : "false"));
}
}  // namespace

std::optional<PlayerSave> SaveManager::Deserialize(const std::string& text) {
  pugi::xml_document doc;
  // The text is UTF-8 whatever its declaration says.
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8))
    return std::nullopt;
  const pugi::xml_node root = doc.child("PlayerSave");
  if (!root) return std::nullopt;
  PlayerSave save;
  ReadBool(root, "ShowPing", save.ShowPing);
  ReadBool(root, "ShowFrameRate", save.ShowFrameRate);
  // pugixml returns an empty string, not null, for an element without text, so the dereference is
  // valid and an empty element counts as no language.
  if (const pugi::xml_node language = root.child("LanguageCode"); language && *language.text().get())
    save.LanguageCode = language.text().get();
  return save;
}

void RegisterSaveManagerTypes() {
  ARENA_REGISTER_TYPE(SaveManager);
  // Lets go of the instance only; the stored preferences stay.
  engine::RegisterReset([] { instance_.Reset(); });
}
