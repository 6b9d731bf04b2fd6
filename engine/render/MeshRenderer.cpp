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
