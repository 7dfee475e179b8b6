#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Three tones of one colour, each as six hexadecimal digits.
struct Ramp {
    std::string light;
    std::string base;
    std::string shade;
};

/// The named colour ramps that drawings may use. It always holds `ink`, the outline colour.
class Palette {
public:
    Palette();

    /// Adds the lines `name light base shade` of a palette file. Lines that start with `#` are comments.
    Status Add(std::string_view text, std::string_view file);

    /// Null for an unknown name.
    const Ramp* Find(std::string_view name) const;

private:
    std::map<std::string, Ramp, std::less<>> ramps_;
};

}  // namespace vask
