/*
 * Keeps the player's transform through an engine reference and its facing as a plain flag, which
 * outlives the player until written or reset.
 */
#include "combat/base/CurrentPlayer.h"

#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/core/Transform.h"

namespace {
engine::Ref<engine::Transform> _Player;
}  // namespace

engine::Transform* CurrentPlayer::Get() { return _Player.get(); }

void CurrentPlayer::Set(engine::Transform* player) { _Player = player; }

bool& CurrentPlayer::FaceRight() {
  static bool faceRight = true;
  return faceRight;
}

void RegisterCurrentPlayerTypes() {
  engine::RegisterReset([] {
    _Player = nullptr;
    CurrentPlayer::FaceRight() = true;
  });
}
