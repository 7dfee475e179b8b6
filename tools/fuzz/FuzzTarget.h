#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vask {

class FuzzRig;
struct SaveData;

/// One input. The kind says where it goes, such as which table or which path, and is never spoilt.
struct FuzzInput {
    std::string kind;
    std::string text;
};

/// A reader of outside data, with sound inputs to start from.
struct FuzzTarget {
    std::vector<FuzzInput> seeds;

    /// Reads the input and uses it as the game would. False when it was refused; a fault ends the process.
    std::function<bool(const FuzzInput&)> run;

    /// Inputs are changed only in their values, never in their shape or their bytes.
    bool changesOnlyValues = false;
    /// An input that takes longer ends the process as a hang.
    unsigned hangSeconds = 60;
};

/// A save as the game writes it, with only its slot in play, so that the changes fall on that slot.
FuzzInput SaveSeed(const SaveData& save);

FuzzTarget SaveTarget(FuzzRig& rig);
FuzzTarget TableTarget(FuzzRig& rig);
FuzzTarget AccessoryGrammarTarget(FuzzRig& rig);
FuzzTarget PetGrammarTarget(FuzzRig& rig);
FuzzTarget AnswerTarget(FuzzRig& rig);
FuzzTarget RequestTarget(FuzzRig& rig);
FuzzTarget LoadTarget(FuzzRig& rig);

}  // namespace vask
