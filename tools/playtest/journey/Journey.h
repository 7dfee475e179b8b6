#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace vask {

class Driver;

/// Who plays: one who knows the game and its menus, or one who knows only what the game's people have told him.
enum class Player { Seasoned, Newcomer };

/// Plays the story by touches alone, from the title of a new save until the hero stands at home with that rank.
Status PlayStory(Driver& driver, const std::string& rank, Player player);
Status RunJourney(Driver& driver, const std::string& rank);
Status RunNewcomer(Driver& driver, const std::string& rank);

/// Every page of talk and every message that has been read, in turn.
const std::vector<std::string>& Transcript();

/// From the start of the prologue until the attribute choice is open.
Status PlayPrologueToTheChoice(Driver& driver);

/// Taps through the message window, if it is open.
Status ReadToTheEnd(Driver& driver);

/// The same, but it takes no time when nobody is talking.
Status ReadIfTalking(Driver& driver);

/// Walks up to the map's person of that name, and taps through all that they say.
Status TalkTo(Driver& driver, std::string_view person);

}  // namespace vask
