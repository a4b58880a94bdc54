#pragma once

class ADBuyUI;

// The built-in player's way with ads: it answers the watch-ads dialog with
// yes (again whenever a video is loaded and the dialog still waits; no when
// no rewarded-video network is configured or none answers for 10 s) and
// closes the ad page as soon as its close button works. Acts while the
// object lives; one at a time.
class AdWatcher {
 public:
  AdWatcher();
  ~AdWatcher();
  AdWatcher(const AdWatcher&) = delete;
  AdWatcher& operator=(const AdWatcher&) = delete;

 private:
  int hook_;
};
