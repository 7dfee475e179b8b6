#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vask {

class FuzzRig;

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
};

FuzzTarget SaveTarget(FuzzRig& rig);
FuzzTarget TableTarget(FuzzRig& rig);
FuzzTarget AccessoryGrammarTarget(FuzzRig& rig);
FuzzTarget PetGrammarTarget(FuzzRig& rig);
FuzzTarget AnswerTarget(FuzzRig& rig);
FuzzTarget RequestTarget(FuzzRig& rig);

}  // namespace vask
