#pragma once
// Resources loaded by path, cached for the running scene. Load<T>("Texts/Plot01_en") finds the
// file through the asset roots, turns it into a T with the loader registered for its extension,
// and keeps it until the scene unloads; later loads of the same path in that scene return the
// same object. Whoever still holds the shared pointer after the unload keeps it alive; the
// cache only lets go.
//
// Each resource type plugs in its loaders once (models, sprites, clips, fonts as they arrive);
// text assets are registered from the start. A missing resource, or a type with no loader,
// returns an empty pointer and logs one developer warning per path for the whole run.
// Main thread only; the AssetLocator underneath may also be used from other threads.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/res/AssetFile.h"
#include "engine/res/AssetLocator.h"
#include "engine/scene/Subsystem.h"

namespace engine {

class Resources final : public Subsystem {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<const T>(const AssetFile& file, Resources& resources)>;

  // Reads from AssetLocator::Default().
  Resources();
  explicit Resources(std::shared_ptr<const AssetLocator> locator);

  // Changes where files come from (tests, a phone's package) and empties the cache.
  void SetLocator(std::shared_ptr<const AssetLocator> locator);
  const std::shared_ptr<const AssetLocator>& locator() const { return locator_; }

  // Files with these extensions (".txt", in order of preference when a path leaves the
  // extension out) become a T through loader. typeName names T in messages. A loader returns
  // nullptr for a file it cannot decode, after logging why.
  template <class T>
  void RegisterLoader(std::string typeName, std::vector<std::string> extensions, Loader<T> loader) {
    Add(typeid(T), std::move(typeName), std::move(extensions),
        [loader = std::move(loader)](const AssetFile& file, Resources& resources) -> std::shared_ptr<const void> {
          return loader(file, resources);
        });
  }
  template <class T>
  bool HasLoader() const {
    return loaders_.contains(typeid(T));
  }

  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadAny(typeid(T), path));
  }

  // Drops every cached resource (done when a scene unloads).
  void ReleaseAll() { cache_.clear(); }
  size_t cachedCount() const { return cache_.size(); }

  void OnSceneUnloading(Scene& scene) override;

 private:
  using AnyLoader = std::function<std::shared_ptr<const void>(const AssetFile&, Resources&)>;
  struct TypeLoaders {
    std::string typeName;
    std::vector<std::pair<std::string, AnyLoader>> byExtension;  // in order of preference
  };
  using Key = std::pair<std::type_index, std::string>;

  void Add(std::type_index type, std::string typeName, std::vector<std::string> extensions, AnyLoader loader);
  std::shared_ptr<const void> LoadAny(std::type_index type, std::string_view path);
  std::shared_ptr<const void> LoadUncached(std::type_index type, const TypeLoaders& loaders, std::string_view path);
  void WarnOnce(std::type_index type, std::string_view path, const std::string& message);

  std::shared_ptr<const AssetLocator> locator_;
  std::map<std::type_index, TypeLoaders> loaders_;
  std::map<Key, std::shared_ptr<const void>, std::less<>> cache_;  // empty pointers cache misses
  std::set<Key> warned_;
};

}  // namespace engine
