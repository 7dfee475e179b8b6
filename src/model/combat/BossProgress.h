#pragma once

// What the defeat of a boss of some rank means to the slot in play.

namespace vask {

/// Whether this speed run has come far enough for a boss of that rank to count.
bool IsRTAEnable(int bossRank);

/// Notes the time of the run's first such defeat, if it counts, and makes it the best if it is better.
void RecordSpeedRun(int bossRank);

/// Makes this run's time for that rank the best, if it has one and it is better.
void PromoteSpeedRunTime(int bossRank);

/// Begins a new speed run. The best times stay.
void RestartSpeedRun();

/// Tells whether the hero's rank was lower.
bool RaiseStoryRank(int bossRank);

}  // namespace vask
