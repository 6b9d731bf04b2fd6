/*
 * Plays a dialogue with one coroutine per spoken line. Waking loads and splits the script,
 * starting types the first line, and a tap then ends the dialogue, toggles the cancel flag of the
 * line being typed or starts the next line. The coroutine and the tap handler share `index`,
 * `textFinished` and `cancelTyping`. At the end the object hides itself, and its own name selects
 * what follows.
 */
#include "game/story/Plot.h"

#include <algorithm>

#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/level/UIControl.h"
#include "game/story/Plots.h"
#include "game/story/SpeakerMarker.h"

namespace game {
namespace {

// What follows each dialogue once it is over.
enum class AfterDialogue { Nothing, HelpPanel, BackToLevel, LevelWin };

struct DialogueEnding {
  std::string_view dialogue;
  AfterDialogue then;
};

constexpr DialogueEnding kEndings[] = {
    {"Plot01", AfterDialogue::HelpPanel},   {"Plot02", AfterDialogue::LevelWin},
    {"Plot03", AfterDialogue::BackToLevel}, {"Plot04", AfterDialogue::LevelWin},
    {"Plot05", AfterDialogue::LevelWin},    {"Plot06", AfterDialogue::BackToLevel},
    {"Plot07", AfterDialogue::LevelWin},
};

// A name outside the table gives Nothing, so that dialogue only hides itself.
AfterDialogue EndingOf(std::string_view dialogue) {
  for (const DialogueEnding& e : kEndings)
    if (e.dialogue == dialogue) return e.then;
  return AfterDialogue::Nothing;
}

// Without a DataManager the dialogue falls back to English.
bool LanguageIsChinese() {
  DataManager* data = DataManager::dataManager.get();
  return data && data->languageIsChinese;
}

// UTF-8 continuation bytes look like 10xxxxxx, so the mask leaves 0x80; a lead byte such as 0xE4
// leaves 0xC0 and starts a new character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void Plot::Reflect(engine::Reflector& r) {
  r.Field("faceImage", faceImage);
  r.Field("nameImage", nameImage);
  r.Field("textLabel", textLabel);
  r.Field("nameText", nameText);
  r.Field("box", box);
  r.Field("boxRects", boxRects);
  r.Field("arrow", arrow);
  r.Field("textFile", textFile);
  r.Field("textChinese", textChinese);
  r.Field("index", index);
  r.Field("textList", textList);
  r.Field("textFinished", textFinished);
  r.Field("cancelTyping", cancelTyping);
  r.Field("face01", face01);
  r.Field("face02", face02);
  r.Field("face03", face03);
  r.Operation("SkipAds", [this] { SkipAds(); });
}

void Plot::Awake() {
  textList.clear();
  boxRects = box ? box->GetComponent<engine::RectTransform>() : nullptr;
  const std::string& script = LanguageIsChinese() ? textChinese : textFile;
  if (auto file = engine::Engine::current().Get<engine::Resources>().Load<engine::TextAsset>(script))
    GetTextFromFile(*file);
  arrow = gameObject().FindChild(kArrowPath);
  if (arrow) {
    // The arrow bobs around where the layout puts it, so the layout has to have placed it first.
    engine::Engine::current().Get<engine::CanvasSystem>().LayoutNow();
    engine::Transform& t = arrow->transform();
    engine::tween::LocalMoveY(t, t.localPosition.y + kArrowBob, kArrowBobSeconds)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetAutoKill(false);
  }
}

void Plot::Start() {
  textFinished = true;
  StartCoroutine(SetTextUI());
}

void Plot::GetTextFromFile(const engine::TextAsset& file) {
  textList = SplitLines(file.text());
  index = 0;
}

// "A\r\nHi\r\n" becomes "A\r", "Hi\r" and ""; an empty script still gives one empty line.
std::vector<std::string> Plot::SplitLines(std::string_view script) {
  std::vector<std::string> lines;
  for (;;) {
    size_t feed = script.find('\n');
    lines.emplace_back(script.substr(0, feed));
    if (feed == std::string_view::npos) return lines;
    script.remove_prefix(feed + 1);
  }
}

// The pieces are views into `line`, so the caller must keep that text alive and unchanged while
// using them.
std::vector<std::string_view> Plot::Characters(std::string_view line) {
  std::vector<std::string_view> characters;
  size_t begin = 0;
  while (begin < line.size()) {
    size_t end = begin + 1;
    while (end < line.size() && IsContinuationByte(line[end])) ++end;
    characters.push_back(line.substr(begin, end - begin));
    begin = end;
  }
  return characters;
}

// An index outside the list reads as an empty line; the static string keeps the returned reference
// valid.
const std::string& Plot::CurrentLine() const {
  static const std::string kNoLine;
  return index >= 0 && index < static_cast<int>(textList.size()) ? textList[index] : kNoLine;
}

engine::Coroutine Plot::SetTextUI() {
  textFinished = false;
  if (textLabel) textLabel->text.clear();
  if (const SpeakerMarker* marker = SpeakerMarker::Find(CurrentLine())) {
    ApplyMarker(*marker);
    // Steps over one marker only, so the line read next is taken as dialogue whatever it holds.
    ++index;
  }
  // A copy: the script may be reloaded while this line types.
  const std::string line = CurrentLine();
  // These views point into the local copy, which lives in the coroutine across its waits.
  const std::vector<std::string_view> letters = Characters(line);
  // The line's last character is its carriage return, so it is never typed on its own.
  for (size_t typed = 0; !cancelTyping && typed + 1 < letters.size(); ++typed) {
    AudioManager::Sound(kTypingSound);
    if (textLabel) textLabel->text.append(letters[typed]);
    // "Hi\r" waits twice, about 0.1 seconds in all; a tap during a wait takes effect when the loop
    // condition is next tested.
    co_await engine::WaitForSeconds{kSecondsPerLetter};
  }
  // Writes the whole line, which completes a cancelled one at once and adds the last character the
  // loop left out.
  if (textLabel) textLabel->text = line;
  textFinished = true;
  // Must be cleared before the next line, because OnPointerDown starts no coroutine while it is
  // set.
  cancelTyping = false;
  // A script that ends in a marker has no line after it; the dialogue then ends at the next tap.
  index = std::min(index + 1, static_cast<int>(textList.size()));
}

void Plot::ApplyMarker(const SpeakerMarker& marker) {
  if (marker.showsName && nameText) nameText->text = std::string(marker.Name(LanguageIsChinese()));
  if (boxRects) boxRects->SetAnchoredPosition(marker.boxPosition);
  if (nameImage) nameImage->SetActive(marker.showsName);
  if (marker.portrait != SpeakerMarker::kKeepPortrait && faceImage) {
    faceImage->sprite = PortraitOf(marker.portrait);
    faceImage->SetNativeSize();
  }
}

// Any number other than 2 or 3 gets face01.
const std::string& Plot::PortraitOf(int portrait) const {
  if (portrait == 2) return face02;
  if (portrait == 3) return face03;
  return face01;
}

void Plot::OnPointerDown(engine::PointerEventData&) {
  // Tested first, since `textFinished` is also true after the last line and the tap would
  // otherwise start another coroutine. With no lines loaded, 0 equals 0 and the first tap ends the
  // dialogue.
  if (index == static_cast<int>(textList.size())) SkipAds();
  else if (!textFinished) cancelTyping = !cancelTyping;
  else if (!cancelTyping) StartCoroutine(SetTextUI());
}

// The last tap and the reflected operation both end here, so a skipped dialogue continues the
// story just as a finished one does.
void Plot::SkipAds() {
  gameObject().SetActive(false);
  index = 0;
  ContinueStory();
}

void Plot::ContinueStory() {
  Plots* plots = Plots::_plots.get();
  switch (EndingOf(gameObject().name)) {
    case AfterDialogue::HelpPanel:
      if (plots) plots->Help();
      break;
    case AfterDialogue::BackToLevel:
      if (plots) plots->Show();
      break;
    case AfterDialogue::LevelWin:
      // The HUD was hidden when the closing dialogue opened, so it comes back before the win.
      if (plots) plots->SetLevelCanvasActive(true);
      if (UIControl* level = UIControl::_uiControl.get()) level->Win();
      break;
    case AfterDialogue::Nothing: break;
  }
}

}  // namespace game
