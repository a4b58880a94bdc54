#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The analytics service's client, as the host and the reporter reach it. One
// client is installed for the process; without one every call is dropped.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void Start(const std::string& appKey, const std::string& channel) = 0;
  virtual void SetLogEnabled(bool enabled) = 0;
  // An empty label sends the event alone.
  virtual void Event(const std::string& id, const std::string& label) = 0;
  virtual void SetUserLevel(int level) = 0;
  virtual void UseItem(const std::string& item, int count, double price) = 0;
  virtual void StartLevel(const std::string& level) = 0;
  virtual void FinishLevel(const std::string& level) = 0;
  virtual void FailLevel(const std::string& level) = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnKillProcess() = 0;

  // The client in use, or null. The test reset removes it.
  static AnalyticsClient* Current();
  static void Install(std::unique_ptr<AnalyticsClient> client);
};

// Keeps every call as a line of text ("event StartGame_0_X", "pause"...), for tests.
class RecordingAnalytics : public AnalyticsClient {
 public:
  // Installs a new recorder and returns it (owned by the installation).
  static RecordingAnalytics* InstallNew();

  void Start(const std::string& appKey, const std::string& channel) override;
  void SetLogEnabled(bool enabled) override;
  void Event(const std::string& id, const std::string& label) override;
  void SetUserLevel(int level) override;
  void UseItem(const std::string& item, int count, double price) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level) override;
  void FailLevel(const std::string& level) override;
  void OnPause() override;
  void OnResume() override;
  void OnKillProcess() override;

  const std::vector<std::string>& calls() const { return calls_; }
  // The ids of the events sent, in order.
  std::vector<std::string> events() const;

 private:
  std::vector<std::string> calls_;
  std::vector<std::string> events_;
};

// The desktop's client: one JSON object per line appended to a file
// ({"event":"scene_Splash"}, {"event":"X","label":"Y"}, {"app":"pause"}, ...).
// A file that cannot be opened is logged once and nothing is written.
class JsonLinesAnalytics : public AnalyticsClient {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file);

  void Start(const std::string& appKey, const std::string& channel) override;
  void SetLogEnabled(bool enabled) override;
  void Event(const std::string& id, const std::string& label) override;
  void SetUserLevel(int level) override;
  void UseItem(const std::string& item, int count, double price) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level) override;
  void FailLevel(const std::string& level) override;
  void OnPause() override;
  void OnResume() override;
  void OnKillProcess() override;

 private:
  void Write(const std::string& line);

  std::filesystem::path file_;
  std::ofstream out_;
  bool failed_ = false;
};
