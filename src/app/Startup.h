#pragma once

#include <string>
#include <vector>

namespace orvo {

constexpr const char* kProgramTitle = "Orvo Duzada";
constexpr const char* kStartArgument = "-start";
constexpr const char* kInstanceLockName = "OrvoDuzada.SingleInstance";

enum class StartMode { EndNow, Shown, Hidden };

// What the command line asks for: no argument shows the window, "-start" runs hidden when the
// settings say "Run", anything else ends at once. `readRunFlag` is asked only for "-start".
StartMode decideStart(const std::vector<std::string>& arguments, bool (*readRunFlag)());

// The process entry: start-up decision, hand-over to a running instance, or the main window and its
// message loop. Always returns 0.
int runProgram();

} // namespace orvo
