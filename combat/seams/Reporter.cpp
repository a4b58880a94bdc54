// STAND-IN: deleted by the analytics reporter's own work.
#include "combat/seams/Reporter.h"

#include "engine/core/TestReset.h"

namespace {
std::vector<std::string> sent;
}  // namespace

void Reporter::Event(const std::string& ev) { sent.push_back(ev); }

const std::vector<std::string>& Reporter::SentEvents() { return sent; }

void RegisterReporterTypes() {
  engine::RegisterReset([] { sent.clear(); });
}
