#pragma once
// The story controller of a level. When the level starts it opens the level's opening dialogue
// if the saved story stage asks for one (otherwise it shows the level at once), it opens the help
// panel after the very first dialogue, switches between the story canvas and the level's own
// objects, and sends each dialogue's skip button to a rewarded video.
//
// The story schedule (stage "Loading", level, moment → dialogue panel):
//   1 "1"  start → 0 "Plot01" (then help and the first hints)   1 "1"  goal → 1 "Plot02"
//   2 "13" start → 2 "Plot03"                                    2 "13" goal → 3 "Plot04"
//   3 "23" goal  → 4 "Plot05"     4 "25" start → 5 "Plot06"      5 "35" goal → 6 "Plot07"
// Opening dialogues are opened here; closing ones by the hero when it reaches the goal (it hides
// the HUD and calls Close); what follows each dialogue is the dialogue's own ending (Plot).
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Plots : public engine::Component {
 public:
  static constexpr int kNoPanel = -1;
  static constexpr float kHelpSeconds = 1.0f;
  static constexpr float kHelpBackdropAlpha = 0.8f;
  static constexpr const char* kLevelCanvas = "Canvas";

  static inline engine::Ref<Plots> _plots;

  engine::Ref<engine::GameObject> objects;    // the level's own objects; child "Canvas" is its HUD
  engine::Ref<engine::GameObject> canvas;     // the story canvas
  engine::Ref<engine::GameObject> plotPanel;  // "Plot01" … "Plot07" as children 0 … 6
  engine::Ref<engine::GameObject> helpPanel;  // its image is the backdrop, child 0 the page
  engine::Ref<engine::GameObject> help;       // the help button the page flies back to
  std::string btnName;                        // the dialogue whose skip button was pressed last

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;

  // Shows the story canvas and the dialogue at child `index` of plotPanel (it opens, despite
  // its name).
  void Close(int index);
  // Back to the level: its objects shown, the story canvas hidden.
  void Show();
  void Help();
  void HelpClose();
  // The skip button of a dialogue: remembers the dialogue and asks for a rewarded video, whose
  // payout then calls that dialogue's SkipAds.
  void Skip();
  // A watched `skip` video: SkipAds on the active dialogue named btnName.
  void SkipAds();

  // The level's HUD, the "Canvas" child of objects.
  void SetLevelCanvasActive(bool active);

  // The panel of the dialogue that opens this level at this story stage; kNoPanel when none.
  static int OpeningPanel(std::string_view level, int stage);

  // The saved story stage, "Loading" (0 when missing).
  static int StoryStage();

 private:
  // Where the page flies back to: the help button's local x and y.
  glm::vec3 HelpButtonPlace() const;
};

}  // namespace game
