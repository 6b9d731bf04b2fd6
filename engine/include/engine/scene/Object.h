#pragma once
// The base of everything that lives in a scene and can be destroyed while others still refer to
// it: game objects and components. Each carries a lifeline shared with every Ref to it; the engine
// cuts the lifeline when the object is destroyed, so those references read as absent afterwards.
#include <memory>

namespace engine {

struct Lifeline {
  bool alive = true;
};

class Object {
 public:
  Object() : lifeline_(std::make_shared<Lifeline>()) {}
  // A copy is a new object with a lifeline of its own.
  Object(const Object&) : lifeline_(std::make_shared<Lifeline>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { lifeline_->alive = false; }

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  bool isAlive() const { return lifeline_->alive; }

 protected:
  void CutLifeline() { lifeline_->alive = false; }

 private:
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
