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

const std::vector<glm::mat4>& MeshRenderer::NodeMatrices() {
  const Model* m = loadedModel();
  matrices_.clear();
  if (!m) return matrices_;
  if (!bound_) {
    nodeObjects_.clear();
    for (const ModelNode& node : m->nodes) nodeObjects_.emplace_back(gameObject().FindChild(node.path));
    bound_ = true;
  }
  glm::mat4 root = transform().localToWorld();
  matrices_.resize(m->nodes.size());
  for (size_t i = 0; i < m->nodes.size(); ++i) {
    const ModelNode& node = m->nodes[i];
    if (GameObject* o = nodeObjects_[i].get()) {
      matrices_[i] = o->transform().localToWorld();
    } else {
      matrices_[i] = (node.parent >= 0 ? matrices_[node.parent] : root) * node.restLocal;
    }
  }
  return matrices_;
}

}  // namespace engine
