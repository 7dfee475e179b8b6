#include "cook/CsvEncryptor.h"

#include "base/codec/Aes.h"
#include "base/codec/Base64.h"
#include "base/json/Json.h"
#include "base/store/Files.h"
#include "cook/Sources.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

Result<std::string> ReadTableKey(const fs::path& settingsFile) {
    const Result<std::string> text = ReadFile(settingsFile);
    if (!text) return text.error();
    const Result<Json> settings = Json::Parse(*text);
    if (!settings) return Fail("{}: {}", settingsFile.string(), settings.error().message);
    const Json* key = settings->Find("tableKey");
    if (!key || !key->IsString() || key->string().size() != kAesKeySize) {
        return Fail("{}: tableKey must be {} characters long", settingsFile.string(), kAesKeySize);
    }
    return key->string();
}

}  // namespace

void CsvEncryptor::EncryptCsvFiles(Plan& plan, const fs::path& content) {
    const std::vector<fs::path> tables = SourcesBelow(content / "tables", ".csv");
    if (tables.empty()) return;
    const Result<std::string> key = ReadTableKey(content / "settings.json");
    if (!key) return plan.Report(key.error());

    for (const fs::path& table : tables) {
        const Result<std::string> text = ReadFile(table);
        Result<std::string> asset = text ? Encrypt(*text, *key) : text.error();
        if (asset) {
            plan.AddFile("Table" / table.filename(), table, *std::move(asset));
        } else {
            plan.Report(asset.error());
        }
    }
}

Result<std::string> CsvEncryptor::Encrypt(std::string_view text, std::string_view key) {
    const Result<std::string> cipher = EncryptAes(text, key, std::string(kAesBlockSize, '\0'));
    if (!cipher) return cipher.error();
    return EncodeBase64(*cipher);
}

}  // namespace vask
