#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "base/codec/Gzip.h"
#include "base/codec/Pbkdf2.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(Base64, MatchesTheStandardAndRefusesAllElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(*DecodeBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Zh==", "A===", "Zg==Zg==", "Zm8\n", "Zm8\xFF"})
        EXPECT_FALSE(DecodeBase64(text)) << text;
}

TEST(Gzip, ReadsOtherPackersAndItsOwn) {
    EXPECT_EQ(*Gunzip(*DecodeBase64("H4sIAAAAAAAAA3va3f6ioRUAb0pTQAYAAAA=")), "勇者");
    std::string numbers;
    for (int number = 0; number < 30000; ++number) numbers += std::to_string(number * 7919);
    for (const std::string& text : {std::string(), std::string(32768, 'a'), numbers}) {
        EXPECT_TRUE(*Gunzip(Gzip(text), text.size()) == text);
    }
}

TEST(Gzip, RefusesDamageAndBombs) {
    std::string packed = Gzip(std::string(100000, 'a'));
    EXPECT_FALSE(Gunzip(packed, 99999));
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip(packed + "x"));
    EXPECT_FALSE(Gunzip(""));
    packed[packed.size() - 6] ^= 1;
    EXPECT_FALSE(Gunzip(packed));
}

TEST(Aes, MatchesAKnownCipherTextAndRefusesAWrongKey) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::string iv(kAesBlockSize, '\0');
    const std::string cipher = *DecodeBase64("cY635S2Ps7zQawUJ5G+NIQ==");
    EXPECT_EQ(*EncryptAes("Sort,Name\n1,剣", key, iv), cipher);
    EXPECT_EQ(*DecryptAes(cipher, key, iv), "Sort,Name\n1,剣");
    EXPECT_EQ(*DecryptAes(*EncryptAes("", key, iv), key, iv), "");
    EXPECT_FALSE(DecryptAes(cipher, std::string(kAesKeySize, 'x'), iv));
    EXPECT_FALSE(DecryptAes(cipher.substr(1), key, iv));
    EXPECT_FALSE(EncryptAes("text", "short key", iv));
}

TEST(Pbkdf2, MatchesAKnownKey) {
    const std::string key = *Pbkdf2("password", "salt", 10, 48);
    EXPECT_TRUE(
        ConstantTimeEquals(key, *DecodeBase64("ZTzIiNk37+IoEKXL2yWlvYLi67J6gA+Fz6NgptklGY6LrfMWK6G+Uah6rAsUhLC9")));
    EXPECT_FALSE(ConstantTimeEquals(key, *Pbkdf2("passwore", "salt", 10, 48)));
    EXPECT_FALSE(ConstantTimeEquals(key.substr(0, 47), key));
    EXPECT_FALSE(Pbkdf2("password", "salt", 0, 48));
}

}  // namespace
}  // namespace vask
