/*
 * Turns an accessory's level and kill progress into a label, a "done/need" text and a gauge,
 * passing over a widget that is absent.
 */
#include "menus/accessory/AccessoryExpPresenter.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "base/text/FormatText.h"
#include "engine/scene/SceneObject.h"
#include "model/save/AccessorySaveData.h"
#include "model/table/AccessoryData.h"

namespace vask {

void AccessoryExpPresenter::UpdateExpUI(const Ref<Slider>& expSlider, const Ref<Label>& levelText,
                                        const Ref<Label>& remainText, const AccessoryData& data,
                                        AccessorySaveData& record) {
    // Has to come before the level, need and progress are read below.
    record.EnsureInit(data.BaseKills);
    const bool isGrowing = record.level < data.PlusLimit;
    // At least 1, so the gauge never divides by zero: a need of 0 with a progress of 5 gives done
    // 1 and a full gauge of 1.0.
    const int need = std::max(record.need, 1);
    const int done = std::clamp(ToInt32(record.progress), 0, need);

    if (levelText) levelText->SetText(FormatText("Lv.{0}", record.level));
    if (remainText) remainText->SetText(isGrowing ? FormatText("{0}/{1}", done, need) : "");
    if (!expSlider) return;
    expSlider->object().SetActive(isGrowing);
    expSlider->SetValue(static_cast<float>(done) / static_cast<float>(need));
}

}  // namespace vask
