#pragma once
// The program's frame loop as the platform runs it. On desktops a plain loop: frame() until it
// answers false, then finish(), whose status Run returns. In a browser the page owns the loop:
// frame() runs once per animation frame, Run returns at once (the page keeps running after main
// ends), and finish() runs when frame() first answers false. Whatever the two use must live on
// the heap: a browser loop outlives the caller's stack.
#include <functional>

namespace engine::MainLoop {

int Run(std::function<bool()> frame, std::function<int()> finish);

}  // namespace engine::MainLoop
