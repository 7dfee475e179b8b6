#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Fields.h"
#include "base/Signal.h"
#include "model/save/SaveSlot.h"

namespace vask {

/// Everything that the game remembers: the account, and three playthroughs.
struct SaveData {
    static constexpr int kSlotCount = 3;

    static inline Signal<> OnCrystalChanged;

    std::array<SaveSlot, kSlotCount> saveSlots;
    bool isKiyakuBool = false;   ///< The player has consented and the first run is prepared.
    bool firstSendBool = false;  ///< The server has had the profile.
    int saveVersionCode = 0;
    bool isTakeOvered = false;  ///< The save was handed to another device, so play stops here.
    /// The shared server that the save was handed to; empty for the built-in one, and in saves older than it.
    std::string takeOverServer;
    bool isFirstSlotDeleted = false;
    int loginSlotNum = 0;  ///< The slot in play.
    std::string userId;
    std::string password;  ///< For the take-over.
    int userGroupNum = 0;  ///< Drawn on the first run, 0 to 8192.
    int banCount = 0;
    int hikitugiCount = 0;       ///< Take-over uploads.
    int homeBackCount = 0;       ///< Arrivals at home.
    int beforeTransfarDay = 0;   ///< Day of the last take-over upload.
    int64_t myDataSendTime = 0;  ///< Time of the last profile upload, in seconds.
    int isNormal = 0;
    bool isRestore = false;
    bool isReview = false;  ///< The review prompt has been answered.
    bool isNoAds = false;
    int totalBoughtAmount = 0;  ///< Paid crystals ever added.
    int _crystal = 0;           ///< Paid crystals held.
    int _freeCrystal = 0;
    int useCrystal = 0;  ///< Crystals ever spent.
    int kakinCount = 0;  ///< Purchases made.
    bool isHikitugiEnable = false;
    bool isPatch32 = false;
    bool isPatch51 = false;
    std::array<bool, 10> crystalEventList{};  ///< Crystal gifts already taken.
    std::array<bool, 20> skinBoughtList{};
    bool isCount = false;
    int allDataPlayCount = 0;  ///< Logins over all slots.
    int gameFirstPlayDay = 0;

    FIELDS(saveSlots, isKiyakuBool, firstSendBool, saveVersionCode, isTakeOvered, isFirstSlotDeleted, loginSlotNum,
           userId, password, userGroupNum, banCount, hikitugiCount, homeBackCount, beforeTransfarDay, myDataSendTime,
           isNormal, isRestore, isReview, isNoAds, totalBoughtAmount, _crystal, _freeCrystal, useCrystal, kakinCount,
           isHikitugiEnable, isPatch32, isPatch51, crystalEventList, skinBoughtList, isCount, allDataPlayCount,
           gameFirstPlayDay, takeOverServer)

    /// The live save, read from the device on first use.
    static SaveData& Instance();

    /// Writes the live save, at most once a second; a call that comes sooner is carried by one deferred write.
    static void Save();

    /// The live save as JSON, and as the compressed text that the server keeps.
    static std::string GetJson();
    static std::string GetAllSaveData();

    /// A separate save from the server's text; a failure is logged and gives none.
    static std::optional<SaveData> CreateFromServerSaveData(std::string_view compressed);

    /// The slot in play of the live save. Of any other save, ask `slotInPlay`.
    static SaveSlot& GetNowSaveSlot() { return Instance().slotInPlay(); }

    SaveSlot& slotInPlay() { return saveSlots[loginSlotNum]; }
    const SaveSlot& slotInPlay() const { return saveSlots[loginSlotNum]; }

    int onlyKakinCrystal() const { return _crystal; }
    int freeCrystal() const { return _freeCrystal; }
    int GetTotalCrystalAmount() const;
    void AddCrystal(int addAmount, int addFreeAmount);

    /// Spends paid crystals first. The caller has made sure that there are enough.
    void UseCrystal(int useAmount);
};

}  // namespace vask
