/*
 * Holds the one installed analytics client and provides two kinds: one records calls in memory as
 * text, the other appends them to a file as one JSON object per line. Callers reach the client
 * through Current, which gives null while none is installed. The file is opened by the first line
 * written, not by the constructor.
 */
#include "platform/config/AnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/TestReset.h"
#include "engine/io/Log.h"

namespace {
std::unique_ptr<AnalyticsClient>& Installed() {
  static std::unique_ptr<AnalyticsClient> client;
  return client;
}

// Player-supplied text may not be valid UTF-8; such bytes are replaced rather than lost with the line.
std::string Dump(const nlohmann::ordered_json& line) {
  // The library's default handler would throw on such bytes. An indent of -1 keeps the object on
  // one line, as the file format needs.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

AnalyticsClient* AnalyticsClient::Current() { return Installed().get(); }
// The slot owns the client: installing another destroys the previous one, and pointers obtained
// from Current become invalid.
void AnalyticsClient::Install(std::unique_ptr<AnalyticsClient> client) { Installed() = std::move(client); }

// The returned pointer does not own the recorder and is valid only until the next Install.
RecordingAnalytics* RecordingAnalytics::InstallNew() {
  auto recorder = std::make_unique<RecordingAnalytics>();
  RecordingAnalytics* raw = recorder.get();
  Install(std::move(recorder));
  return raw;
}

void RecordingAnalytics::Start(const std::string& appKey, const std::string& channel) {
  calls_.push_back("start " + appKey + " " + channel);
}
void RecordingAnalytics::SetLogEnabled(bool enabled) { calls_.push_back(enabled ? "log on" : "log off"); }
// The id is kept twice: within the full call trace, and alone in events_ without its label.
void RecordingAnalytics::Event(const std::string& id, const std::string& label) {
  calls_.push_back(label.empty() ? "event " + id : "event " + id + " " + label);
  events_.push_back(id);
}
void RecordingAnalytics::SetUserLevel(int level) { calls_.push_back("level " + std::to_string(level)); }
void RecordingAnalytics::UseItem(const std::string& item, int count, double price) {
  // The JSON number form keeps the price short: 1.5 is recorded as "1.5", where std::to_string
  // would give "1.500000".
  calls_.push_back("use " + item + " " + std::to_string(count) + " " + nlohmann::json(price).dump());
}
void RecordingAnalytics::StartLevel(const std::string& level) { calls_.push_back("start level " + level); }
void RecordingAnalytics::FinishLevel(const std::string& level) { calls_.push_back("finish level " + level); }
void RecordingAnalytics::FailLevel(const std::string& level) { calls_.push_back("fail level " + level); }
void RecordingAnalytics::OnPause() { calls_.push_back("pause"); }
void RecordingAnalytics::OnResume() { calls_.push_back("resume"); }
void RecordingAnalytics::OnKillProcess() { calls_.push_back("quit"); }
std::vector<std::string> RecordingAnalytics::events() const { return events_; }

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalytics::Write(const std::string& line) {
  // One failed open stops writing for the life of this object, so the error is logged once and not
  // for every event.
  if (failed_) return;
  if (!out_.is_open()) {
    std::error_code ec;
    // The error code only keeps this call from throwing; if the folder is missing, the open below
    // fails and reports it.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Appending keeps the lines of earlier runs, and binary mode keeps '\n' a single byte on every
    // platform.
    out_.open(file_, std::ios::app | std::ios::binary);
    if (!out_) {
      failed_ = true;
      engine::Log::Error("Analytics: " + file_.string() + " could not be opened; events are not kept");
      return;
    }
  }
  out_ << line << '\n';
  // Flushed per line, so that lines already written do not wait in the stream's buffer if the
  // process is killed.
  out_.flush();
}

void JsonLinesAnalytics::Start(const std::string&, const std::string& channel) {
  // The key stays out of the file: it is the operator's, not the player's.
  Write(Dump({{"app", "start"}, {"channel", channel}}));
}
void JsonLinesAnalytics::SetLogEnabled(bool) {}
void JsonLinesAnalytics::Event(const std::string& id, const std::string& label) {
  nlohmann::ordered_json line{{"event", id}};
  // The field is left out when there is no label: {"event":"a"} against {"event":"a","label":"b"}.
  if (!label.empty()) line["label"] = label;
  Write(Dump(line));
}
// The line holds no text from outside, only a number, so the replacing Dump is not needed.
void JsonLinesAnalytics::SetUserLevel(int level) { Write(nlohmann::ordered_json{{"user_level", level}}.dump()); }
void JsonLinesAnalytics::UseItem(const std::string& item, int count, double price) {
  Write(Dump({{"use_item", item}, {"count", count}, {"price", price}}));
}
void JsonLinesAnalytics::StartLevel(const std::string& level) { Write(Dump({{"level_start", level}})); }
void JsonLinesAnalytics::FinishLevel(const std::string& level) { Write(Dump({{"level_finish", level}})); }
void JsonLinesAnalytics::FailLevel(const std::string& level) { Write(Dump({{"level_fail", level}})); }
void JsonLinesAnalytics::OnPause() { Write(R"({"app":"pause"})"); }
void JsonLinesAnalytics::OnResume() { Write(R"({"app":"resume"})"); }
void JsonLinesAnalytics::OnKillProcess() { Write(R"({"app":"quit"})"); }

void RegisterAnalyticsClientTypes() {
  // Removing the client also destroys it, which closes a file it had open.
  engine::RegisterReset([] { AnalyticsClient::Install(nullptr); });
}
