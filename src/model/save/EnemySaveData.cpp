/*
 * Keeps a pet's experience as a mantissa and exponent, restarts the pet on rebirth, and words its
 * fusion level.
 */
#include "model/save/EnemySaveData.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/HugeExp.h"
#include "model/ResourcesMaster.h"

namespace vask {

void EnemySaveData::AddPetExpHuge(const HugeExp& add) {
    if (add.m > 0) SetPetExp(HugeExp::Add(HugeExp(petExpM, petExpE), add));
}

void EnemySaveData::MigratePetExpToHugeIfNeeded() {
    // The old total stays in petExp; the filled pair is what stops a second conversion.
    if (petExpM == 0 && petExpE == 0 && petExp > 0) SetPetExp(HugeExp::FromLong(petExp));
}

void EnemySaveData::Sengi() {
    StartAgain(ToInt32(std::min<int64_t>(int64_t{sengiCount} + 1, ResourcesMaster::GetSengiMaxAmount())));
}

void EnemySaveData::DecSengi() {
    // A count of 0 stays 0, yet the pet still starts again.
    StartAgain(std::max(sengiCount, 1) - 1);
}

std::string EnemySaveData::GetPetGoseiText() const {
    if (getCount < 2) return {};
    return getCount >= ResourcesMaster::MAX_PET_GOSEI ? "MAX" : GetPetGoseiText(0);
}

std::string EnemySaveData::GetPetGoseiText(int addAmount) const {
    const int64_t total = std::min<int64_t>(int64_t{getCount} + addAmount, ResourcesMaster::MAX_PET_GOSEI);
    // A getCount of 4 with nothing added reads "+3".
    return total > 0 ? "+" + std::to_string(total - 1) : "";
}

void EnemySaveData::StartAgain(int rebirths) {
    sengiCount = rebirths;
    getCount = 1;
    // Left in place, the old total would be converted again by the migration and undo the restart.
    petExp = 0;
    petExpM = 0;
    petExpE = 0;
}

void EnemySaveData::SetPetExp(const HugeExp& total) {
    petExpM = total.m;
    petExpE = total.e;
}

}  // namespace vask
