#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "platform/ads/base/AdTypes.h"
#include "platform/ads/bridge/AndroidBridge.h"
#include "platform/ads/network/DesktopAdNetwork.h"

// The desktop's stand-ins for the networks' Java bridge classes: each is
// declared once under its class name, maps its load, show and cache methods
// onto DesktopAdNetwork, and turns the network's reports into calls of the
// managers' own callbacks, posted by object and method name.
namespace standin_bridge {

// LoadShows: a load whose ad comes on the screen once loaded (the bridge
// shows it itself). LoadAndShow: one call that opens the ad at once.
enum class Op { EnableDebug, Bind, Load, Show, Cache, Close, LoadShows, LoadAndShow };

// One static method of the class.
struct Method {
  std::string name;
  Op op = Op::Bind;
  EADSDKType type = EADSDKType::None;
  EADStyle style = EADStyle::None;
  // Load: the argument that carries the user id (-1: none). Show: whether
  // the method answers a bool (else nothing).
  int userIdArg = -1;
  bool answersBool = false;
};

// A manager's object and its callbacks by report. An empty name means the
// manager has no such callback: the report goes nowhere.
struct Receiver {
  std::string object;
  std::string loadOk, loadFail, show, complete, skip, close;
};

// Where the reports of one type go: the first receiver whose object exists
// (two managers may share one set of methods; the first is the one the show
// policy asks).
struct Callbacks {
  EADSDKType type = EADSDKType::None;
  std::vector<Receiver> receivers;
};

// Registers the class with the desktop bridge and routes the types' reports.
void Declare(const std::string& className, std::vector<Method> methods, std::vector<Callbacks> callbacks);

// Hands a report of the desktop network to the stand-in class of its type:
// false when no class routes the type (it goes to the shells' path then).
bool Deliver(EADSDKType type, DesktopAdNetwork::Report report, const std::string& message);

// Every call the stand-in classes received since the last test reset:
// "com.x.Bridge.bind(<activity>, \"key\")".
const std::vector<std::string>& Received();

}  // namespace standin_bridge
