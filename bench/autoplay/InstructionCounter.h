#pragma once
// Counts the user-space instructions the calling thread retires between Start and Stop, through
// the kernel's hardware counter. Instruction counts barely move from run to run, unlike times on a
// shared machine. Where the counter cannot be opened (no permission, no such counter in a virtual
// machine) available() is false and Stop returns 0.
#include <cstdint>

namespace bench {

class InstructionCounter {
 public:
  InstructionCounter();
  ~InstructionCounter();
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;

  bool available() const { return fd_ >= 0; }
  void Start();
  std::uint64_t Stop();

 private:
  int fd_ = -1;
};

}  // namespace bench
