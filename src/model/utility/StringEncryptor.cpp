/*
 * Turns text into Base64 ciphertext and back. Both directions derive the key material anew from
 * the password and salt on each call, and the first step that fails ends the call with its own
 * error.
 */
#include "model/utility/StringEncryptor.h"

#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "base/codec/Pbkdf2.h"

namespace vask {
namespace {

constexpr int kIterations = 10;

/// Runs one direction of the cipher with the derived key and initialisation vector.
Result<std::string> Apply(decltype(EncryptAes)& cipher, std::string_view bytes, const StringEncryptor& secrets) {
    const Result<std::string> derived =
        Pbkdf2(secrets.password, secrets.salt, kIterations, kAesKeySize + kAesBlockSize);
    if (!derived) return derived.error();
    // One derivation yields both parts: the first `kAesKeySize` bytes are the key and the rest the
    // initialisation vector.
    return cipher(bytes, derived->substr(0, kAesKeySize), derived->substr(kAesKeySize));
}

}  // namespace

Result<std::string> StringEncryptor::Encrypt(std::string_view text) const {
    const Result<std::string> bytes = Apply(EncryptAes, text, *this);
    if (!bytes) return bytes.error();
    return EncodeBase64(*bytes);
}

Result<std::string> StringEncryptor::Decrypt(std::string_view text) const {
    const Result<std::string> bytes = DecodeBase64(text);
    if (!bytes) return bytes.error();
    return Apply(DecryptAes, *bytes, *this);
}

}  // namespace vask
