/*
 * Cuts the text into numbered lines, the lines into fields, and lines with enough fields into
 * rows, whose packed saves are unpacked to JSON and parsed on request. The immediate loads and the
 * routine share FilledLines and BuildRow, so they make the same rows; the routine just gives up
 * control between batches and delivers through a callback. Callers get no error back: an asset
 * that cannot be read gives an empty result, and a bad save gives a row without its parsed data.
 */
#include "playtest/developer/UserDataCsvImporter.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"
#include "engine/content/Assets.h"
#include "model/persistence/SaveJson.h"
#include "protocol/JsonCompressor.h"

namespace vask {
namespace {

struct Line {
    int number = 0;
    std::vector<std::string> cols;
};

std::vector<Line> FilledLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string_view line : Split(SkipByteOrderMark(text), '\n')) {
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!Trim(line).empty()) lines.push_back({number, UserDataCsvImporter::ParseCsvLine(line)});
    }
    return lines;
}

std::string ReadExport(std::string_view csvAsset) {
    if (!csvAsset.empty()) {
        if (Result<std::string> text = Assets::Get().ReadText(csvAsset)) return *std::move(text);
    }
    // Reached for an empty path and for an asset that fails to read alike; the empty text then
    // gives no rows.
    LogError("csvAsset is null");
    return {};
}

Status Unpack(UserDataCsvImporter::UserRow& row, bool keepJson, bool parseToSaveData) {
    const Result<std::string> json = JsonCompressor::DecompressJson(row.savedataCompressed);
    if (!json) return json.error();
    // Stored before the parse, so a save that unpacks but does not parse still leaves its JSON in
    // the row.
    if (keepJson) row.savedataJson = *json;
    if (!parseToSaveData) return {};
    Result<SaveData> save = ReadSave(*json);
    if (!save) return save.error();
    row.saveDataObject = *std::move(save);
    return {};
}

}  // namespace

UserDataCsvImporter::Rows UserDataCsvImporter::LoadFromTextAsset(std::string_view csvAsset, bool keepJson,
                                                                 bool parseToSaveData) const {
    return LoadFromCsvText(ReadExport(csvAsset), keepJson, parseToSaveData);
}

UserDataCsvImporter::Rows UserDataCsvImporter::LoadFromCsvText(std::string_view csvText, bool keepJson,
                                                               bool parseToSaveData) const {
    Rows rows;
    for (const Line& line : FilledLines(csvText)) {
        if (line.cols.size() < NeededColumns()) {
            LogWarning("Line {}: not enough columns. cols={}, need={}", line.number, line.cols.size(), NeededColumns());
        } else {
            rows.push_back(BuildRow(line.cols, line.number, keepJson, parseToSaveData));
        }
    }
    return rows;
}

Routine UserDataCsvImporter::LoadFromTextAssetCoroutine(std::string csvAsset, std::function<void(Rows)> onDone,
                                                        bool keepJson, bool parseToSaveData, int yieldEvery,
                                                        std::function<void(int)> onProgress) const {
    Rows rows;
    // The lines own copies of their fields, so the text itself need not last until the first wait.
    const std::vector<Line> lines = FilledLines(ReadExport(csvAsset));
    for (const Line& line : lines) {
        if (line.cols.size() < NeededColumns()) continue;
        rows.push_back(BuildRow(line.cols, line.number, keepJson, parseToSaveData));
        // Counts rows made, not lines read: with 100, the waits come after rows 100, 200 and so
        // on. Zero or less imports everything in one go, and is tested first to keep the remainder
        // from dividing by zero.
        if (yieldEvery <= 0 || std::ssize(rows) % yieldEvery != 0) continue;
        if (onProgress) onProgress(static_cast<int>(rows.size()));
        co_await NextFrame();
    }
    if (onProgress) onProgress(static_cast<int>(rows.size()));
    if (onDone) onDone(std::move(rows));
}

std::vector<std::string> UserDataCsvImporter::ParseCsvLine(std::string_view line) {
    std::vector<std::string> fields(1);
    bool isQuoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Within quotes, the first of two quotes is skipped and the second kept: "a""b",c gives
        // the fields a"b and c.
        if (isQuoted && line.substr(i, 2) == "\"\"") {
            fields.back() += line[++i];
        } else if (line[i] == '"') {
            isQuoted = !isQuoted;
        } else if (line[i] == ',' && !isQuoted) {
            fields.emplace_back();
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

UserDataCsvImporter::UserRow UserDataCsvImporter::BuildRow(const std::vector<std::string>& cols, int lineNo,
                                                           bool keepJson, bool parseToSaveData) const {
    // The fields are indexed unchecked, so a caller must first compare their number with
    // NeededColumns().
    UserRow row{.name = cols[ColIndex_Name], .uid = cols[ColIndex_Uid], .savedataCompressed = cols[ColIndex_SaveData]};
    if (row.savedataCompressed.empty() || !(keepJson || parseToSaveData)) return row;
    if (const Status unpacked = Unpack(row, keepJson, parseToSaveData); !unpacked) {
        LogWarning("Line {}: Decompress/Parse failed uid={}, name={}, err={}", lineNo, row.uid, row.name,
                   unpacked.error().message);
    }
    return row;
}

size_t UserDataCsvImporter::NeededColumns() const {
    // With the columns at 0, 3 and 4, the highest index is 4 and a line needs five fields.
    return static_cast<size_t>(std::max({ColIndex_Uid, ColIndex_Name, ColIndex_SaveData})) + 1;
}

}  // namespace vask
