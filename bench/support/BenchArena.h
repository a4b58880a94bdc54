#pragma once

#include "combat/audio/AudioManager.h"
#include "combat/base/CurrentPlayer.h"
#include "combat/feedback/EffectPoolManager.h"
#include "combat/feedback/TipManager.h"
#include "combat/match/GameManager.h"
#include "combat/match/MapMananger.h"
#include "combat/spawn/EntitySpawnerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneSettings.h"
#include "engine/time/Engine.h"
#include "run_model/run/RunData.h"
#include "run_model/tick/UpdateManager.h"

namespace bench {

// The match scene's singletons that units, markers and shots reach, on one
// object; returned so a benchmark can add its own steppers beside them.
inline engine::GameObject* AddMatchSystems() {
  auto* systems = engine::GameObject::Create("Systems");
  systems->AddComponent<UpdateManager>();
  auto* mixer = systems->AddComponent<AudioManager>();
  auto* model = engine::GameObject::Create("SourceTemplate", systems->transform());
  model->SetActive(false);
  mixer->audioSourceTemplate = model->AddComponent<engine::AudioSource>();
  systems->AddComponent<TipManager>();
  systems->AddComponent<EffectPoolManager>();
  return systems;
}

// A 1000 x 600 arena of one map colour.
inline MapMananger* AddArenaMap() {
  auto* map = engine::GameObject::Create("Map")->AddComponent<MapMananger>();
  map->MapSize = {1000, 600};
  map->mapInfors = {{"Bench", engine::Color::white()}};
  return map;
}

// The player as the enemies see it: a kinematic body of radius 30 on `layer`.
inline engine::GameObject* AddBenchPlayer(int layer) {
  auto* player = engine::GameObject::Create("Player");
  player->SetLayer(layer);
  player->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  player->AddComponent<engine::CircleCollider2D>()->SetRadius(30);
  return player;
}

// The shipped game scene's layers, the match systems, the arena, the bench
// player and a spawner, stepped once into a playing match. The engine was
// reset first; hooks the frames need may be installed before or after.
struct ShippedArena {
  EntitySpawnerManager* spawner = nullptr;
  engine::GameObject* player = nullptr;
};
inline ShippedArena StartShippedArena() {
  engine::Resources::SetRoot(engine::Resources::DefaultRoot());
  engine::SceneSettings::Load("Scenes/GameLevel").Apply();
  RunData::InitEffect();
  AddMatchSystems();
  MapMananger* map = AddArenaMap();
  ShippedArena arena;
  arena.player = AddBenchPlayer(engine::Layers::NameToLayer("PlayerBody"));
  CurrentPlayer::Set(arena.player->transform());
  arena.spawner = engine::GameObject::Create("EntitySpawnerManager")->AddComponent<EntitySpawnerManager>();
  arena.spawner->SetLocalPlayer(arena.player);
  arena.spawner->SetMapSize(map->SetMapSize(1.0f));
  engine::Engine::Step(1.0f / 60.0f);
  GameManager::SetMatchState(MatchState::Playing);
  return arena;
}

}  // namespace bench
