#pragma once

namespace vask {

class Pet;
class PetStatusManager;

/// What a pet does in its role. A component of the pet's object.
class IPetBehavior {
public:
    /// Called at each full action bar. True when it has replaced the attack.
    virtual bool OnActionTick(Pet& pet, PetStatusManager& sm) = 0;

protected:
    ~IPetBehavior() = default;
};

}  // namespace vask
