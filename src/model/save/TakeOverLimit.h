#pragma once

#include "model/save/SaveData.h"

namespace vask {

/// A save may be handed over once a server day.
inline int TakeOversLeft(const SaveData& save, int today) {
    return save.beforeTransfarDay < today ? 1 : 0;
}

/// Whether a save that was handed over must wait here for its restore. The built-in server keeps a handed-over save in
/// a file of this installation, which no other device can reach and which may be lost with the save still in it, so
/// a save handed to it, as older versions of the game allowed, is played again here. One handed to a shared server
/// waits, whatever server is in use now.
inline bool IsWaitingForRestore(const SaveData& save, bool isBuiltInServer) {
    return save.isTakeOvered && !(isBuiltInServer && save.takeOverServer.empty());
}

}  // namespace vask
