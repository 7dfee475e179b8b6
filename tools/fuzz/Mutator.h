#pragma once

#include <string>

#include "base/math/Random.h"

namespace vask {

class Json;

/// Spoils a text a little. It mostly works inside whatever wraps the values (JSON, forms, lines, compression), so that
/// the result gets past the parser to the code behind it.
class Mutator {
public:
    explicit Mutator(Random& random) : random_(random) {}

    std::string Mutate(std::string text);

    /// Changes a few numbers and switches of a JSON text, and nothing else: not its texts, its shape or its bytes.
    std::string MutateValues(const std::string& json);

private:
    void ChangeValue(Json& value);
    void ChangeShape(Json& value);
    Json ExtremeNumber(bool isWhole);
    void ChangeWord(std::string& text);
    void ChangeBytes(std::string& text);

    Random& random_;
};

}  // namespace vask
