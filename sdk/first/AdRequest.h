#pragma once
// What a load asks for. The game asks for nothing in particular: no keywords, no targeting.

namespace sdk::first {

class AdRequest {
 public:
  class Builder {
   public:
    AdRequest Build() const { return AdRequest(); }
  };

 private:
  AdRequest() = default;
};

}  // namespace sdk::first
