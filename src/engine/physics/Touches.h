#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace vask {

class SceneObject;

/// Remembers who touches whom from one fixed step to the next, and tells objects when that changes. However many
/// colliders two objects touch with, each hears one enter and one exit of a kind. Only running components hear
/// anything. A partner that is hidden exits; one that is destroyed does not.
class Touches {
public:
    /// Notes that the listener touches the other in this step.
    void Note(SceneObject& listener, SceneObject& other, bool isTrigger);

    /// Ends the step: delivers the exits and then the enters, each in the order in which the touches began.
    void Deliver();

private:
    struct Key {
        const SceneObject* listener;
        const SceneObject* other;
        bool isTrigger;

        bool operator==(const Key&) const = default;
    };

    struct Hash {
        size_t operator()(const Key& key) const noexcept;
    };

    struct Touch {
        Ref<SceneObject> listener;
        Ref<SceneObject> other;
        bool isTrigger = false;
        uint64_t serial = 0;
        bool isRenewed = false;
    };

    std::vector<Touch> TakeEnded();

    std::unordered_map<Key, Touch, Hash> touches_;
    std::vector<Touch> begun_;
    uint64_t nextSerial_ = 0;
};

}  // namespace vask
