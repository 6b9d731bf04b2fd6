/*
 * Compares the controls of a level or home tree with two fixed tables: which operation each
 * control calls, and which key it answers. Faults first asks IsJudged whether the tree is one of
 * these canvases, then finds each row's object by path and compares what BindingsOf and AnswersKey
 * read from it. The tables hold plain text, so a renamed object, component or operation needs its
 * row changed too. The check runs from the table to the tree: a control without a row is not
 * reported here.
 */
#include "OperationTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace bindcheck {
namespace {

// Each row gives a root name, the path from that root to the object with the controller (empty for
// the root itself), and the controller component that must sit there.
constexpr JudgedCanvas kCanvases[] = {
    {"Level", "Objects/Canvas", "ButtonControl"},
    {"Canvas", "", "CanvasControl"},
};

// The name alone is not enough, since another file may also have a root called "Canvas". Requiring
// the controller keeps such a tree from getting a "no such object" fault for nearly every row.
bool IsJudged(const engine::GameObject& root) {
  for (const JudgedCanvas& canvas : kCanvases) {
    if (canvas.root != root.name) continue;
    // For "Level" this looks for ButtonControl on Objects/Canvas; for "Canvas" the path is empty,
    // so CanvasControl must be on the root. A missing holder just means this row does not match.
    const engine::GameObject* holder = canvas.controllerPath.empty() ? &root : root.FindChild(canvas.controllerPath);
    if (holder && engine::ComponentRegistry::instance().FirstNamed(*holder, canvas.controller)) return true;
  }
  return false;
}

// Each row holds the root name, the control's path below that root (without the root's own name)
// and the one binding it must have, written as component.operation. Paths are matched as text, so
// the space in "Set Up" counts. A control may appear in one row only, because each row demands
// that its binding be the sole one.
constexpr ExpectedBinding kExpectedBindings[] = {
    // The level's HUD.
    {"Level", "Objects/Canvas/Set Up", "ButtonControl.SetUp"},
    {"Level", "PauseCanvas/Cover", "FocusPause.Resume"},
    {"Level", "Objects/Canvas/Help", "ButtonControl.Help"},
    {"Level", "Objects/Canvas/Quest/Close", "ButtonControl.CurrentQuest"},
    {"Level", "Objects/Canvas/QuestClosed", "ButtonControl.CurrentQuestClose"},
    {"Level", "Objects/Canvas/Attack", "ButtonControl.Shot"},
    {"Level", "Objects/Canvas/ShieldButton", "ButtonControl.Shield"},
    // The level's settings panel.
    {"Level", "Objects/Canvas/SetUpPanel/Card/Music", "ButtonControl.Music"},
    {"Level", "Objects/Canvas/SetUpPanel/Card/Sound", "ButtonControl.Sound"},
    {"Level", "Objects/Canvas/SetUpPanel/Card/Home", "ButtonControl.SetUpHome"},
    {"Level", "Objects/Canvas/SetUpPanel/Card/Resume", "ButtonControl.SetUpClose"},
    // The result cards: the lose card's way home is the settings' one, which runs no progress
    // step, so a loss does not count as a pass.
    {"Level", "Objects/Canvas/WinPanel/Victory/Restart", "ButtonControl.Again"},
    {"Level", "Objects/Canvas/WinPanel/Victory/Next", "ButtonControl.Next"},
    {"Level", "Objects/Canvas/WinPanel/Victory/Home", "ButtonControl.Home"},
    {"Level", "Objects/Canvas/LosePanel/Victory/Restart", "ButtonControl.Again"},
    {"Level", "Objects/Canvas/LosePanel/Victory/Home", "ButtonControl.SetUpHome"},
    // The bonus levels' skin offer: the claim asks for the video; the unlock is its payout's.
    {"Level", "Objects/Canvas/GetPanel/Get", "ButtonControl.Get"},
    {"Level", "Objects/Canvas/GetPanel/No", "ButtonControl.NoThank"},
    // The story: one help panel for the story and the help button, the dialogues' skips.
    {"Level", "StoryPanel/HelpCanvas/HelpPanel/Page/Close", "Plots.HelpClose"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot01/SkipCorner/Skip", "Plots.Skip"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot02/SkipCorner/Skip", "Plots.Skip"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot03/SkipCorner/Skip", "Plots.Skip"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot04/SkipCorner/Skip", "Plots.Skip"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot05/SkipCorner/Skip", "Plots.Skip"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot06/SkipCorner/Skip", "Plots.Skip"},
    {"Level", "StoryPanel/StoryCanvas/PlotPanel/Plot07/SkipCorner/Skip", "Plots.Skip"},

    // The home hub: the two bars.
    {"Canvas", "MainPanel/upPanel/SetUp", "CanvasControl.SetUp"},
    {"Canvas", "MainPanel/downPanel/StartGame", "CanvasControl.StartGame"},
    {"Canvas", "MainPanel/downPanel/Level", "CanvasControl.Level"},
    // The panels' return buttons.
    {"Canvas", "LevelPanel/return", "CanvasControl.LevelReturn"},
    {"Canvas", "ShopPanel/Image/return", "CanvasControl.ShopReturn"},
    {"Canvas", "UpgradePanel/return", "CanvasControl.UpgradeReturn"},
    {"Canvas", "AchievementPanel/return", "CanvasControl.AchievementReturn"},
    // Settings.
    {"Canvas", "SetUpPanel/Card/MusicRow/Music", "CanvasControl.Music"},
    {"Canvas", "SetUpPanel/Card/SoundRow/Sound", "CanvasControl.Sound"},
    {"Canvas", "SetUpPanel/Card/Close", "CanvasControl.CloseSetUp"},
    // The skin shop: every skin button previews or wears its skin; the price and video faces
    // of the unlock button buy it (the video's payout does the unlocking).
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin0", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin1", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin2", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin3", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin4", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin5", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin6", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin7", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin8", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin9", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin10", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/Skins/Content/Skin11", "ShopController.SkinBtnOnclick"},
    {"Canvas", "ShopPanel/bg/unlockBtn/Price", "ShopController.UnlockBtnOnclick"},
    {"Canvas", "ShopPanel/bg/unlockBtn/Video", "ShopController.UnlockBtnOnclick"},
    // The upgrade panel: one operation for both, the button's tag picks the upgrade.
    {"Canvas", "UpgradePanel/Panel/Attack/Button", "UpgradeControl.Upgrade"},
    {"Canvas", "UpgradePanel/Panel/Health/Button", "UpgradeControl.Upgrade"},
    // The achievement rows' claims, each on its own row; the all-stars reward's claim.
    {"Canvas", "AchievementPanel/Panel/List/Content/task5/Get", "AchievementControl.Get"},
    {"Canvas", "AchievementPanel/Panel/List/Content/task1/Get", "AchievementControl.Get"},
    {"Canvas", "AchievementPanel/Panel/List/Content/task2/Get", "AchievementControl.Get"},
    {"Canvas", "AchievementPanel/Panel/List/Content/task3/Get", "AchievementControl.Get"},
    {"Canvas", "AchievementPanel/Panel/List/Content/heart/Get", "AchievementControl.Get"},
    {"Canvas", "AchievementRewardPanel/get", "CanvasControl.Get"},
    // The sign-in calendar's days.
    {"Canvas", "SignPanel/Card/Days/Day1/fertilizer", "SignIn.SignBtnOnClick"},
    {"Canvas", "SignPanel/Card/Days/Day2/heart", "SignIn.SignBtnOnClick"},
    {"Canvas", "SignPanel/Card/Days/Day3/fertilizer", "SignIn.SignBtnOnClick"},
    {"Canvas", "SignPanel/Card/Days/Day4/fertilizer", "SignIn.SignBtnOnClick"},
    {"Canvas", "SignPanel/Card/Days/Day5/heart", "SignIn.SignBtnOnClick"},
    {"Canvas", "SignPanel/Card/Days/Day6/fertilizer", "SignIn.SignBtnOnClick"},
    {"Canvas", "SignPanel/Card/Days/Day7/heart", "SignIn.SignBtnOnClick"},
    // The currencies and their add panels.
    {"Canvas", "fertilizer/add", "CanvasControl.Add"},
    {"Canvas", "heart/add", "CanvasControl.Add"},
    {"Canvas", "AddFertilizerPanel/Card/Video", "CanvasControl.GetAdd"},
    {"Canvas", "AddFertilizerPanel/Card/Close", "CanvasControl.AddClose"},
    {"Canvas", "AddHeartPanel/Card/Video", "CanvasControl.GetAdd"},
    {"Canvas", "AddHeartPanel/Card/Close", "CanvasControl.AddClose"},
};

// Rows have the same root and path as above, then the key name exactly as the key binding lists
// it. One key may serve several controls, as "return" does, because each row is checked on its own
// object. The check asks only that the key is listed, so a control may answer further keys as
// well.
constexpr ExpectedKey kExpectedKeys[] = {
    // Playing from a keyboard: moving, fighting, the settings and the help.
    {"Level", "Objects/Canvas/ForwardRocker/Core", "w"},
    {"Level", "Objects/Canvas/Attack", "space"},
    {"Level", "Objects/Canvas/ShieldButton", "left shift"},
    {"Level", "Objects/Canvas/Set Up", "p"},
    {"Level", "Objects/Canvas/Help", "h"},
    // Enter takes the obvious way on every panel.
    {"Level", "Objects/Canvas/SetUpPanel/Card/Resume", "return"},
    {"Level", "Objects/Canvas/WinPanel/Victory/Next", "return"},
    {"Level", "Objects/Canvas/LosePanel/Victory/Home", "return"},
    {"Level", "Objects/Canvas/GetPanel/Get", "return"},
    {"Level", "StoryPanel/HelpCanvas/HelpPanel/Page/Close", "return"},
    {"Level", "PauseCanvas/Cover", "return"},
    // The hub's way into the game.
    {"Canvas", "MainPanel/downPanel/StartGame", "return"},
};

// Writes each binding in the same component.operation form as the table, so the two can be
// compared as plain strings. An operation without a matching component entry becomes ".Name",
// which equals no row and therefore shows up as a fault.
template <class... Args>
void Collect(const engine::UiEvent<Args...>& event, std::vector<std::string>& out) {
  for (size_t i = 0; i < event.operations.size(); ++i)
    out.push_back(fmt::format("{}.{}", i < event.components.size() ? event.components[i] : "", event.operations[i]));
}

// Makes the tail of a fault message: no bindings read "nothing", and two read
// "ButtonControl.Music, ButtonControl.Sound".
std::string Listed(const std::vector<std::string>& bindings) {
  if (bindings.empty()) return "nothing";
  std::string text;
  for (const std::string& b : bindings) text += (text.empty() ? "" : ", ") + b;
  return text;
}

}  // namespace

// The spans view constant arrays that last for the whole program, so callers may keep them.
std::span<const ExpectedBinding> OperationTable::Rows() { return kExpectedBindings; }
std::span<const ExpectedKey> OperationTable::KeyRows() { return kExpectedKeys; }

namespace {

// Reads the key lists of a key binding through its reflected fields (the bindings are the
// engine's own components, not part of what the game sees).
class KeyLists : public engine::Reflector {
 public:
  // Gathers the keys of every matching list of one component, in the order they are visited.
  std::vector<std::string> keys;
  // The empty overloads let the walk pass over fields of types that cannot hold a key name.
  void Field(const char*, bool&) override {}
  void Field(const char*, int&) override {}
  void Field(const char*, float&) override {}
  void Field(const char*, double&) override {}
  // Strings outside a key list are ignored; the flag that ListField sets is the only way to tell
  // them apart here.
  void Field(const char*, std::string& value) override {
    if (inKeyList_) keys.push_back(value);
  }
  void Field(const char*, glm::vec2&) override {}
  void Field(const char*, glm::vec3&) override {}
  void Field(const char*, glm::vec4&) override {}
  void Field(const char*, glm::quat&) override {}
  void RefField(const char*, engine::AnyRef&, bool (*)(engine::Object*), engine::Object* (*)(engine::Object*)) override {}
  // Elements come back through the string overload above, so the flag has to be set before they
  // are visited and cleared after.
  void ListField(const char* name, engine::ListAccess& list) override {
    const std::string_view field(name);
    // The match is case sensitive: "keys" and "positiveKeys" are taken, but "hotkeys" is not, as
    // it ends in a small k.
    inKeyList_ = field == "keys" || field.ends_with("Keys");
    // Testing the flag in the condition skips every other list without visiting its elements.
    for (size_t i = 0; inKeyList_ && i < list.size(); ++i) list.VisitElement(*this, i);
    // Without this, a plain string field reflected after the list would be taken for a key.
    inKeyList_ = false;
  }

 private:
  bool inKeyList_ = false;
};

}  // namespace

// True when at least one key binding on this very object lists the key; children are not searched.
// The key is compared exactly, so "left shift" and "Left Shift" differ.
bool OperationTable::AnswersKey(const engine::GameObject& object, std::string_view key) {
  for (const auto& component : object.components()) {
    const std::string type = engine::ComponentRegistry::instance().NameOf(*component);
    // Other components are left out even if they have a field named "keys", since these two types
    // are the ones that count as key bindings.
    if (type != "KeyButtonBinding" && type != "KeyJoystickBinding") continue;
    // A new collector for each component, so keys and flag start empty.
    KeyLists lists;
    // Reflection hands out references that could be written to; KeyLists only copies from them, so
    // the inspected object stays as it was.
    component->Reflect(lists);
    if (std::find(lists.keys.begin(), lists.keys.end(), key) != lists.keys.end()) return true;
  }
  return false;
}

// Collects from all three kinds of control on the object, so a button and a toggle side by side
// give two bindings and fail a row that allows one.
std::vector<std::string> OperationTable::BindingsOf(const engine::GameObject& object) {
  std::vector<std::string> bindings;
  for (auto* button : object.GetComponents<engine::Button>()) Collect(button->onClick, bindings);
  for (auto* toggle : object.GetComponents<engine::Toggle>()) Collect(toggle->onValueChanged, bindings);
  for (auto* slider : object.GetComponents<engine::Slider>()) Collect(slider->onValueChanged, bindings);
  return bindings;
}

// The shipped tables are the default; the overload below takes any rows, with the same rules.
std::vector<std::string> OperationTable::Faults(const engine::GameObject& root) { return Faults(root, Rows(), KeyRows()); }

// Reports at most one fault for each row, bindings first and keys after, both in table order.
std::vector<std::string> OperationTable::Faults(const engine::GameObject& root, std::span<const ExpectedBinding> rows,
                                                std::span<const ExpectedKey> keyRows) {
  std::vector<std::string> faults;
  // A tree that is not judged gives an empty list, the same answer as a tree without faults.
  if (!IsJudged(root)) return faults;
  for (const ExpectedBinding& row : rows) {
    // Both tables mix level and home rows, so those of the other canvas are passed over.
    if (row.root != root.name) continue;
    const engine::GameObject* control = root.FindChild(row.path);
    if (!control) {
      faults.push_back(fmt::format("'{}/{}' should call {}, but there is no such object", row.root, row.path, row.binding));
      continue;
    }
    const std::vector<std::string> bound = BindingsOf(*control);
    // The size is tested first, which keeps front() from being called on an empty list. A control
    // that calls the right operation twice fails too: with two entries, the message lists both.
    if (bound.size() != 1 || bound.front() != row.binding)
      faults.push_back(fmt::format("'{}/{}' should call {}, but calls {}", row.root, row.path, row.binding, Listed(bound)));
  }
  // Keys are checked apart from bindings, so a missing object named in both tables is reported
  // twice, once for its operation and once for its key.
  for (const ExpectedKey& row : keyRows) {
    if (row.root != root.name) continue;
    const engine::GameObject* control = root.FindChild(row.path);
    if (!control) {
      faults.push_back(fmt::format("'{}/{}' should answer the key '{}', but there is no such object", row.root, row.path, row.key));
      continue;
    }
    // AnswersKey looks at the control itself, so a key binding placed on its parent does not
    // satisfy the row.
    if (!AnswersKey(*control, row.key))
      faults.push_back(fmt::format("'{}/{}' should answer the key '{}', but no key binding there lists it", row.root, row.path, row.key));
  }
  return faults;
}

}  // namespace bindcheck
