#pragma once

#include <string>

#include "base/Fields.h"

namespace vask {

/// The account's id and purchase count, kept in a small file of their own so that they outlast a lost save.
struct SaveID {
    std::string userId;
    int kakinCount = 0;

    FIELDS(userId, kakinCount)

    /// Loaded on first use; empty when the file is missing or unreadable.
    static SaveID& Instance();

    void LoadCall();

    /// A failure is logged and raises `SavePersistence::writeFailed`.
    void Save() const;

    /// Takes both values from the live save and stores them.
    void UpdeteFile();
};

}  // namespace vask
