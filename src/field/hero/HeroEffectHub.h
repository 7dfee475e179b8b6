#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "model/hero/Regeneration.h"

namespace vask {

class HeroStatusManager;

/// Brings the hero's HP and SP back over time, as its accessories and its pets' auras grant.
class HeroEffectHub : public Component {
public:
    bool debug = false;

    FIELDS(debug)

    void RebuildAll();

    /// These replace what the source lent before. They count from the next `RebuildAll`.
    void AddTempRegenFlat(std::string_view key, int hpHeal, int spHeal);
    void AddTempRegenRate(std::string_view key, float hpRate, float spRate);
    void AddTempRegenTick(std::string_view key, float tickSec);
    void RemoveTemp(std::string_view key);

private:
    void OnCreate() override;
    void OnEnable() override { RebuildAll(); }
    void OnDisable() override { _hpTimer = _spTimer = 0; }
    void OnUpdate() override;

    void RegenerateHp();
    void RegenerateSp();

    Ref<HeroStatusManager> hero;
    Regeneration regeneration_;
    std::map<std::string, TempRegen> loans_;
    float _hpTimer = 0;
    float _spTimer = 0;
};

}  // namespace vask
