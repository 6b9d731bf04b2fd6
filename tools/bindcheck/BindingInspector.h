#pragma once
// Builds shipped scene and prefab files into detached objects, as the game's loader does (no
// component wakes), and tells every button, toggle or slider binding that cannot work: a target
// that does not exist, a component the target does not carry, an operation that component does
// not offer; and every control of the level and home canvases bound otherwise than the
// operation table says (OperationTable.h).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetLocator;
class Engine;
class GameObject;
}  // namespace engine

namespace bindcheck {

class BindingInspector {
 public:
  // Files are looked up in roots, in order (the first holding a file wins).
  explicit BindingInspector(std::vector<std::filesystem::path> roots);
  ~BindingInspector();

  // Every fault of the file at a resource path: "scenes/<name>" reads as a scene, anything else
  // as a prefab. One sentence each, naming the object path; empty when it is sound.
  std::vector<std::string> Inspect(const std::string& resourcePath);

  // The binding faults of one built tree (the generic check only).
  static std::vector<std::string> BindingFaults(const engine::GameObject& root);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<const engine::AssetLocator> locator_;
};

}  // namespace bindcheck
