/*
 * Draws a frame from the scene components that register here. In the render phase RenderFrame runs
 * each active camera in depth order through RenderCamera, then lays the UI over the result once.
 * RenderCamera culls mesh parts, groups opaque ones into instanced batches drawn nearest first,
 * then draws blob shadows, and last the blended parts and particle systems from far to near. The
 * component lists hold references that can become empty, so the loops check each entry before use.
 * The statistics add up over all cameras of a frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
namespace {

// Approximates sRGB decoding with a 2.2 power, so 0.5 becomes about 0.22. Alpha is dropped.
glm::vec3 Linear(const glm::vec4& srgb) { return glm::pow(glm::vec3(srgb), glm::vec3(2.2f)); }

// Sphere-against-frustum test on the planes of the view-projection matrix (Gribb & Hartmann).
class Frustum {
 public:
  explicit Frustum(const glm::mat4& m) {
    // glm stores columns, so after the transpose t[i] is row i of the matrix. The clip condition
    // -w <= x <= w then turns into the planes row 3 plus row 0 and row 3 minus row 0, and likewise
    // for y and z.
    glm::mat4 t = glm::transpose(m);
    planes_[0] = t[3] + t[0], planes_[1] = t[3] - t[0];
    planes_[2] = t[3] + t[1], planes_[3] = t[3] - t[1];
    planes_[4] = t[3] + t[2], planes_[5] = t[3] - t[2];
    // With unit normals the plane equation gives a distance in world units, which Sees can compare
    // with a radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
  }
  // A sphere is rejected only when it lies wholly behind one plane. One near a corner of the
  // frustum may pass although it is outside, which costs a draw but never loses a visible mesh.
  bool Sees(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes_)
      if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
  }

 private:
  glm::vec4 planes_[6];
};

struct BatchKey {
  Mesh* mesh;
  const Material* material;
  float rimStrength, rimPower;
  bool reachesFog;
  // The order std::tie gives, written out: every part of every model asks this several times a
  // frame, and the tuple's comparison is many calls deep in a debug build.
  bool operator<(const BatchKey& o) const {
    // std::less gives a total order even for pointers to unrelated objects, which a plain < does
    // not promise and the map needs.
    if (mesh != o.mesh) return std::less<Mesh*>()(mesh, o.mesh);
    if (material != o.material) return std::less<const Material*>()(material, o.material);
    if (rimStrength < o.rimStrength) return true;
    if (o.rimStrength < rimStrength) return false;
    if (rimPower < o.rimPower) return true;
    if (o.rimPower < rimPower) return false;
    return reachesFog < o.reachesFog;
  }
};

// The copies of one batch, and how near the nearest of them is: opaque batches draw nearest
// first, so the depth test turns away the hidden pixels of those behind before they are shaded.
struct Batch {
  std::vector<MeshInstance> instances;
  // Starts at the largest float so that the first instance's distance replaces it.
  float nearest = std::numeric_limits<float>::max();
};


// A blended thing drawn in the far-to-near pass: one mesh part or one particle system.
struct BlendedItem {
  float distance;
  Mesh* mesh = nullptr;
  Material material;
  SurfaceEffects effects;
  MeshInstance instance;
  ParticleSystem* particles = nullptr;
};

// The longest basis column is the largest axis scale. A node scaled by (1, 3, 2) gives 3, so a
// bounding radius multiplied by it still covers the mesh under uneven scale.
float MaxScale(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

template <class T>
void AddTo(std::vector<Ref<T>>& list, T& item) {
  // Duplicates are not checked for: an item registered twice is listed twice, until RemoveFrom
  // takes out both entries.
  list.emplace_back(&item);
}

template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
  // Also sweeps out references whose object is already gone.
  std::erase_if(list, [&](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

void RenderSystem::Register(Camera& item) { AddTo(cameras_, item); }
void RenderSystem::Unregister(Camera& item) { RemoveFrom(cameras_, item); }
void RenderSystem::Register(Light& item) { AddTo(lights_, item); }
void RenderSystem::Unregister(Light& item) { RemoveFrom(lights_, item); }
void RenderSystem::Register(RenderSettings& item) { AddTo(settings_, item); }
void RenderSystem::Unregister(RenderSettings& item) { RemoveFrom(settings_, item); }
void RenderSystem::Register(MeshRenderer& item) { AddTo(meshes_, item); }
void RenderSystem::Unregister(MeshRenderer& item) { RemoveFrom(meshes_, item); }
void RenderSystem::Register(ParticleSystem& item) { AddTo(particles_, item); }
void RenderSystem::Unregister(ParticleSystem& item) { RemoveFrom(particles_, item); }
void RenderSystem::Register(BlobShadow& item) { AddTo(shadows_, item); }
void RenderSystem::Unregister(BlobShadow& item) { RemoveFrom(shadows_, item); }

RenderSystem::RenderSystem() : device_(std::make_unique<NullRenderDevice>()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetDevice(std::unique_ptr<RenderDevice> device) {
  // A null argument brings back the null device, so device_ is always set and RenderFrame can use
  // it unchecked.
  device_ = device ? std::move(device) : std::make_unique<NullRenderDevice>();
}

void RenderSystem::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, kMinRenderScale, 1.0f); }

void RenderSystem::OnPhase(Phase phase) {
  if (phase == Phase::Render && drawing_) RenderFrame();
}

void RenderSystem::RenderFrame() {
  stats_ = {};
  const Screen& screen = Engine::current().Get<Screen>();
  device_->BeginFrame(screen.width(), screen.height(), renderScale_);
  std::vector<Camera*> cameras;
  for (auto& c : cameras_)
    if (c && c->isActiveAndEnabled()) cameras.push_back(c.get());
  // Cameras with a higher depth draw later, over the earlier ones; equal depths keep their
  // registration order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) {
    // Without a camera nothing else would clear the surface before the UI is drawn.
    const glm::vec4 black(0, 0, 0, 1);
    device_->Clear(&black, true);
  }
  for (Camera* camera : cameras) RenderCamera(*camera);
  uiMesh_.Clear();
  if (auto* canvases = Engine::current().Find<CanvasSystem>()) canvases->BuildMesh(uiMesh_);
  if (!uiMesh_.indices.empty()) {
    device_->DrawUi(uiMesh_);
    // Each run of the UI mesh counts as one draw call.
    stats_.drawCalls += uiMesh_.runs.size();
    stats_.uiTriangles = uiMesh_.indices.size() / 3;
    stats_.triangles += stats_.uiTriangles;
  }
  device_->EndFrame();
}

// The first active light and the first active settings in registration order win, and later ones
// are ignored. When there is none, the defaults of SceneLighting stand.
SceneLighting RenderSystem::Lighting(const Camera& camera) const {
  SceneLighting l;
  l.viewProjection = camera.ViewProjection();
  l.cameraPosition = camera.transform().position();
  for (auto& light : lights_)
    if (light && light->isActiveAndEnabled()) {
      // The light shines along its forward axis, while the shading wants the direction back
      // towards it.
      l.toLight = -glm::normalize(light->transform().forward());
      l.lightColor = Linear(light->color) * light->intensity;
      break;
    }
  for (auto& s : settings_)
    if (s && s->isActiveAndEnabled()) {
      l.ambientSky = Linear(s->ambientSkyColor) * s->ambientIntensity;
      l.ambientGround = Linear(s->ambientGroundColor) * s->ambientIntensity;
      l.fogColor = Linear(s->fogColor);
      // Fog that is off yields 0 for both distances, so the test fogEnd > fogStart in RenderCamera
      // fails.
      l.fogStart = s->fog ? s->fogStartDistance : 0.0f;
      l.fogEnd = s->fog ? s->fogEndDistance : 0.0f;
      break;
    }
  return l;
}

void RenderSystem::TintShadows(std::vector<QuadVertex>& quads) const {
  for (auto& s : settings_)
    if (s && s->isActiveAndEnabled()) {
      const glm::vec4 tint = glm::clamp(s->shadowColor, 0.0f, 1.0f);
      // The added 0.5 rounds to nearest, because the conversion to bytes truncates: 0.5 gives 128.
      const glm::u8vec3 rgb(glm::vec3(tint) * 255.0f + 0.5f);
      // The tint replaces each vertex's colour but scales its alpha, which keeps the strength each
      // shadow set for itself: alpha 128 under a tint alpha of 0.5 becomes 64.
      for (QuadVertex& v : quads)
        v.color = glm::u8vec4(rgb, static_cast<std::uint8_t>(std::min(255.0f, v.color.a * tint.a + 0.5f)));
      return;
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
  // With any other clear flag nothing is cleared, and this camera draws over the colour and depth
  // already there.
  if (camera.clearFlags == Camera::ClearFlags::Color) device_->Clear(&camera.backgroundColor, true);
  else if (camera.clearFlags == Camera::ClearFlags::DepthOnly) device_->Clear(nullptr, true);
  SceneLighting lighting = Lighting(camera);
  device_->SetLighting(lighting);
  Frustum frustum(lighting.viewProjection);
  glm::vec3 eye = lighting.cameraPosition;
  const bool fogged = lighting.fogEnd > lighting.fogStart;

  std::map<BatchKey, Batch> opaque;
  // How many pixels one world unit covers at distance 1: a height of 1080 with a 60 degree field
  // of view gives about 935.
  const float pixelsPerUnitAtOne =
      float(Engine::current().Get<Screen>().height()) / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  std::vector<BlendedItem> blended;
  for (auto& ref : meshes_) {
    MeshRenderer* r = ref.get();
    // The layer is a bit number in the camera's mask, so layer 3 is tested against the value 8.
    if (!r || !r->isActiveAndEnabled() || !(camera.cullingMask & (1 << r->gameObject().layer))) continue;
    const Model* model = r->loadedModel();
    if (!model) continue;
    const std::vector<glm::mat4>& matrices = r->NodeMatrices();
    for (size_t n = 0; n < model->nodes.size(); ++n) {
      for (const ModelPart& part : model->nodes[n].parts) {
        // The matrices run parallel to model->nodes, so both use the same index.
        const glm::mat4& world = matrices[n];
        Bounds b = part.mesh->bounds();
        glm::vec3 center = glm::vec3(world * glm::vec4(b.center(), 1.0f));
        if (!frustum.Sees(center, b.radius() * MaxScale(world))) {
          ++stats_.culled;
          continue;
        }
        const Material& material = model->materials[part.material];
        // A renderer can push an opaque material into the blended pass through its own alpha or
        // additive flag.
        bool blends = material.blend != BlendMode::Opaque || r->color.a < 1.0f || r->additive;
        if (blends) {
          // The item holds a copy of the material because its blend mode may be changed below; the
          // original belongs to a model that other renderers share.
          BlendedItem item{glm::length(center - eye), part.mesh.get(), material, {r->rimStrength, r->rimPower},
                           {world, r->color}, nullptr};
          if (r->additive) item.material.blend = BlendMode::Additive;
          else if (item.material.blend == BlendMode::Opaque) item.material.blend = BlendMode::Alpha;
          blended.push_back(std::move(item));
        } else {
          const float scale = MaxScale(world);
          const float distance = glm::length(center - eye);
          // The mesh chosen here goes into the batch key, so copies of one part that get different
          // meshes land in separate batches.
          Mesh* mesh = &MeshForDistance(*part.mesh, distance, scale, pixelsPerUnitAtOne);
          // Copies wholly inside the clear air before the fog draw apart from those that reach it.
          const bool reachesFog = fogged && distance + b.radius() * scale > lighting.fogStart;
          // The key uses the address of the shared model's material, which lets renderers of the
          // same model batch together. Tint and matrix travel with each instance and do not split
          // a batch.
          Batch& batch = opaque[{mesh, &material, r->rimStrength, r->rimPower, reachesFog}];
          batch.instances.push_back({world, r->color});
          // Measures to the front of the bounding sphere: distance 10 with radius 2 and scale 1.5
          // gives 7. An eye inside the sphere counts as 0.
          batch.nearest = std::min(batch.nearest, std::max(distance - b.radius() * scale, 0.0f));
        }
      }
    }
  }
  // The map is ordered by key, not distance, so pointers to its entries are sorted instead. They
  // stay valid as long as no entry is erased.
  std::vector<std::pair<const BatchKey*, Batch*>> nearFirst;
  nearFirst.reserve(opaque.size());
  for (auto& [key, batch] : opaque) nearFirst.emplace_back(&key, &batch);
  std::stable_sort(nearFirst.begin(), nearFirst.end(),
                   [](const auto& a, const auto& b) { return a.second->nearest < b.second->nearest; });
  for (auto [keyPointer, batch] : nearFirst) {
    const BatchKey& key = *keyPointer;
    std::vector<MeshInstance>& instances = batch->instances;
    device_->DrawMesh(*key.mesh, *key.material, {key.rimStrength, key.rimPower, key.reachesFog}, instances.data(),
                      instances.size());
    ++stats_.drawCalls;
    stats_.meshInstances += instances.size();
    // The device may draw a lighter copy (see Mesh::flatWelded); count what it draws.
    const Mesh* welded = key.mesh->flatWeldedIfMade();
    stats_.triangles += (welded ? welded : key.mesh)->indices.size() / 3 * instances.size();
  }

  std::vector<QuadVertex> quads;
  for (auto& s : shadows_)
    if (s && s->isActiveAndEnabled() && (camera.cullingMask & (1 << s->gameObject().layer))) s->AppendQuad(quads);
  // All shadows go out in one draw, after the opaque meshes they lie on and before anything
  // blended.
  if (!quads.empty()) {
    TintShadows(quads);
    device_->DrawQuads(quads, SoftDotTexture().get(), BlendMode::Alpha);
    ++stats_.drawCalls;
    // A quad is four vertices and two triangles, hence half the vertex count.
    stats_.triangles += quads.size() / 2;
  }

  // A particle system enters the sort as a single item, placed by its transform's distance rather
  // than by its particles.
  for (auto& p : particles_)
    if (p && p->isActiveAndEnabled() && p->particleCount() > 0 && (camera.cullingMask & (1 << p->gameObject().layer)))
      blended.push_back({glm::length(p->transform().position() - eye), nullptr, {}, {}, {}, p.get()});
  // Blending depends on what is already drawn behind, so the farthest item goes first.
  std::stable_sort(blended.begin(), blended.end(), [](const BlendedItem& a, const BlendedItem& b) { return a.distance > b.distance; });
  glm::vec3 right = camera.transform().right(), up = camera.transform().up();
  for (BlendedItem& item : blended) {
    if (item.particles) {
      // The buffer still holds the shadows' or the previous system's quads.
      quads.clear();
      item.particles->AppendQuads(quads, right, up);
      stats_.particles += quads.size() / 4;
      stats_.triangles += quads.size() / 2;
      device_->DrawQuads(quads, item.particles->texture(), item.particles->additive ? BlendMode::Additive : BlendMode::Alpha);
    } else {
      // Blended parts draw one instance at a time, since batching them would break the far-to-near
      // order.
      device_->DrawMesh(*item.mesh, item.material, item.effects, &item.instance, 1);
      ++stats_.meshInstances;
      stats_.triangles += item.mesh->indices.size() / 3;
    }
    ++stats_.drawCalls;
  }
}

}  // namespace engine
