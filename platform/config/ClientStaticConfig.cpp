/*
 * Turns the text of a JSON document into a record by means of one table that pairs a key with a
 * pointer to the member it fills. FromJson walks that table, not the document, so a key without a
 * row is never looked at. The kind of member pointer in the row picks the Read overload that
 * checks and stores the value. IsFieldName searches the same table, so both agree on which keys
 * count. Parsing never writes the shared Instance: the caller has to store the returned record
 * there, and the reset hook puts the defaults back.
 */
#include "platform/config/ClientStaticConfig.h"

#include <cstdint>
#include <limits>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"

// Built during static initialisation, so the initialiser of a global in another source file can't
// count on it being ready.
ClientStaticConfig ClientStaticConfig::Instance;

namespace {

using C = ClientStaticConfig;
using Member = std::variant<bool C::*, int C::*, std::string C::*, std::vector<std::string> C::*>;

// One row of the table. The member pointer names a slot in whichever record it is applied to, not
// an address inside Instance. A new member of the class needs a row, or it keeps its default
// without a log line, whatever the document says.
struct Field {
  const char* name;
  Member member;
};

// Every field the document may set, in declaration order.
const Field kFields[] = {
    {"VersionEnable", &ClientStaticConfig::VersionEnable},
    {"GameServerAdress", &ClientStaticConfig::GameServerAdress},
    {"ResourceAdress", &ClientStaticConfig::ResourceAdress},
    {"GameUrl", &ClientStaticConfig::GameUrl},
    {"EnableADBanner", &ClientStaticConfig::EnableADBanner},
    {"EnableADFullScreen", &ClientStaticConfig::EnableADFullScreen},
    {"EnableADReward", &ClientStaticConfig::EnableADReward},
    {"EnableADInterstitial", &ClientStaticConfig::EnableADInterstitial},
    {"EnableADSplash", &ClientStaticConfig::EnableADSplash},
    {"EnableADNative", &ClientStaticConfig::EnableADNative},
    {"EnableGameLoginAD", &ClientStaticConfig::EnableGameLoginAD},
    {"EnableADCount", &ClientStaticConfig::EnableADCount},
    {"EnableADEndReport", &ClientStaticConfig::EnableADEndReport},
    {"EnableInGameAD", &ClientStaticConfig::EnableInGameAD},
    {"EnableInRoomAD", &ClientStaticConfig::EnableInRoomAD},
    {"EnableShopAD", &ClientStaticConfig::EnableShopAD},
    {"EnableReturnGameLoginAD", &ClientStaticConfig::EnableReturnGameLoginAD},
    {"EnableReturnButtonAD", &ClientStaticConfig::EnableReturnButtonAD},
    {"EnableSuitAD", &ClientStaticConfig::EnableSuitAD},
    {"EnablePetEventAD", &ClientStaticConfig::EnablePetEventAD},
    {"EnablePettryAD", &ClientStaticConfig::EnablePettryAD},
    {"EnableDmmInGameAd", &ClientStaticConfig::EnableDmmInGameAd},
    {"EnableDmmDieAd", &ClientStaticConfig::EnableDmmDieAd},
    {"EnableDieTaskDoneAD", &ClientStaticConfig::EnableDieTaskDoneAD},
    {"EnableDieDiscussAD", &ClientStaticConfig::EnableDieDiscussAD},
    {"AD_Main_In", &ClientStaticConfig::AD_Main_In},
    {"AD_Main_Endin", &ClientStaticConfig::AD_Main_Endin},
    {"AD_Match_In", &ClientStaticConfig::AD_Match_In},
    {"AD_Mapintroduce_In", &ClientStaticConfig::AD_Mapintroduce_In},
    {"AD_Battle_In", &ClientStaticConfig::AD_Battle_In},
    {"AD_settle_In", &ClientStaticConfig::AD_settle_In},
    {"AD_Defeat_In", &ClientStaticConfig::AD_Defeat_In},
    {"AD_Victory_In", &ClientStaticConfig::AD_Victory_In},
    {"EnableLoopAD", &ClientStaticConfig::EnableLoopAD},
    {"TestAD", &ClientStaticConfig::TestAD},
    {"OrderADBanner", &ClientStaticConfig::OrderADBanner},
    {"OrderADFullScreen", &ClientStaticConfig::OrderADFullScreen},
    {"OrderADReward", &ClientStaticConfig::OrderADReward},
    {"OrderADInterstitial", &ClientStaticConfig::OrderADInterstitial},
    {"OrderADSplash", &ClientStaticConfig::OrderADSplash},
    {"OrderADNative", &ClientStaticConfig::OrderADNative},
    {"EnableTaskDoneAD", &ClientStaticConfig::EnableTaskDoneAD},
    {"EnableDieAD", &ClientStaticConfig::EnableDieAD},
    {"ChatType", &ClientStaticConfig::ChatType},
    {"EnableDayFreeVoice", &ClientStaticConfig::EnableDayFreeVoice},
    {"FreeVoiceNumber", &ClientStaticConfig::FreeVoiceNumber},
    {"IOSCheck", &ClientStaticConfig::IOSCheck},
    {"GameAINumber", &ClientStaticConfig::GameAINumber},
    {"MetaBannerADInterVal", &ClientStaticConfig::MetaBannerADInterVal},
    {"MetaInterADInterval", &ClientStaticConfig::MetaInterADInterval},
    {"MetaFullScreenADInterval", &ClientStaticConfig::MetaFullScreenADInterval},
    {"MetaNativeADInterval", &ClientStaticConfig::MetaNativeADInterval},
    {"AD_GameLogin", &ClientStaticConfig::AD_GameLogin},
    {"AD_Death", &ClientStaticConfig::AD_Death},
    {"AD_End", &ClientStaticConfig::AD_End},
    {"AD_ReturnToGameLogin", &ClientStaticConfig::AD_ReturnToGameLogin},
    {"AutoFire", &ClientStaticConfig::AutoFire},
    {"AutoFireDefault", &ClientStaticConfig::AutoFireDefault},
    {"LoopTime", &ClientStaticConfig::LoopTime},
    {"ModeProbability", &ClientStaticConfig::ModeProbability},
    {"EnableStartWaveAD", &ClientStaticConfig::EnableStartWaveAD},
    {"EnableEndWaveAD", &ClientStaticConfig::EnableEndWaveAD},
    {"EnableStartShopAD", &ClientStaticConfig::EnableStartShopAD},
    {"EnableEndGameAD", &ClientStaticConfig::EnableEndGameAD},
    {"EnableBackToGameloginAD", &ClientStaticConfig::EnableBackToGameloginAD},
    {"RebirthCount", &ClientStaticConfig::RebirthCount},
    {"RebirthNeedADCount", &ClientStaticConfig::RebirthNeedADCount},
    {"ShopBuyAssetCount", &ClientStaticConfig::ShopBuyAssetCount},
    {"ShopBuyAssetNeedADCount", &ClientStaticConfig::ShopBuyAssetNeedADCount},
    {"ShopAssetParameter", &ClientStaticConfig::ShopAssetParameter},
    {"CharacterADNumber", &ClientStaticConfig::CharacterADNumber},
    {"PauseADNumber", &ClientStaticConfig::PauseADNumber},
};

// Takes only true and false: a 1 or the text "true" is refused. As in the other overloads, a
// refusal leaves `out` untouched, which is how a field keeps its default.
bool Read(const nlohmann::json& v, bool& out, const char* /*field*/) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

// Accepts whole numbers that fit an int. A number written with a fraction, even 60.0, is stored by
// the parser as floating point and is refused.
bool Read(const nlohmann::json& v, int& out, const char* /*field*/) {
  // Has to come before the signed test, because is_number_integer is also true for unsigned
  // values. The parser stores non-negative integers as unsigned, and the largest of them would not
  // fit the int64 read below. 3000000000 is above 2147483647, so it is refused here instead of
  // being cut down by the cast.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(u);
    return true;
  }
  // Reached by negative numbers from a parsed document. The range is checked in 64 bits before the
  // cast: -5 is stored, -3000000000 is refused.
  if (v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
  }
  return false;
}

// An empty string is a valid value and replaces a default that is not empty.
bool Read(const nlohmann::json& v, std::string& out, const char* /*field*/) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

// `field` names the list in the log lines of its entries.
bool Read(const nlohmann::json& v, std::vector<std::string>& out, const char* field) {
  // Only a value that is no array at all fails the field. An array always succeeds, even if every
  // entry is dropped and the list ends up empty.
  if (!v.is_array()) return false;
  std::vector<std::string> items;
  items.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    // One entry that is not a token is dropped, not the whole order list.
    if (!v[i].is_string()) {
      // The number logged is the position in the document's array, not in the shortened list:
      // ["a", 7, "b"] reports entry 1 and yields "a", "b".
      engine::Log::Error(std::string("ClientStaticConfig: field \"") + field + "\" entry " + std::to_string(i) +
                         " is not a string; that entry is skipped");
      continue;
    }
    items.push_back(v[i].get<std::string>());
  }
  // Replaces the whole list, so entries are never added to those of a default.
  out = std::move(items);
  return true;
}

// The case numbers are the positions of the types in Member. Reordering that variant without
// changing this switch puts the wrong type in the log line, and a type added at its end would be
// reported as an array of strings.
const char* TypeName(const Member& m) {
  switch (m.index()) {
    case 0: return "a boolean";
    case 1: return "an integer";
    case 2: return "a string";
    default: return "an array of strings";
  }
}

}  // namespace

ClientStaticConfig ClientStaticConfig::FromJson(std::string_view text) {
  ClientStaticConfig config;
  // With exceptions off, bad text, empty text included, gives a discarded value instead of a
  // throw, so the next test must come before any lookup.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error(doc.is_discarded()
                           ? "ClientStaticConfig: the configuration document is not valid JSON; using the defaults"
                           : "ClientStaticConfig: the configuration document is not a JSON object; using the defaults");
    return config;
  }
  for (const Field& field : kFields) {
    auto it = doc.find(field.name);
    // Absence is normal and is not logged. A key present with null is different: it goes on to
    // Read, fails there and is logged.
    if (it == doc.end()) continue;
    // The lambda is compiled once for each type in Member, and `config.*member` is a reference to
    // the real field, so ordinary overload resolution finds the matching Read. A type added to
    // Member needs its own overload.
    bool ok = std::visit([&](auto member) { return Read(*it, config.*member, field.name); }, field.member);
    if (!ok) {
      engine::Log::Error(std::string("ClientStaticConfig: field \"") + field.name + "\" is not " +
                         TypeName(field.member) + "; it keeps its default");
    }
  }
  return config;
}

// Compares the exact spelling, upper and lower case included. True says nothing about whether the
// key's value has the right type.
bool ClientStaticConfig::IsFieldName(std::string_view key) {
  for (const Field& field : kFields)
    if (key == field.name) return true;
  return false;
}

void RegisterClientStaticConfigTypes() {
  // Assigns into the existing object, so a pointer to Instance stays good across a reset, but one
  // to an element of its lists does not.
  engine::RegisterReset([] { ClientStaticConfig::Instance = ClientStaticConfig(); });
}
