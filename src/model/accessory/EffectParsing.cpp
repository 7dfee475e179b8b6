/*
 * Turns a parameter text into AccessoryEffects. The text is normalised, split at semicolons and
 * read token by token: the key picks one of four Add methods, which reads the value and adds it to
 * the parser's result. A token that cannot be read is logged and leaves the result as it was.
 * Values are stored as for level 1, and scaling comes later.
 */
#include "base/Log.h"
#include "base/text/Nfkc.h"
#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/accessory/EffectKeys.h"
#include "model/accessory/EffectScaling.h"

namespace vask {

using namespace effect_scaling;

namespace {

// These spellings have no separator, so the parser would warn about each of them.
bool MeansNoEffect(std::string_view text) {
    text = Trim(text);
    return text.empty() || text == "-" || text == "0" || EqualsIgnoringCase(text, "NONE");
}

std::optional<int32_t> ReadInteger(std::string_view text) {
    const std::string digits = ReplaceAll(text, "+", "");
    if (const auto whole = ParseInt(digits)) return whole;
    // Decimals are accepted and rounded: "2.6" reads as 3.
    if (const auto decimal = ParseFloat(digits)) return RoundToInt32(*decimal);
    return std::nullopt;
}

std::optional<float> ReadNumber(std::string_view text) {
    const auto number = ParseFloat(ReplaceAll(ReplaceAll(text, "%", ""), "+", ""));
    // The percent sign is looked for in the original text, as the parsed copy has lost it. "+5%"
    // and "0.05" both give 0.05.
    if (number && text.find('%') != text.npos) return *number / 100.0f;
    return number;
}

/// One "key:value" of a parameter text.
struct Token {
    // The three views point into the parser's normalised text and are valid only while that lives.
    std::string_view text;
    std::string_view key;
    std::string_view value;
};

/// Gathers the effects of one text, token by token.
class EffectParser {
public:
    explicit EffectParser(std::string_view context) : context_(context) {}

    // Callable only on an expiring parser, because it moves the result out. One parser reads one
    // text.
    AccessoryEffects Parse(std::string_view paramStr) && {
        // NFKC turns full-width letters, digits and separators into their ASCII forms, so "ＡＴＫ：１０"
        // reads like "ATK:10". The copy must outlive the loop, whose pieces refer to it.
        const std::string plain = NormaliseNfkc(paramStr);
        for (const std::string_view piece : Split(plain, ';')) {
            // Blank pieces, as after a trailing semicolon, pass without a warning.
            if (const std::string_view token = Trim(piece); !token.empty()) ReadToken(token);
        }
        return std::move(effects_);
    }

private:
    void ReadToken(std::string_view text) {
        const size_t separator = FindKeySeparator(text);
        // A separator at 0 means that the key is empty, as in ":5".
        if (separator == text.npos || separator == 0) return Warn("No separator in token \"{}\"", text);

        const Token token{text, Trim(text.substr(0, separator)), Trim(text.substr(separator + 1))};
        const std::string key = ToUpper(token.key);
        if (key == kMovKey) return AddMov(token);
        // These lookups match whole keys, so "ATK_MULT" falls through to the suffix tests below.
        if (const auto effect = MiscEffectForKey(key)) return AddMisc(token, *effect);
        if (const auto stat = StatForKey(key)) return AddFlat(token, *stat);
        if (key.ends_with(kMultSuffix)) return AddCoefficient(token, kMultSuffix, effects_.mult);
        if (key.ends_with(kFinalSuffix)) return AddCoefficient(token, kFinalSuffix, effects_.final);
        Warn("Unknown key \"{}\"", token.key);
    }

    void AddMov(const Token& token) {
        const auto add = ReadInteger(token.value);
        if (!add) return Warn("MOV value invalid \"{}\"", token.value);
        // Widened to 64 bits first, as the sum of two 32-bit numbers may not fit.
        effects_.movAdd = ToInt32(int64_t{effects_.movAdd} + *add);
    }

    void AddMisc(const Token& token, MiscEffect effect) {
        const auto number = ReadNumber(token.value);
        if (!number) return Warn("{} invalid \"{}\"", MiscKeyFor(effect), token.value);
        const bool isTick = effect == MiscEffect::RegenTick || effect == MiscEffect::SpRegenTick;
        // Fetched only after the value has been read, because the access creates the entry and a
        // bad token would leave the effects no longer empty.
        float& stored = effects_.misc[effect];
        // A repeated tick replaces the earlier one, while other effects add up:
        // "REGEN_TICK:2;REGEN_TICK:1" leaves 1.
        stored = isTick ? std::max(kMinTickSeconds, *number) : stored + *number;
    }

    void AddFlat(const Token& token, StatusType stat) {
        const auto add = ReadInteger(token.value);
        if (!add) return Warn("Int value invalid for {}=\"{}\"", token.key, token.value);
        int32_t& sum = effects_.flat[stat];
        sum = ToInt32(int64_t{sum} + *add);
    }

    void AddCoefficient(const Token& token, std::string_view suffix, EffectMap<StatusType, float>& sums) {
        // The caller has matched the suffix. A key that is nothing but the suffix leaves an empty
        // stat key, which is reported as unknown.
        const std::string statKey = ToUpper(token.key.substr(0, token.key.size() - suffix.size()));
        // Movement has only a flat form, so this gets a warning of its own.
        if (statKey == kMovKey) return Warn("MOV_* is not supported (ignored): \"{}\"", token.text);
        const auto stat = StatForKey(statKey);
        if (!stat) return Warn("Unknown status key for {}", token.key);
        const auto coefficient = ReadNumber(token.value);
        if (!coefficient) return Warn("Float/Percent invalid for {}=\"{}\"", token.key, token.value);
        // Each token is clamped, not the sum. "ATK_MULT=-80%" given twice stores -1.6, which
        // ScaleMultiplier later raises to -0.9.
        sums[*stat] += ClampMultiplier(*coefficient);
    }

    template <class... Args>
    void Warn(fmt::format_string<Args...> problem, Args&&... args) const {
        LogWarning("[Accessory][Warn] {} ({})", fmt::format(problem, std::forward<Args>(args)...), context_);
    }

    // Not a copy, so the caller's string must outlive the parser.
    std::string_view context_;
    AccessoryEffects effects_;
};

}  // namespace

AccessoryEffects AccessoryEffectRegistry::ParseParams(std::string_view paramStr, std::string_view context) {
    if (MeansNoEffect(paramStr)) return {};
    return EffectParser(context).Parse(paramStr);
}

}  // namespace vask
