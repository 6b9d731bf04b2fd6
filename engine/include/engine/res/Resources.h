#pragma once
// Resources loaded by path: the one way the engine reads its asset files. Load<T>("Texts/Plot01_en")
// finds the file through the asset roots, turns it into a T with the loader registered for its
// extension, and keeps it for the running scene; later loads of the same path in that scene
// return the same object. When the scene unloads the cache lets go (types registered to live
// for the whole run stay). Whoever still holds the shared pointer keeps the resource alive.
//
// A type plugs in its loader once, with RegisterLoader, or names it itself and is registered on
// its first Load (see LoadsItself below). A missing resource, or a type with no loader, returns
// an empty pointer and logs one developer warning per path for the whole run; a loader that
// cannot decode a file logs why and is asked again in the next scene.
// Main thread only; the AssetLocator underneath may also be used from other threads.
#include <concepts>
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

class Resources;

enum class ResourceLifetime {
  Scene,  // released when the scene unloads
  Run,    // kept until the locator changes or the engine ends (fonts: shared by every scene)
};

// A type that names its own loader:
//   static constexpr const char* kResourceType = "Model";            (for messages)
//   static inline const std::vector<std::string> kExtensions{".glb", ".gltf"};  (in preference order)
//   static std::shared_ptr<const T> FromFile(const AssetFile& file, Resources& resources);
// and optionally static constexpr ResourceLifetime kLifetime = ResourceLifetime::Run.
template <class T>
concept LoadsItself = requires(const AssetFile& file, Resources& resources) {
  { T::FromFile(file, resources) } -> std::convertible_to<std::shared_ptr<const T>>;
  { T::kExtensions } -> std::convertible_to<std::vector<std::string>>;
  { T::kResourceType } -> std::convertible_to<std::string>;
};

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
  // nullptr for a file it cannot decode, after logging why. Registering T again replaces the
  // loaders of the extensions given.
  template <class T>
  void RegisterLoader(std::string typeName, std::vector<std::string> extensions, Loader<T> loader,
                      ResourceLifetime lifetime = ResourceLifetime::Scene) {
    Add(typeid(T), std::move(typeName), std::move(extensions), lifetime,
        [loader = std::move(loader)](const AssetFile& file, Resources& resources) -> std::shared_ptr<const void> {
          return loader(file, resources);
        });
  }
  template <class T>
  bool HasLoader() const {
    return loaders_.contains(typeid(T));
  }
  // Drops T's loaders and every cached T (a service that owns what its loader makes is going).
  template <class T>
  void RemoveLoader() {
    Release<T>();
    loaders_.erase(typeid(T));
  }

  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    if constexpr (LoadsItself<T>)
      if (!HasLoader<T>()) RegisterOwnLoader<T>();
    return std::static_pointer_cast<const T>(LoadAny(typeid(T), path));
  }

  // Drops every cached T, whatever its lifetime.
  template <class T>
  void Release() {
    ReleaseIf([&](const Key& key) { return key.first == typeid(T); });
  }
  // Drops every cached resource.
  void ReleaseAll() {
    ReleaseIf([](const Key&) { return true; });
  }
  size_t cachedCount() const { return cache_.size(); }
  // The T resources the cache holds now (misses not counted).
  template <class T>
  size_t heldCount() const {
    size_t held = 0;
    for (const auto& [key, resource] : cache_) held += key.first == typeid(T) && resource;
    return held;
  }

  // Drops what lives for a scene.
  void OnSceneUnloading(Scene& scene) override;

 private:
  using AnyLoader = std::function<std::shared_ptr<const void>(const AssetFile&, Resources&)>;
  struct TypeLoaders {
    std::string typeName;
    ResourceLifetime lifetime = ResourceLifetime::Scene;
    std::vector<std::pair<std::string, AnyLoader>> byExtension;  // in order of preference
  };
  using Key = std::pair<std::type_index, std::string>;

  template <class T>
  void RegisterOwnLoader() {
    ResourceLifetime lifetime = ResourceLifetime::Scene;
    if constexpr (requires { T::kLifetime; }) lifetime = T::kLifetime;
    RegisterLoader<T>(T::kResourceType, T::kExtensions,
                      [](const AssetFile& file, Resources& resources) { return T::FromFile(file, resources); }, lifetime);
  }
  void Add(std::type_index type, std::string typeName, std::vector<std::string> extensions, ResourceLifetime lifetime,
           AnyLoader loader);
  std::shared_ptr<const void> LoadAny(std::type_index type, std::string_view path);
  std::shared_ptr<const void> LoadUncached(std::type_index type, const TypeLoaders& loaders, std::string_view path);
  void ReleaseIf(const std::function<bool(const Key&)>& drop);
  void WarnOnce(std::type_index type, std::string_view path, const std::string& message);

  std::shared_ptr<const AssetLocator> locator_;
  std::map<std::type_index, TypeLoaders> loaders_;
  std::map<Key, std::shared_ptr<const void>, std::less<>> cache_;  // empty pointers cache misses
  std::set<Key> warned_;
};

}  // namespace engine
