/*
 * Builds a fixed demonstration scene in code, from plain game objects and their components. Build
 * first points the engine's resources at the asset folders, then World makes the lit 3D part and
 * Interface the canvas on top of it. Small helpers create an object with its usual components and
 * return it, or its main component, so the caller can adjust the rest. Positions, colors and
 * particle seeds are constants, and nothing is kept here between calls: the objects belong to the
 * engine's active scene.
 */
#include "ShowcaseScene.h"

#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OrbitCameraRig.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace showcase {
namespace {

// Makes an object without a parent, so `at` and `scale` are world values. The model is given as a
// resource path, looked up in the folders that Build sets.
GameObject* Prop(const std::string& name, const std::string& model, glm::vec3 at, glm::vec3 scale, glm::vec4 color) {
  GameObject* go = GameObject::Create(name);
  go->transform().localPosition = at;
  go->transform().localScale = scale;
  auto* r = go->AddComponent<MeshRenderer>();
  r->model = model;
  r->color = color;
  return go;
}

// Makes the 3D half. modelPath is used four times: for the hero in the middle and for the three
// larger cacti behind it.
void World(const std::string& modelPath) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, 150, 0});
  sun->AddComponent<Light>()->intensity = 1.1f;
  sun->AddComponent<RenderSettings>();

  GameObject* ground = Prop("Ground", "Primitives/Plane", {0, 0, 0}, {12, 1, 12}, {0.93f, 0.78f, 0.5f, 1});
  auto* floor = ground->AddComponent<BoxCollider>();
  floor->size = {10, 0.1f, 10};
  // The box is 0.1 high and centered at -0.05, so its top lies exactly at height 0, level with the
  // ground plane. Changing the height means moving the center by half as much.
  floor->center = {0, -0.05f, 0};

  GameObject* hero = Prop("Hero", modelPath, {0, 0, 0}, glm::vec3(1.0f), glm::vec4(1.0f));
  hero->transform().SetEulerAngles({0, 20, 0});
  hero->AddComponent<BlobShadow>()->radius = 1.6f;
  // An alpha of 0.22 leaves the hero visible through the bubble; the rim settings make its outline
  // stand out.
  GameObject* bubble = Prop("Shield", "Primitives/Sphere", {0, 1.25f, 0}, glm::vec3(3.0f), {0.45f, 0.8f, 1.0f, 0.22f});
  bubble->GetComponent<MeshRenderer>()->rimStrength = 0.8f;
  bubble->GetComponent<MeshRenderer>()->rimPower = 2.5f;

  // The height of each rock also sets its size, as scale is y * 3: 0.2 gives 0.6 and 0.4 gives
  // 1.2, so bigger rocks sit higher. The turn comes from x in the same way, 3.2 giving 128
  // degrees, so moving a rock also changes its look.
  const glm::vec3 rocks[] = {{-3.5f, 0.3f, 2.5f}, {3.2f, 0.25f, 3.5f}, {-2.0f, 0.2f, -3.0f}, {4.5f, 0.4f, -1.5f}};
  int n = 0;
  for (const glm::vec3& at : rocks) {
    GameObject* rock = Prop("Rock" + std::to_string(n++), "Primitives/Cube", at, glm::vec3(at.y * 3), {0.55f, 0.5f, 0.47f, 1});
    rock->transform().SetEulerAngles({0, at.x * 40, 10});
  }
  // The remainder i % 2 pushes the middle one back: they stand at x -6, -0.5 and 5, with z 9, 12
  // and 9.
  for (int i = 0; i < 3; ++i) {
    GameObject* c = Prop("Cactus" + std::to_string(i), modelPath, {-6.0f + i * 5.5f, 0, 9.0f + (i % 2) * 3}, glm::vec3(1.6f), glm::vec4(1));
    c->AddComponent<BlobShadow>()->radius = 2.2f;
  }

  GameObject* sparkles = GameObject::Create("Sparkles");
  sparkles->transform().localPosition = {0, 1.2f, 0};
  auto* s = sparkles->AddComponent<ParticleSystem>();
  // At 40 particles a second living 1.2 seconds each, about 48 are alive once the stream has
  // settled. The end color has alpha 0, so they fade out instead of vanishing.
  s->emissionRate = 40;
  s->startSpeed = 0.6f;
  s->shapeRadius = 1.3f;
  s->startSize = 0.22f;
  s->endSize = 0.05f;
  s->startColor = {1.0f, 0.95f, 0.5f, 1.0f};
  s->endColor = {1.0f, 0.8f, 0.3f, 0.0f};
  s->startLifetime = 1.2f;
  s->additive = true;
  // A fixed seed keeps the particle pattern the same from run to run, which pictures of the scene
  // depend on.
  s->randomSeed = 7;

  GameObject* hit = GameObject::Create("Hit");
  hit->transform().localPosition = {2.2f, 1.0f, -0.5f};
  auto* h = hit->AddComponent<ParticleSystem>();
  // No steady stream here: all 30 particles come from the burst. They live 0.7 seconds, less than
  // the 0.8 second duration.
  h->emissionRate = 0;
  h->burstCount = 30;
  h->duration = 0.8f;
  h->startSpeed = 3.0f;
  h->gravity = 0.4f;
  h->startSize = 0.3f;
  h->endSize = 0.1f;
  h->startColor = {1.0f, 0.45f, 0.25f, 1.0f};
  h->endColor = {1.0f, 0.2f, 0.1f, 0.0f};
  h->startLifetime = 0.7f;
  h->randomSeed = 11;

  GameObject* rig = GameObject::Create("CameraRig");
  rig->tag = Camera::kMainCameraTag;
  auto* camera = rig->AddComponent<Camera>();
  camera->fieldOfView = 44;
  auto* orbit = rig->AddComponent<OrbitCameraRig>();
  // The hero has to be created before the rig that follows it. The offset below raises the point
  // looked at by 1.2, from the hero's foot to its body.
  orbit->followTarget = hero;
  orbit->horizontalValue = 20;
  orbit->middleOrbit = {3.2f, 7.5f};
  orbit->lookAtOffset = {0, 1.2f, 0};
}

// Leaves anchors and pivot at their defaults. Callers that need others, such as the slider fill
// and the list content, set them on the returned object, and position and size are then read
// against the new anchors.
GameObject* Rect(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return go;
}

// Returns the Image and not the object, so callers go through gameObject() to add a Button,
// Slider, Toggle or Mask beside it.
Image* Picture(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size, const std::string& sprite) {
  auto* image = Rect(name, parent, at, size)->AddComponent<Image>();
  image->sprite = sprite;
  return image;
}

Text* Label(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size, const std::string& text, int fontSize) {
  auto* label = Rect(name, parent, at, size)->AddComponent<Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  // Captions lie on top of their buttons; as raycast targets they would catch the tap meant for
  // the button below.
  label->raycastTarget = false;
  return label;
}

// Makes one canvas with two separate branches, the settings panel on the left and the scroll list
// on the right. Child objects are placed relative to their parent, so moving a panel moves its
// contents too.
void Interface() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();

  GameObject* panel = &Picture("Panel", canvas, {-470, 0}, {840, 660}, "Sprites/panel_small_title")->gameObject();
  Text* title = Label("Title", panel, {0, 262}, {600, 80}, "Settings 设置", 52);
  title->color = {1, 1, 1, 1};
  Label("Body", panel, {0, 135}, {680, 110}, "Collect two hearts and reach the water. 收集两颗爱心，到达水池。", 34)->color = {0.25f, 0.2f, 0.15f, 1};

  auto* start = Picture("Start", panel, {-170, -240}, {360, 130}, "Sprites/btn_primary")->gameObject().AddComponent<Button>();
  Label("Label", &start->gameObject(), {0, 6}, {300, 100}, "Start 开始", 40);
  auto* locked = Picture("Locked", panel, {200, -240}, {360, 130}, "Sprites/btn_gold")->gameObject().AddComponent<Button>();
  // The button that refuses: it is drawn like the other one but takes no presses.
  locked->SetInteractable(false);
  Label("Label", &locked->gameObject(), {0, 6}, {300, 100}, "Video 视频", 40);

  Label("MusicLabel", panel, {-250, 40}, {220, 60}, "Music 音乐", 34)->color = {0.25f, 0.2f, 0.15f, 1};
  auto* slider = Picture("Volume", panel, {100, 40}, {420, 40}, "Sprites/slider_bg")->gameObject().AddComponent<Slider>();
  Image* fill = Picture("Fill", &slider->gameObject(), {0, 0}, {0, 0}, "Sprites/slider_fill");
  auto* fillRect = fill->gameObject().GetComponent<RectTransform>();
  // Anchors at opposite corners with a size of 0, 0 stretch the fill over the whole slider, here
  // 420 by 40, so it follows any change of the slider's size.
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {1, 1};
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  slider->value = 0.65f;
  fill->fillAmount = 1;
  slider->fillRect = fillRect;

  Label("SoundLabel", panel, {-250, -60}, {220, 60}, "Sound 音效", 34)->color = {0.25f, 0.2f, 0.15f, 1};
  auto* toggle = Picture("Sound", panel, {0, -60}, {170, 86}, "Sprites/toggle_off")->gameObject().AddComponent<Toggle>();
  // The "on" picture has the same 170 by 86 size as the "off" background, so it covers it
  // completely when shown.
  toggle->graphic = Picture("On", &toggle->gameObject(), {0, 0}, {170, 86}, "Sprites/toggle_on");

  Image* dial = Picture("Cooldown", panel, {250, -60}, {110, 110}, "Sprites/btn_attack");
  dial->type = Image::Type::Filled;
  dial->fillAmount = 0.7f;

  Image* viewport = Picture("List", canvas, {560, -40}, {520, 600}, "Sprites/panel_small");
  // The mask clips the rows to this picture; without it the content, which is taller than the
  // viewport, would be drawn beyond the panel.
  viewport->gameObject().AddComponent<Mask>();
  auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = Rect("Content", &viewport->gameObject(), {0, -30}, {460, 1400});
  auto* contentRect = content->GetComponent<RectTransform>();
  // Hangs the content from the top middle of the viewport, so its -30 is a gap below the top edge.
  // At 1400 high in a 600 high viewport, most of it is reached by scrolling.
  contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.5f, 1.0f};
  scroll->content = contentRect;
  const char* rows[] = {"Level 1 第一关", "Level 2 第二关", "Level 3 第三关", "Level 4 第四关", "Level 5 第五关",
                        "Level 6 第六关", "Level 7 第七关", "Level 8 第八关", "Level 9 第九关", "Level 10 第十关"};
  // The bound has to match the number of captions above. Rows are 120 high and 135 apart, leaving
  // gaps of 15; the last sits at -70 - 9 * 135 = -1285, inside the 1400 of the content. More rows
  // need a taller content.
  for (int i = 0; i < 10; ++i) {
    Image* row = Picture(std::string("Row") + std::to_string(i), content, {0, -70.0f - i * 135.0f}, {440, 120}, "Sprites/btn_secondary");
    auto* rowRect = row->gameObject().GetComponent<RectTransform>();
    rowRect->anchorMin = rowRect->anchorMax = {0.5f, 1.0f};
    row->gameObject().AddComponent<Button>();
    Label("Label", &row->gameObject(), {0, 4}, {400, 100}, rows[i], 38);
  }
}

}  // namespace

// This path resolves only through the render fixture folder, which Build lists last.
std::string FixtureModel() { return "cactus"; }

// Needs a current engine. It replaces the resource locator before making objects, so the models
// and sprites they name are looked up in these folders. Nothing is cleared first: a second call
// would add a second set of objects.
void Build(const std::string& modelPath) {
  // The game's assets, then the test model.
  Engine::current().Get<Resources>().SetLocator(
      AssetLocator::FromFolders({PRICKLY_GENERATED_ASSETS, PRICKLY_SOURCE_ASSETS, PRICKLY_TEST_FIXTURES "/render"}));
  World(modelPath);
  Interface();
}

}  // namespace showcase
