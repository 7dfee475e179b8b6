/*
 * Draws a material and an amount for a chest on start. One filler takes the amount from the
 * current floor, the other draws it at random.
 */
#include "world/depths/TreasureUpdater.h"

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/dungeon/EndDungeon.h"
#include "world/chests/TreasureBox.h"
#include "world/depths/MugenEndEntranceMaster.h"

namespace vask {

void TreasureUpdater::OnStart() {
    if (!targerBox) return;
    targerBox->SetNakami(DrawEndTreasure(kEndTreasureMostHeld, GameRandom::Get()),
                         EndTreasureAmount(MugenEndEntranceMaster::STAGE_RANK));
}

void TreasureUpdaterMap6::OnStart() {
    if (!targerBox) return;
    Random& random = GameRandom::Get();
    const int material = DrawEndTreasure(kMaxInt32, random);
    // The + 1 counts on Range leaving out its upper bound, so that the largest handful can be
    // drawn too.
    targerBox->SetNakami(material, random.Range(1, kLargestTreasureHandful + 1));
}

}  // namespace vask
