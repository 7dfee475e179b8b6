/*
 * Decides where a line may end from just the two characters beside the gap. The prohibitions are
 * tested first, so the later rules can only allow what those let through.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace vask {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！‼⁉ー～〜…‥）〕］｝〉》」』】’”％々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｯｬｭｮ｡｣､･ｰﾞﾟ,.:;?!)]}%";
constexpr std::u32string_view kNeverLast = U"（〔［｛〈《「『【‘“￥＄｢([{$";

bool Contains(std::u32string_view set, char32_t code) {
    return set.find(code) != set.npos;
}

bool IsDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９');
}

}  // namespace

bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || code >= 0x20000;
}

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after) || Contains(kNeverFirst, after) || Contains(kNeverLast, before)) return false;
    if (IsBreakingSpace(before)) return true;
    // "-5" stays whole, while "well-known" may break after its hyphen.
    if (before == U'-') return !IsDigit(after);
    // Full-width digits also count as wide, so without this test the next line would let "１２" be
    // split.
    if (IsDigit(before) && IsDigit(after)) return false;
    return IsWide(before) || IsWide(after);
}

}  // namespace vask
