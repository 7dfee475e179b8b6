/*
 * Derives a storage name and an AES key from the user id, password and salt, then seals and
 * unseals saves with that key. The same four inputs must come back to reach an earlier locker:
 * another salt or round count gives another name and key.
 */
#include "server/desks/Locker.h"

#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "base/codec/Pbkdf2.h"
#include "base/math/SecureRandom.h"

namespace vask {

Result<Locker> Locker::For(std::string_view userId, std::string_view password, std::string_view salt, int rounds) {
    const Result<std::string> secret = Pbkdf2(password, fmt::format("{}:{}", salt, userId), rounds, kAesKeySize);
    if (!secret) return secret.error();

    // The halves are independent: the stored name tells nothing about the key.
    const Result<std::string> halves = Pbkdf2(*secret, "locker", 1, 2 * kAesKeySize);
    if (!halves) return halves.error();
    // The first half becomes the name, as Base64 text; the second stays raw as the key.
    return Locker(EncodeBase64(halves->substr(0, kAesKeySize)), halves->substr(kAesKeySize));
}

Result<std::string> Locker::Seal(std::string_view save) const {
    const std::string iv = SecureRandomBytes(kAesBlockSize);
    Result<std::string> cipher = EncryptAes(save, key_, iv);
    if (!cipher) return cipher;
    // The IV leads the cipher text, where `Unseal` cuts it off again.
    return EncodeBase64(iv + *cipher);
}

Result<std::string> Locker::Unseal(std::string_view sealed) const {
    const Result<std::string> bytes = DecodeBase64(sealed);
    if (!bytes || bytes->size() < kAesBlockSize) return Fail("a stored take-over is damaged");
    return DecryptAes(bytes->substr(kAesBlockSize), key_, bytes->substr(0, kAesBlockSize));
}

}  // namespace vask
