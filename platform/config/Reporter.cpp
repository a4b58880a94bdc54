/*
 * Passes each event on to UmengSDKHost unchanged, keeping no state.
 */
#include "platform/config/Reporter.h"

#include "platform/config/UmengSDKHost.h"

void Reporter::Event(const std::string& ev) { UmengSDKHost::Event(ev); }
