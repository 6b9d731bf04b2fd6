#pragma once
// A component's hold on the resource that one of its path fields names ("sprite", "model",
// "font"): the resource is loaded again only when the field has changed since it was last
// asked, so scene files and code may set the field at any time. T is the type as the loading
// function hands it out (const Texture, Font).
#include <memory>
#include <string>

namespace engine {

template <class T>
class ResourceSlot {
 public:
  // Loads load(path) when path differs from the one asked for last time (or on the first call);
  // true when it did.
  template <class Load>
  bool Refresh(const std::string& path, Load load) {
    if (asked_ && path == path_) return false;
    resource_ = load(path);
    path_ = path;
    asked_ = true;
    return true;
  }
  T* get() const { return resource_.get(); }
  explicit operator bool() const { return resource_ != nullptr; }

 private:
  std::shared_ptr<T> resource_;
  std::string path_;
  bool asked_ = false;
};

}  // namespace engine
