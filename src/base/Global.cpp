/*
 * Chains globals as they are constructed, newest first, so that one walk resets them.
 */
#include "base/Global.h"

namespace vask {
namespace {

// Set at compile time, so it is already null when the first static constructor links itself in.
constinit GlobalLink* firstLink = nullptr;

}  // namespace

GlobalLink::GlobalLink() : next_(std::exchange(firstLink, this)) {}

void ResetGlobals() {
    for (GlobalLink* link = firstLink; link; link = link->next_) link->Reset();
}

}  // namespace vask
