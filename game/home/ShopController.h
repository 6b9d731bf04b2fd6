#pragma once
// The skin shop of the home hub: a list of twelve skin buttons, the preview model of the skin
// last tapped, and the unlock button group with its four faces (price, video counter, progress
// condition, worn marker). Tapping a skin previews it and shows how it is unlocked; an owned
// skin is worn at once. It lives on the shop panel, which is only ever scaled to zero, so it
// starts with the home scene and the hub always knows the worn skin.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardHandlers.h"

namespace game {

class ShopController : public engine::Component {
 public:
  static constexpr int kVideosPerSkin = 3;
  static constexpr const char* kPreviewFolder = "shopCactus/";
  // Children of the unlock button group.
  static constexpr int kPriceFace = 0;
  static constexpr int kVideoFace = 1;
  static constexpr int kConditionFace = 2;
  static constexpr int kWornFace = 3;
  // Children of a skin button and of the faces.
  static constexpr int kSelectionMark = 1;
  static constexpr int kPriceText = 1;
  static constexpr int kVideoCountText = 2;
  static constexpr int kConditionText = 0;

  static inline engine::Ref<ShopController> _shopController;

  engine::Ref<engine::GameObject> unlockBtn;
  int selectingSkinNum = 0;
  engine::Ref<engine::GameObject> shopContent;
  std::vector<engine::Ref<engine::GameObject>> skinButtonList;
  int usingSkinNum = -1;
  int thisSkinUnlockWay = 0;
  int thisSkinPrice = 0;
  engine::Ref<engine::GameObject> _model;
  int adNum1 = 0;
  int adNum2 = 0;
  int adNum3 = 0;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  void SkinBtnOnclick();
  void UnlockBtnOnclick();
  void UnlockSkin();
  void UpdateShopUI();
  void CreateModels(int skinNum);
  void DestroyModels();
  // A rewarded video for the selected skin was watched to its end: one more towards it; the
  // third unlocks and wears it, the first two show "(n/3)" on the video face.
  void VideoWatched();

  // The video counter of a skin unlocked by videos (5, 7 or 11); nullptr for any other.
  int* VideoCounter(int skin);
  static std::string VideoCountText(int count);
  // The price face against the cached fertilizer total: the text light and the button taking
  // taps when the total reaches `price`, the text red and the button refusing taps when not.
  void ShowPriceAffordability(int price);

 private:
  engine::GameObject* Face(int child) const;
  void ShowFaces(bool price, bool video, bool condition, bool worn);
  void ShowSelection(int skin);
  void ShowPriceFace(int skin);
  void ShowVideoFace(int skin);
  void ShowConditionFace(int skin);
  void WriteVideoCount(int count);
};

}  // namespace game
