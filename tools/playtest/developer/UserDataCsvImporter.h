#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "model/save/SaveData.h"

namespace vask {

/// Reads an export of the server's user records: one user a line, without a header.
class UserDataCsvImporter {
public:
    struct UserRow {
        std::string name;
        std::string uid;
        std::string savedataCompressed;
        std::string savedataJson;
        std::optional<SaveData> saveDataObject;
    };
    using Rows = std::vector<UserRow>;

    int ColIndex_Uid = 0;
    int ColIndex_Name = 3;
    int ColIndex_SaveData = 4;

    /// `csvAsset` is an asset path.
    Rows LoadFromTextAsset(std::string_view csvAsset, bool keepJson, bool parseToSaveData) const;
    Rows LoadFromCsvText(std::string_view csvText, bool keepJson, bool parseToSaveData) const;

    /// Waits a frame after every `yieldEvery` rows. The importer must outlive the routine.
    Routine LoadFromTextAssetCoroutine(std::string csvAsset, std::function<void(Rows)> onDone, bool keepJson,
                                       bool parseToSaveData, int yieldEvery, std::function<void(int)> onProgress) const;

    /// Unlike the tables' `ParseCSVLine`, it trims nothing and takes a doubled quote for a quote.
    static std::vector<std::string> ParseCsvLine(std::string_view line);

    /// A save that cannot be read is logged, and the row keeps the rest.
    UserRow BuildRow(const std::vector<std::string>& cols, int lineNo, bool keepJson, bool parseToSaveData) const;

private:
    size_t NeededColumns() const;
};

}  // namespace vask
