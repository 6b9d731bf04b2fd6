#pragma once
// One story dialogue ("Plot01" … "Plot07"): reads its script in the player's language, types
// each line letter by letter with a click, shows who speaks with a name plate and a portrait,
// and advances on a tap anywhere on the dialogue. After the last line (or when a rewarded video
// skips it) it hides itself and hands back to the story controller or the level's win.
//
// A script is split at every line feed and nothing is trimmed, so CR LF lines keep their
// carriage return and a final line feed leaves one empty last line. Marker lines ("A\r", see
// SpeakerMarker) set the speaker for the lines after them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class TextAsset;
}  // namespace engine

namespace game {

struct SpeakerMarker;

class Plot : public engine::Component, public engine::PointerDownHandler {
 public:
  static constexpr float kSecondsPerLetter = 0.05f;
  static constexpr float kArrowBob = 20.0f;
  static constexpr float kArrowBobSeconds = 0.5f;
  static constexpr const char* kArrowPath = "dialogBox/Image";
  static constexpr const char* kTypingSound = "typing";

  engine::Ref<engine::Image> faceImage;
  engine::Ref<engine::GameObject> nameImage;
  engine::Ref<engine::Text> textLabel;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::RectTransform> boxRects;
  engine::Ref<engine::GameObject> arrow;
  std::string textFile;     // resource path of the English script
  std::string textChinese;  // resource path of the Chinese script
  int index = 0;
  std::vector<std::string> textList;
  bool textFinished = false;
  bool cancelTyping = false;
  std::string face01;  // sprite paths of the portraits for markers A, B and D
  std::string face02;
  std::string face03;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;

  void GetTextFromFile(const engine::TextAsset& file);
  // Types the line at `index` (the one after it when it is a marker), then moves `index` on.
  engine::Coroutine SetTextUI();
  // Ends the dialogue and continues the story by the dialogue's name.
  void SkipAds();

  // The script's lines: split at every line feed, nothing removed.
  static std::vector<std::string> SplitLines(std::string_view script);
  // The line's characters (UTF-8 code points), each as its own piece of the text.
  static std::vector<std::string_view> Characters(std::string_view line);

 private:
  void ApplyMarker(const SpeakerMarker& marker);
  const std::string& PortraitOf(int portrait) const;
  const std::string& CurrentLine() const;
  void ContinueStory();
};

}  // namespace game
