/*
 * When an object tagged "Hero" enters, the presets of the current save are turned one by one into
 * pet battle data, written as JSON, compressed and logged, one entry per preset.
 */
#include "playtest/developer/PetLogPutter.h"

#include "base/Log.h"
#include "base/json/JsonWriter.h"
#include "engine/scene/SceneObject.h"
#include "model/petbattle/PetBattleDataFactory.h"
#include "model/save/HeroSaveData.h"
#include "protocol/JsonCompressor.h"

namespace vask {

void PetLogPutter::OnTriggerEnter(SceneObject& other) {
    if (other.tag != "Hero") return;
    for (int preset = 0; preset < HeroSaveData::kPresetCount; ++preset) {
        LogInfo("{}", JsonCompressor::CompressJson(ToJson(PetBattleDataFactory::CreateFromCurrentSave(preset))));
    }
}

}  // namespace vask
