#pragma once
// A stand-in for an object of the phone's Java side: the activity the kit places banners in, or
// an ad's native view. The kit only reads what it made itself; an activity may be empty on a
// desktop, where the kit has a single screen to place banners on.
#include <memory>
#include <string>

namespace sdk::second {

struct AndroidObject {
  std::string className;
  std::weak_ptr<void> peer;  // what the object stands for, when the kit made it

  bool isNull() const { return peer.expired(); }
};

}  // namespace sdk::second
