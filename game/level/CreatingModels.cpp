#include "game/level/CreatingModels.h"

#include "engine/data/Prefab.h"
#include "engine/render/OrbitCameraRig.h"
#include "game/core/DataManager.h"
#include "game/core/SceneSearch.h"

namespace game {

void CreatingModels::Reflect(engine::Reflector& r) {
  r.Field("_model", _model);
  r.Field("cm", cm);
}

// The model comes first, so that the hero and the combat buttons find its animator and its points
// when they start. The camera rig may wake after the hero, so it is looked for only then.
void CreatingModels::Awake() { CreateModel(); }

void CreatingModels::Start() { AimCamera(); }

int CreatingModels::WornSkin() {
  if (const DataManager* data = DataManager::dataManager.get()) return data->usingSkinNum;
  return DataManager::SavedWornSkin();
}

void CreatingModels::CreateModel() {
  auto prefab = engine::LoadPrefab(SkinPrefab(WornSkin()));
  // A skin whose prefab is missing falls back to the first one rather than leaving no hero.
  if (!prefab) prefab = engine::LoadPrefab(SkinPrefab(0));
  if (!prefab) return;
  _model = engine::GameObject::Instantiate(prefab->root(), &gameObject());
}

void CreatingModels::AimCamera() {
  cm = SceneSearch::FindPath(kCameraRigName);
  engine::OrbitCameraRig* rig = cm ? cm->GetComponent<engine::OrbitCameraRig>() : nullptr;
  engine::GameObject* target = _model ? SceneSearch::DescendantNamed(*_model, kCameraTarget) : nullptr;
  if (!rig || !target) return;
  rig->followTarget = target;
  rig->lookAtTarget = target;
}

}  // namespace game
