#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "engine/ui/Placement.h"

// What a player would see and could press, for tests and tools.

namespace vask {

class SceneObject;

/// A control on which a tap at `position` lands right now.
struct Pressable {
    std::string name;  ///< Of its object.
    Vec2 position;     ///< The centre of what can be seen of it, unless something covers that.
};

/// In drawing order.
std::vector<Pressable> ListPressables();

/// Whether the object is "name", or "ancestor/name" with any objects between the two.
bool HasPath(const SceneObject& object, std::string_view path);

/// The first pressable control on an object with that path.
/// The error says why there is none: missing, hidden, disabled, scrolled out of view or covered.
Result<Pressable> FindPressable(std::string_view path);

}  // namespace vask
