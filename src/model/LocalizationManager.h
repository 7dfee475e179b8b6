#pragma once

#include <string>
#include <string_view>

#include "engine/text/StringTables.h"

namespace vask {

/// The game's six string tables and its selected language: `LocalizationManager::GetCommon("key", amount)`.
/// The arguments go into the text's placeholders.
class LocalizationManager {
public:
    static constexpr std::string_view titleTable = "title";
    static constexpr std::string_view commonTable = "common";
    static constexpr std::string_view acceTable = "acce";      ///< Accessory effects.
    static constexpr std::string_view kakinTable = "kakin";    ///< The crystal shops.
    static constexpr std::string_view kirokuTable = "kiroku";  ///< Play records.
    static constexpr std::string_view textStringTable = "textString";

    static std::string GetTitle(std::string_view key, const auto&... args) {
        return StringTables::Get().Text(titleTable, key, args...);
    }
    static std::string GetCommon(std::string_view key, const auto&... args) {
        return StringTables::Get().Text(commonTable, key, args...);
    }
    static std::string GetAcce(std::string_view key, const auto&... args) {
        return StringTables::Get().Text(acceTable, key, args...);
    }
    static std::string GetKakin(std::string_view key, const auto&... args) {
        return StringTables::Get().Text(kakinTable, key, args...);
    }
    static std::string GetKiroku(std::string_view key, const auto&... args) {
        return StringTables::Get().Text(kirokuTable, key, args...);
    }
    static std::string GetTextString(std::string_view key, const auto&... args) {
        return StringTables::Get().Text(textStringTable, key, args...);
    }

    static const std::string& GetCurrentLocaleCode();
    static bool IsJapanese();
    static bool IsEnglish();

    /// Chooses between the two wordings of a record. Every language but Japanese reads the English one.
    template <class Text>
    static const Text& Choose(const Text& japanese, const Text& english) {
        return IsJapanese() ? japanese : english;
    }
};

}  // namespace vask
