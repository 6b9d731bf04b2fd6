/*
 * Loads a scene or prefab into objects and walks every tree, looking up each control's bound
 * operation the way its component would have to offer it. Inspect reads and parses the file,
 * builds the roots, then gathers the generic faults from CheckTree and the table's faults for each
 * root. Problems are returned as sentences, and a file that cannot be read or parsed gives a
 * single one.
 */
#include "BindingInspector.h"

#include <fmt/format.h>

#include "OperationTable.h"
#include "engine/EngineComponents.h"
#include "engine/data/Operations.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneFileParser.h"
#include "engine/res/AssetLocator.h"
#include "engine/res/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/RegisterGameComponents.h"

namespace bindcheck {
namespace {

// Registration comes first so that components can be found by name once the objects are built.
std::unique_ptr<engine::Engine> StartEngine() {
  engine::RegisterEngineComponents();
  game::RegisterGameComponents();
  return std::make_unique<engine::Engine>();
}

// A toggle's operation may take the new state or nothing; a button's and a slider's take nothing.
enum class Takes { Nothing, State };

// An event keeps targets, components and operations in parallel lists, and the operations set the
// count. A missing component counts as an empty name and a missing target as null, so uneven lists
// give faults instead of reads past the end. Each binding yields at most one fault, since every
// check needs the result of the one before.
template <class... Args>
void CheckEvent(const engine::UiEvent<Args...>& event, Takes takes, const std::string& where,
                std::vector<std::string>& faults) {
  for (size_t i = 0; i < event.operations.size(); ++i) {
    const std::string component = i < event.components.size() ? event.components[i] : "";
    const std::string& operation = event.operations[i];
    const std::string binding = fmt::format("{}.{}", component, operation);
    engine::GameObject* target = i < event.targets.size() ? event.targets[i].get() : nullptr;
    if (!target) {
      faults.push_back(fmt::format("'{}' calls {} on an object that does not exist", where, binding));
      continue;
    }
    engine::Component* holder = engine::ComponentRegistry::instance().FirstNamed(*target, component);
    if (!holder) {
      faults.push_back(fmt::format("'{}' calls {} on '{}', which has no {}", where, binding, target->name, component));
      continue;
    }
    // The lookup must fit the control: an operation found for a toggle may take a bool, while a
    // button or slider has none to pass.
    const bool found = takes == Takes::State ? bool(engine::FindBoolOperation(*holder, operation))
                                             : bool(engine::FindOperation(*holder, operation));
    if (!found) faults.push_back(fmt::format("'{}' calls {}, but {} has no operation {}", where, binding, component, operation));
  }
}

// Goes depth first and passes the path down, so a child "Play" of the root "Canvas" is reported as
// "Canvas/Play".
void CheckTree(const engine::GameObject& object, const std::string& parentPath, std::vector<std::string>& faults) {
  const std::string where = parentPath.empty() ? object.name : parentPath + "/" + object.name;
  for (auto* button : object.GetComponents<engine::Button>()) CheckEvent(button->onClick, Takes::Nothing, where, faults);
  for (auto* toggle : object.GetComponents<engine::Toggle>()) CheckEvent(toggle->onValueChanged, Takes::State, where, faults);
  for (auto* slider : object.GetComponents<engine::Slider>()) CheckEvent(slider->onValueChanged, Takes::Nothing, where, faults);
  for (size_t i = 0; i < object.childCount(); ++i) CheckTree(*object.child(i), where, faults);
}

}  // namespace

// The engine is declared before the locator, so it is also created first.
BindingInspector::BindingInspector(std::vector<std::filesystem::path> roots)
    : engine_(StartEngine()), locator_(engine::AssetLocator::FromFolders(roots)) {
  // Resources and Inspect share one locator, so assets are looked up in the same roots as the
  // inspected file.
  engine_->Get<engine::Resources>().SetLocator(locator_);
}

// Defined here because the header only declares Engine, and unique_ptr needs the full type to
// delete it.
BindingInspector::~BindingInspector() = default;

std::vector<std::string> BindingInspector::BindingFaults(const engine::GameObject& root) {
  std::vector<std::string> faults;
  CheckTree(root, "", faults);
  return faults;
}

std::vector<std::string> BindingInspector::Inspect(const std::string& resourcePath) {
  std::optional<engine::AssetFile> file = locator_->Read(resourcePath, {".json"});
  if (!file) return {"the file cannot be found"};
  engine::SceneFileParser parser(*locator_);
  std::string error;
  const bool isScene = resourcePath.starts_with("scenes/");
  auto description = isScene ? parser.ParseScene(*file, error) : parser.ParsePrefab(*file, error);
  if (!description) return {"the file cannot be read: " + error};
  std::vector<std::string> faults;
  // The built roots live only as long as this loop; the faults are plain strings and outlast them.
  for (const auto& root : engine::SceneBuilder(*description).Build()) {
    for (std::string& fault : BindingFaults(*root)) faults.push_back(std::move(fault));
    // A level scene's root is its placed "Level", a home scene's the placed "Canvas": the
    // table judges them by that name, whatever file they came from.
    for (std::string& fault : OperationTable::Faults(*root)) faults.push_back(std::move(fault));
  }
  return faults;
}

}  // namespace bindcheck
