#pragma once

#include "engine/io/PlayerPrefs.h"
#include "platform/startup/PrivacyScene.h"

// The device and store services start only once the player agreed to the
// privacy terms; until then they log one info line and stay off.
inline bool PrivacyAgreed() { return engine::PlayerPrefs::GetInt(PrivacyScene::ConsentKey, 0) == 1; }
