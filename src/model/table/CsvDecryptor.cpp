/*
 * Turns an enciphered table into plain CSV text by way of Base64 and AES, and returns the error of
 * the first step that fails.
 */
#include "model/table/CsvDecryptor.h"

#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"

namespace vask {

Result<std::string> CsvDecryptor::Decrypt(std::string_view encryptedText) {
    // Base64 is commonly broken into lines.
    const std::string oneLine = ReplaceAll(ReplaceAll(Trim(encryptedText), "\r", ""), "\n", "");
    const Result<std::string> cipher = DecodeBase64(oneLine);
    if (!cipher) return cipher.error();
    const Result<std::string> plain = DecryptAes(*cipher, Get().key_, std::string(kAesBlockSize, '\0'));
    if (!plain) return plain.error();
    // A byte order mark left in place would be read as part of the first column's name.
    return std::string(SkipByteOrderMark(*plain));
}

}  // namespace vask
