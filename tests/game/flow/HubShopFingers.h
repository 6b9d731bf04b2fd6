#pragma once
// A player in the home hub: taps on the hub's buildings where the camera shows them, the skin
// shop's list, its unlock button and its close button, and what the shop and the hub then show;
// the greenhouse and the trophy opened and left the same way. Mixed into a flow test (with or
// without videos that fill).
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"

namespace game::testing {

template <class Flow>
class HubShopFingers : public Flow {
 protected:
  static constexpr const char* kShop = "Canvas/ShopPanel";
  static constexpr const char* kUnlock = "Canvas/ShopPanel/bg/unlockBtn";
  static constexpr const char* kCamera = "Hub/Main Camera";
  static constexpr const char* kUpgradePanel = "Canvas/UpgradePanel";
  static constexpr const char* kAchievementPanel = "Canvas/AchievementPanel";
  // The panels' steps are a second each: the shop grows in two, the others fly then grow.
  static constexpr double kPanelOpens = 2.2;
  static constexpr double kPanelCloses = 2.2;
  // The price text when the purse reaches the price, and when it does not.
  static constexpr glm::vec4 kCream{1.0f, 0.9764706f, 0.8117647f, 1.0f};
  static constexpr glm::vec4 kRed{0.73333335f, 0.2784314f, 0.2784314f, 1.0f};

  void LaunchIntoTheHub(const char* home = "HomeOne") {
    this->save().SetInt(keys::kStoryStage, 2);
    this->SignedInToday();
    this->Launch();
    ASSERT_TRUE(this->WaitForScene(home));
  }

  // The middle of a building's collider, as the camera shows it now.
  glm::vec2 OnScreen(const std::string& building) {
    engine::GameObject* object = this->At("Hub/" + building);
    auto* box = object ? object->template GetComponent<engine::BoxCollider>() : nullptr;
    EXPECT_TRUE(box) << building;
    if (!box) return {};
    const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(object->transform().TransformPoint(box->center));
    return {screen.x, screen.y};
  }
  void TapBuilding(const std::string& building) { this->TapAt(OnScreen(building)); }

  void OpenShop() {
    TapBuilding("Shop");
    this->RunFor(kPanelOpens);
    ASSERT_TRUE(ShopScrolls()) << "the shop has fully grown";
  }
  void CloseShop() {
    this->TapAt(this->CentreOf(std::string(kShop) + "/Image/return"));
    this->RunFor(kPanelCloses);
  }
  bool ShopScrolls() {
    auto* list = this->template ComponentAt<engine::ScrollRect>(std::string(kShop) + "/bg/Skins");
    return list && list->enabled();
  }

  // The greenhouse's and the trophy's panels, opened by a tap on their building and waited for
  // until the card has grown (and the list scrolls), and closed with their own return button.
  void OpenUpgradePanel() {
    TapBuilding("Upgrade");
    this->RunFor(kPanelOpens);
    ASSERT_TRUE(CardGrown(kUpgradePanel)) << "the upgrade panel has fully grown";
  }
  void CloseUpgradePanel() { ClosePanel(kUpgradePanel); }
  void OpenAchievementPanel() {
    TapBuilding("Achievement");
    this->RunFor(kPanelOpens);
    ASSERT_TRUE(CardGrown(kAchievementPanel)) << "the achievement list has fully grown";
    auto* list = this->template ComponentAt<engine::ScrollRect>(std::string(kAchievementPanel) + "/Panel/List");
    ASSERT_TRUE(list && list->enabled()) << "the achievement list scrolls";
  }
  void CloseAchievementPanel() { ClosePanel(kAchievementPanel); }
  bool CardGrown(const std::string& panel) {
    engine::GameObject* card = this->At(panel + "/Panel");
    return this->Shown(panel) && card && std::abs(card->transform().localScale.x - 1.0f) < 1e-4f;
  }
  void ClosePanel(const std::string& panel) {
    this->TapAt(this->CentreOf(panel + "/return"));
    this->RunFor(kPanelCloses);
    ASSERT_FALSE(this->Shown(panel)) << panel << " has closed";
  }

  static std::string SkinButton(int skin) { return std::string(kShop) + "/bg/Skins/Content/Skin" + std::to_string(skin); }
  // Taps a skin's button, first dragging the list up when the button is below its view.
  void TapSkin(int skin) {
    const glm::vec2 list = this->CentreOf(std::string(kShop) + "/bg/Skins");
    const float listBottom = list.y - 300;
    if (this->CentreOf(SkinButton(skin)).y < listBottom) {
      this->Drag(list, list + glm::vec2(0, 400));
      this->RunFor(1);
    }
    this->TapAt(this->CentreOf(SkinButton(skin)));
  }
  void TapFace(const char* face) { this->TapAt(this->CentreOf(std::string(kUnlock) + "/" + face)); }

  int State(int skin) { return this->save().GetInt(keys::Skin(skin)); }
  bool Locked(int skin) { return this->Shown(SkinButton(skin) + "/lock"); }
  bool Marked(int skin) { return this->Shown(SkinButton(skin) + "/Select"); }
  bool FaceShown(const char* face) { return this->Shown(std::string(kUnlock) + "/" + face); }
  // Which faces of the unlock button show, as the letters P(rice) V(ideo) C(ondition) W(orn).
  std::string Faces() {
    std::string shown;
    for (auto [face, letter] : {std::pair{"Price", 'P'}, {"Video", 'V'}, {"Condition", 'C'}, {"Worn", 'W'}})
      if (FaceShown(face)) shown += letter;
    return shown;
  }
  engine::Button* PriceButton() { return this->template ComponentAt<engine::Button>(std::string(kUnlock) + "/Price"); }
  glm::vec4 PriceColour() { return this->template ComponentAt<engine::Text>(std::string(kUnlock) + "/Price/Text")->color; }

  // The model of the preview in the shop, of the hub's hero, of a level's hero.
  std::string PreviewModel() {
    engine::GameObject* preview = engine::GameObject::FindWithTag("ShopCactus");
    auto* mesh = preview ? preview->template GetComponent<engine::MeshRenderer>() : nullptr;
    return mesh ? mesh->model : "(no preview)";
  }
  std::string ChildModel(const std::string& holder) {
    engine::GameObject* object = this->At(holder);
    if (!object || object->childCount() != 1) return "(not one model under " + holder + ")";
    auto* mesh = object->child(0)->template GetComponent<engine::MeshRenderer>();
    return mesh ? mesh->model : "(no mesh)";
  }

  engine::Transform& camera() { return this->At(kCamera)->transform(); }
};

}  // namespace game::testing
