/*
 * Checks the codecs against known results, against their own round trips and against damaged
 * input. Decoders report failure through their result instead of returning partial data, so the
 * tests dereference a result where success is expected and test it as a condition where refusal
 * is. Limits are probed right at the edge, with one byte or one pixel too many or too few.
 */
#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "base/codec/Gzip.h"
#include "base/codec/Pbkdf2.h"
#include "base/codec/PixelRuns.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace vask {
namespace {

TEST(Base64, MatchesTheStandardAndRefusesAllElse) {
    // The last case has bytes above 127 and uses both special characters: its 24 bits split into
    // 62, 63, 63 and 62, which is "+//+".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(*DecodeBase64(text), bytes);
    }
    // In order: padding missing, unused bits that are not zero, a single character that cannot
    // fill a byte, text after the padding, a line break, and a byte outside ASCII. Accepting
    // "Zh==" would give "f" a second spelling.
    for (const char* text : {"Zg", "Zh==", "A===", "Zg==Zg==", "Zm8\n", "Zm8\xFF"})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(PixelRuns, GivesBackEveryPictureAndPacksRepeats) {
    std::vector<uint32_t> noise(5000);
    // The multiplier is odd, so different indexes give different 32-bit values and the noise
    // contains no repeats.
    for (size_t index = 0; index < noise.size(); ++index) noise[index] = static_cast<uint32_t>(index * 2654435761u);
    std::vector<uint32_t> mixed = noise;
    // Runs at the very start, after a gap of only two pixels, in the middle, and ending exactly at
    // the last pixel (4995 + 5 = 5000).
    for (const std::ptrdiff_t from : {0, 7, 300, 4995}) std::fill_n(mixed.begin() + from, 5, 0xff00ff00);
    mixed[1000] = mixed[1001] = mixed[1002] = 0;  // The shortest run.
    const std::vector<uint32_t> cases[] = {{}, {7}, {7, 7}, std::vector<uint32_t>(5000, 0), noise, mixed};
    for (const std::vector<uint32_t>& picture : cases) {
        const PixelRunsSize measures{static_cast<int>(picture.size()), 1};
        const std::string packed = PackPixelRuns(measures, std::as_bytes(std::span(picture)));
        EXPECT_EQ(*ReadPixelRunsSize(packed), measures);
        // Filled with ones, so that a pixel left unwritten shows up even in the picture of zeros.
        std::vector<uint32_t> unpacked(picture.size(), 1);
        EXPECT_TRUE(UnpackPixelRuns(packed, std::as_writable_bytes(std::span(unpacked))));
        EXPECT_EQ(unpacked, picture);
    }
    const auto packedSize = [](const std::vector<uint32_t>& picture) {
        return PackPixelRuns({static_cast<int>(picture.size()), 1}, std::as_bytes(std::span(picture))).size();
    };
    // 5000 equal pixels are 20000 bytes raw.
    EXPECT_LT(packedSize(cases[3]), 32u);
    // Pixels that do not repeat may cost at most 16 bytes more than the raw picture.
    EXPECT_LE(packedSize(noise), 4 * noise.size() + 16);
}

TEST(PixelRuns, GivesRowsAsTheWholePictureHasThem) {
    std::vector<uint32_t> picture(size_t{37} * 23);
    for (size_t index = 0; index < picture.size(); ++index) {
        // The pattern repeats every 50 pixels and a row has 37, so the run from 50 to 79 crosses
        // the row border at 74.
        picture[index] = index % 50 < 30 ? 0xff00ff00 : static_cast<uint32_t>(index * 2654435761u);  // Runs cross rows.
    }
    // The same 851 pixels as a wide picture and as a single column, then a picture with rows but
    // no width.
    for (const PixelRunsSize measures : {PixelRunsSize{37, 23}, PixelRunsSize{1, 37 * 23}, PixelRunsSize{0, 5}}) {
        const std::span<const uint32_t> pixels(picture.data(), measures.pixels());
        const std::string packed = PackPixelRuns(measures, std::as_bytes(pixels));
        std::vector<uint32_t> rows;
        int next = 0;
        EXPECT_TRUE(UnpackPixelRunRows(packed, [&](int row, std::span<const std::byte> bytes) {
            // Rows must come in order, without gaps or repeats.
            EXPECT_EQ(row, next++);
            EXPECT_EQ(bytes.size(), measures.width * sizeof(uint32_t));
            rows.resize(rows.size() + measures.width);
            std::memcpy(rows.data() + rows.size() - measures.width, bytes.data(), bytes.size());
        }));
        // Without width there is nothing to hand over, so the callback is not called even though
        // the height is 5.
        EXPECT_EQ(next, measures.width > 0 ? measures.height : 0);
        EXPECT_TRUE(std::ranges::equal(rows, pixels));
    }
    const std::string packed = PackPixelRuns({37, 23}, std::as_bytes(std::span(picture)));
    const auto ignore = [](int, std::span<const std::byte>) {};
    for (const std::string& damaged : {packed.substr(0, packed.size() - 1), packed + "x", std::string("VPR0")}) {
        EXPECT_FALSE(UnpackPixelRunRows(damaged, ignore));
    }
}

TEST(PixelRuns, RefusesDamage) {
    const std::vector<uint32_t> picture{1, 2, 3, 3, 3, 3, 4};
    const std::string packed = PackPixelRuns({7, 1}, std::as_bytes(std::span(picture)));
    std::vector<uint32_t> out(7);
    const auto unpacks = [&](const std::string& bytes) {
        return static_cast<bool>(UnpackPixelRuns(bytes, std::as_writable_bytes(std::span(out))));
    };
    // The undamaged bytes must unpack first, or the refusals below would prove nothing.
    ASSERT_TRUE(unpacks(packed));
    std::string overflowing = packed;
    // A run of 100 does not fit into a picture of 7 pixels and must not write past the buffer.
    overflowing[12] = 100;  // The first run's length.
    for (const std::string& bytes : {packed.substr(0, packed.size() - 1), packed + "x",
                                     std::string("VPR0") + packed.substr(4), std::string(), overflowing}) {
        EXPECT_FALSE(unpacks(bytes)) << testing::PrintToString(bytes);
    }
    // One pixel too small for the picture.
    std::vector<uint32_t> small(6);
    EXPECT_FALSE(UnpackPixelRuns(packed, std::as_writable_bytes(std::span(small))));
}

TEST(Gzip, ReadsOtherPackersAndItsOwn) {
    EXPECT_EQ(*Gunzip(*DecodeBase64("H4sIAAAAAAAAA3va3f6ioRUAb0pTQAYAAAA=")), "勇者");
    std::string numbers;
    for (int number = 0; number < 30000; ++number) numbers += std::to_string(number * 7919);
    // Nothing at all, one long repeat, and digits with little to repeat. The limit equals the
    // text's size, so output that exactly reaches the limit must pass.
    for (const std::string& text : {std::string(), std::string(32768, 'a'), numbers}) {
        EXPECT_TRUE(*Gunzip(Gzip(text), text.size()) == text);
    }
}

TEST(Gzip, RefusesDamageAndBombs) {
    std::string packed = Gzip(std::string(100000, 'a'));
    // The limit is one byte below the unpacked size.
    EXPECT_FALSE(Gunzip(packed, 99999));
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip(packed + "x"));
    EXPECT_FALSE(Gunzip(""));
    // A gzip stream ends with four bytes of checksum and four of length, so the sixth byte from
    // the end belongs to the checksum. The data still unpacks, and only the check can notice the
    // change.
    packed[packed.size() - 6] ^= 1;
    EXPECT_FALSE(Gunzip(packed));
}

TEST(Aes, MatchesAKnownCipherTextAndRefusesAWrongKey) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string iv(kAesBlockSize, '\0');
    const std::string cipher = *DecodeBase64("cY635S2Ps7zQawUJ5G+NIQ==");
    // The text is 15 bytes long, since the last character takes three in UTF-8, and fills one
    // block of 16 after padding.
    EXPECT_EQ(*EncryptAes("Sort,Name\n1,剣", key, iv), cipher);
    EXPECT_EQ(*DecryptAes(cipher, key, iv), "Sort,Name\n1,剣");
    EXPECT_EQ(*DecryptAes(*EncryptAes("", key, iv), key, iv), "");
    EXPECT_FALSE(DecryptAes(cipher, std::string(kAesKeySize, 'x'), iv));
    // Fifteen bytes are not a whole number of blocks.
    EXPECT_FALSE(DecryptAes(cipher.substr(1), key, iv));
    EXPECT_FALSE(EncryptAes("text", "short key", iv));
}

TEST(Pbkdf2, MatchesAKnownKey) {
    const std::string key = *Pbkdf2("password", "salt", 10, 48);
    EXPECT_TRUE(
        ConstantTimeEquals(key, *DecodeBase64("ZTzIiNk37+IoEKXL2yWlvYLi67J6gA+Fz6NgptklGY6LrfMWK6G+Uah6rAsUhLC9")));
    EXPECT_FALSE(ConstantTimeEquals(key, *Pbkdf2("passwore", "salt", 10, 48)));
    // Keys of different length are unequal even when one begins with the other.
    EXPECT_FALSE(ConstantTimeEquals(key.substr(0, 47), key));
    // Zero rounds are refused instead of giving a key.
    EXPECT_FALSE(Pbkdf2("password", "salt", 0, 48));
}

}  // namespace
}  // namespace vask
