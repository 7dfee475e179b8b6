/*
 * Checks that a signal survives listeners that are destroyed, disconnected and added while it is
 * being raised.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vask {
namespace {

TEST(Signal, ListenersMayComeAndGoWhileItIsRaised) {
    Signal<int> signal;
    Tracked first, third, late;
    auto second = std::make_unique<Tracked>();
    std::string calls;

    signal.Connect(&first, [&](int) {
        // The second listener dies before its turn and must be skipped. This lambda goes on using
        // its captures after disconnecting itself, and the late listener waits for the next Emit.
        second.reset();
        signal.Disconnect(&first);
        signal.Connect(&late, [&](int) { calls += "late "; });
        calls += "first ";
    });
    signal.Connect(second.get(), [&](int) { calls += "second "; });
    signal.Connect(&third, [&](int value) { calls += "third" + std::to_string(value) + " "; });

    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(calls, "first third1 third2 late ");
}

}  // namespace
}  // namespace vask
