#pragma once

#include "engine/ui/Label.h"
#include "playtest/developer/UserDataCsvImporter.h"

namespace vask {

/// Imports an export of user records as its scene starts, and logs what it found.
class UserDataImportTest : public Component {
public:
    std::string csvAsset;
    Ref<Label> text;
    int yieldEvery = 100;

    FIELDS(csvAsset, text, yieldEvery)

    /// Logs the crystals of those who have left their first preset its Japanese name.
    void ShowUserList(const UserDataCsvImporter::Rows& list) const;

private:
    void OnStart() override;
    void Report(const UserDataCsvImporter::Rows& rows) const;

    UserDataCsvImporter importer_;
};

}  // namespace vask
