#pragma once

namespace vask {

struct HeroSaveData;

/// A number of steps that the hero may take, counted from the way he had walked when it was set.
class StepLimit {
public:
    StepLimit() = default;
    StepLimit(int steps, const HeroSaveData& hero);

    /// Below zero once they are spent.
    double Left(const HeroSaveData& hero) const;

private:
    int steps_ = 0;
    double startedAt_ = 0;
};

}  // namespace vask
