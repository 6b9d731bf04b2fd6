#include "engine/render/MeshRenderer.h"

#include "engine/render/Model.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::Reflect(Reflector& r) {
  r.Field("model", model);
  r.Field("color", color);
  r.Field("additive", additive);
  r.Field("rimStrength", rimStrength);
  r.Field("rimPower", rimPower);
  r.Field("nodeObjects", nodeObjects);
}

void MeshRenderer::Awake() {
  if (nodeObjects) CreateNodeObjects();
}

void MeshRenderer::CreateNodeObjects() {
  const Model* m = loadedModel();
  if (!m) return;
  std::vector<GameObject*> objects(m->nodes.size(), nullptr);
  for (size_t i = 0; i < m->nodes.size(); ++i) {
    const ModelNode& node = m->nodes[i];
    GameObject* object = gameObject().FindChild(node.path);
    if (!object) {
      GameObject* parent = node.parent >= 0 ? objects[static_cast<size_t>(node.parent)] : &gameObject();
      object = GameObject::Create(node.name, parent);
      // The pose as the file gives it: a matrix cannot be split back when its scale is 0 (the
      // hero's hidden shield bubble) or mirrored.
      Transform& t = object->transform();
      t.localPosition = node.rest.position;
      t.localRotation = node.rest.rotation;
      t.localScale = node.rest.scale;
    }
    objects[i] = object;
  }
  bound_ = false;
}

void MeshRenderer::OnEnable() { Engine::current().Get<RenderSystem>().Register(*this); }
void MeshRenderer::OnDisable() { Engine::current().Get<RenderSystem>().Unregister(*this); }

const Model* MeshRenderer::loadedModel() {
  if (model_.Refresh(model, &Model::Load)) bound_ = false;
  return model_.get();
}

// Most models stand still most of the time, so a node's matrix is rebuilt only when the object
// that drives it, or whatever its rest pose hangs from, has moved since the last frame.
const std::vector<glm::mat4>& MeshRenderer::NodeMatrices() {
  const Model* m = loadedModel();
  if (!m) {
    matrices_.clear();
    return matrices_;
  }
  if (!bound_ || matrices_.size() != m->nodes.size()) Rebind(*m);
  const std::uint64_t rootStamp = transform().worldStamp();
  const bool rootMoved = rootStamp != rootStamp_;
  rootStamp_ = rootStamp;
  for (size_t i = 0; i < m->nodes.size(); ++i) {
    const ModelNode& node = m->nodes[i];
    if (GameObject* o = nodeObjects_[i].get()) {
      const std::uint64_t stamp = o->transform().worldStamp();
      moved_[i] = stamp != stamps_[i];
      if (moved_[i]) matrices_[i] = o->transform().localToWorld();
      stamps_[i] = stamp;
      continue;
    }
    const bool parentMoved = node.parent >= 0 ? moved_[static_cast<size_t>(node.parent)] : rootMoved;
    // A stamp other than kFromRest: this node followed an object until now (or was never built).
    moved_[i] = parentMoved || stamps_[i] != kFromRest;
    if (moved_[i]) matrices_[i] = (node.parent >= 0 ? matrices_[node.parent] : transform().localToWorld()) * node.restLocal;
    stamps_[i] = kFromRest;
  }
  return matrices_;
}

void MeshRenderer::Rebind(const Model& m) {
  nodeObjects_.clear();
  for (const ModelNode& node : m.nodes) nodeObjects_.emplace_back(gameObject().FindChild(node.path));
  matrices_.assign(m.nodes.size(), glm::mat4(1.0f));
  stamps_.assign(m.nodes.size(), kNeverBuilt);
  moved_.assign(m.nodes.size(), 1);
  rootStamp_ = kNeverBuilt;
  bound_ = true;
}

}  // namespace engine
