/*
 * Turns the outcome of a crystal purchase into a sound or a notice, and formats the held amount
 * for the shop rows. Callers go on to save or redraw only when AnnounceSale returns true.
 */
#include "menus/crystal/CrystalCounter.h"

#include "base/text/NumberFormat.h"
#include "model/LocalizationManager.h"
#include "shell/Shell.h"

namespace vask {

bool AnnounceSale(CrystalSale sale) {
    switch (sale) {
        case CrystalSale::Bought:
            Play(SystemSound::Purchase);
            return true;
        case CrystalSale::NoneLeftToday:
            ShowNotice(LocalizationManager::GetCommon("本日販売終了"));
            break;
        case CrystalSale::TooFewCrystals:
            ShowNotice(LocalizationManager::GetCommon("クリスタル不足"));
            break;
        case CrystalSale::NoRoom:
            ShowNotice(LocalizationManager::GetCommon("持ち物上限"));
            break;
    }
    // The refusals end here after their notice; only Bought returns early with true.
    return false;
}

std::string HeldText(int amount) {
    return LocalizationManager::GetCommon("所持数") + FormatNumber(amount, "N0");
}

}  // namespace vask
