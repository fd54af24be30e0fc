#pragma once
#include <cstdint>

namespace engine {

// The phases of one touch, as a backend reports them and listeners receive them.
enum class TouchPhase : uint8_t { Began, Moved, Ended, Cancelled };

}  // namespace engine
