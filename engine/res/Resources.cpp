/*
 * Caches loaded resources under their type and path. A load looks in the cache first, then finds
 * the type's loaders, reads the file through the locator and decodes it with the loader for the
 * extension found. Failed reads and decodes are cached too, as empty pointers, until a release
 * drops them.
 */
#include "engine/res/Resources.h"

#include "engine/platform/Log.h"

namespace engine {

Resources::Resources() : Resources(AssetLocator::Default()) {}

Resources::Resources(std::shared_ptr<const AssetLocator> locator) : locator_(std::move(locator)) {}

// The new locator is in place before the cache empties, so a destructor that loads again already
// reads from it. Warnings given earlier are not forgotten.
void Resources::SetLocator(std::shared_ptr<const AssetLocator> locator) {
  locator_ = std::move(locator);
  ReleaseAll();
}

void Resources::OnSceneUnloading(Scene&) {
  ReleaseIf([&](const Key& key) {
    // An entry whose type has no loaders any more is dropped as if it lived for the scene.
    auto loaders = loaders_.find(key.first);
    return loaders == loaders_.end() || loaders->second.lifetime == ResourceLifetime::Scene;
  });
}

void Resources::ReleaseIf(const std::function<bool(const Key&)>& drop) {
  // Moved out first: a resource's destructor may come back to the cache.
  std::vector<std::shared_ptr<const void>> dropped;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!drop(it->first)) {
      ++it;
      continue;
    }
    dropped.push_back(std::move(it->second));
    it = cache_.erase(it);
  }
}

void Resources::Add(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                    ResourceLifetime lifetime, AnyLoader loader) {
  TypeLoaders& entry = loaders_[type];
  entry.typeName = std::move(typeName);
  entry.lifetime = lifetime;
  for (std::string& extension : extensions) {
    // Removing the old entry first moves a re-registered extension to the end: with .a and .b
    // known, registering .a again leaves .b preferred.
    std::erase_if(entry.byExtension, [&](auto& known) { return known.first == extension; });
    entry.byExtension.emplace_back(std::move(extension), loader);
  }
}

std::shared_ptr<const void> Resources::LoadAny(std::type_index type, std::string_view path) {
  Key key{type, std::string(path)};
  // A hit may be an empty pointer: a known miss is answered without reading the file again.
  if (auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
  auto loaders = loaders_.find(type);
  if (loaders == loaders_.end()) {
    WarnOnce(type, path, fmt::format("resource '{}': no loader is registered for type {}", path, type.name()));
    return nullptr;
  }
  auto loaded = LoadUncached(type, loaders->second, path);
  // Assigns instead of inserting because the loader may have cached this same key through a nested
  // load.
  cache_.insert_or_assign(std::move(key), loaded);
  return loaded;
}

std::shared_ptr<const void> Resources::LoadUncached(std::type_index type, const TypeLoaders& loaders,
                                                    std::string_view path) {
  std::vector<std::string> extensions;
  for (auto& [extension, loader] : loaders.byExtension) extensions.push_back(extension);
  auto file = locator_->Read(path, extensions);
  if (!file) {
    std::string why = AssetLocator::IsValidPath(path) ? fmt::format("not found in {}", locator_->Describe())
                                                      : std::string("not a valid resource path");
    WarnOnce(type, path, fmt::format("{} '{}': {}", loaders.typeName, path, why));
    return nullptr;
  }
  AnyLoader decode;
  // If no registered extension matches the file's, decode stays empty and the result is a null
  // pointer.
  for (auto& [extension, loader] : loaders.byExtension)
    if (extension == file->extension()) decode = loader;
  // A copy: a loader may load (or register) further resources while it runs.
  return decode ? decode(*file, *this) : nullptr;
}

void Resources::WarnOnce(std::type_index type, std::string_view path, const std::string& message) {
  // The second member is true only on first insertion, so one path asked for as two types can warn
  // twice.
  if (warned_.emplace(type, std::string(path)).second) log::Warn("{}", message);
}

}  // namespace engine
