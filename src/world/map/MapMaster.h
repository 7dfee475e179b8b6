#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace vask {

/// Starts a map: clears away what the last one left, places the hero, names the map and plays its tune.
class MapMaster : public Component {
public:
    static inline Signal<> mapReset;        ///< The moment to forget whatever holds for one map only.
    static inline Signal<> rankMessageDue;  ///< The map's name has been seen, so its rank message may follow.

    int bgmNumber = 0;
    bool isSummonPetEnable = true;
    bool isRevival = true;  ///< Whether a hero who falls here may get up again on the spot.

    FIELDS(bgmNumber, isSummonPetEnable, isRevival)

    void CommonInit();
    virtual void ShowMapName();
    void ShowRankMessage() { rankMessageDue.Emit(); }

protected:
    void OnStart() override;
    void ShowNameBanner(const std::string& name);

private:
    /// The rest of the map starts with the hero in place.
    int StartOrder() const override { return -100; }
};

}  // namespace vask
