#pragma once

namespace engine {

// The engine's code of the back key (Android's back, Escape and Backspace).
constexpr int kKeyBack = 6;

}  // namespace engine
