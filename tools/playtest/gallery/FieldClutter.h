#pragma once

#include <string>
#include <vector>

namespace vask {

/// Describes what makes the field hard to read in the frame drawn last: a name or other text of the world that lies
/// on another, or on a text of the header; a name that stands away from its owner, or on another's gauge; and a hero
/// whom what stands in front of him hides wholly. It draws the screen again, without the hero, to see what of him
/// shows.
std::vector<std::string> FindFieldClutter();

}  // namespace vask
