/*
 * Times the milestones of a playthrough and judges its pace from them. Observe has to be called
 * again and again during play, since a moment is dated by the first call that notices it. Judge
 * then compares those dates, and the longest gap between novelties, with fixed limits.
 */
#include "playtest/journey/Pace.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "playtest/journey/Travel.h"

namespace vask {
namespace {

double Minutes() {
    return Clock::Get().realTime() / 60;
}

// A moment of 0 means that it has not come yet; once set, it is kept.
void NoteFirst(double& moment, bool hasHappened) {
    if (moment == 0 && hasHappened) moment = Minutes();
}

}  // namespace

void Pace::Observe() {
    using std::ranges::count_if;
    const SaveSlot& slot = CurrentSlot();
    maps_.insert(ActiveSceneName());
    const auto pets = count_if(slot.enemySaveDataList, &EnemySaveData::getCount);
    NoteFirst(leftHome_, RegionOf(ActiveSceneName()) > 0);
    NoteFirst(firstKill_, std::ranges::any_of(slot.enemySaveDataList, &EnemySaveData::deathCount));
    NoteFirst(firstPet_, pets > 0);
    NoteFirst(firstRank_, CurrentHero().storyRank > 0);

    const auto things = count_if(slot.soubiDataList, &SoubiSaveData::getBoolInt) +
                        count_if(slot.accessorySaveDataList, &AccessorySaveData::level) +
                        count_if(slot.magicDataList, &MagicSaveData::getBoolInt);
    const size_t novelties = maps_.size() + static_cast<size_t>(pets + things);
    // The gap is measured before the novelty is dated, so the wait that it ends still counts: news
    // at minutes 10 and 24 gives a lull of 14.
    longestLull_ = std::max(longestLull_, Minutes() - lastNovelty_);
    if (std::exchange(novelties_, novelties) != novelties) lastNovelty_ = Minutes();
}

Status Pace::Judge() const {
    fmt::print("first kill after {:.1f} minutes, first pet after {:.1f}, at most {:.0f} without something new\n",
               firstKill_ - leftHome_, firstPet_ - leftHome_, longestLull_);
    if (firstKill_ - leftHome_ > 1 || firstPet_ - leftHome_ > 10) return Fail("the first kill or pet comes too late");
    // This also catches a rank that was never reached, as its moment is still 0.
    if (firstRank_ < 5 || firstRank_ > 20) return Fail("rank 1 should take 5 to 20 minutes");
    if (Minutes() < 4 * 60 || Minutes() > 12 * 60) return Fail("rank 7 should take 4 to 12 hours");
    return longestLull_ > 20 ? Fail("something new should come every 20 minutes") : Status();
}

}  // namespace vask
