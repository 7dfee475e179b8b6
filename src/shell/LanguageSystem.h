#pragma once

#include "engine/system/System.h"

namespace vask {

/// The device's language, whichever the game shows, as the number of a `SystemLanguage`.
class LanguageSystem {
public:
    static int GetSystemRanguage() { return static_cast<int>(System::Get().language()); }
    static int GetRanguageNumber() { return GetSystemRanguage(); }
};

}  // namespace vask
