/*
 * Shows one stat's seeds and bonus for a pet, and feeds or refunds them. The pet and the bairitu
 * value are read from the enclosing SeedPanel on each call, so a row has to sit beneath that panel
 * and its statusNum has to be set before ContentInit.
 */
#include "menus/book/SeedContent.h"

#include "base/text/NumberFormat.h"
#include "menus/book/SeedPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/pet/PetGrowth.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SeedContent::ContentInit() {
    const SozaiData& seed = ResourcesMaster::Get().sozaiTable.All.at(MaterialNumber(SeedMaterial(statusNum)));
    sozaiImage->SetSprite(seed.SozaiSprite());
    nameText->SetText(std::string(ResourcesMaster::STATUS_NAME_LIST.at(statusNum)));
    ContentUpdate();
}

void SeedContent::ContentUpdate() {
    sozaiAmountText->SetText("x " + FormatNumber(count(SeedMaterial(statusNum))));
    statusText->SetText("+ " + FormatNumber(Bonus(), "N0"));
    CheckButton();
}

// The usable count alone decides whether the button works. The cap only picks the text once that
// count is 0: "seeds.full" at the cap, "seeds.none" below it.
void SeedContent::CheckButton() {
    const int seeds = CalcCurrentSeed();
    const bool isFull = Bonus() >= ResourcesMaster::GetPetMaxSeed();
    myButton->SetInteractable(seeds > 0);
    buttonText->SetText(LocalizationManager::GetCommon(seeds > 0 ? "seeds.use"
                                                       : isFull  ? "seeds.full"
                                                                 : "seeds.none",
                                                       seeds));
}

// Takes the same pet, stat and bairitu as the FeedSeeds call in PressMyButton. If one call
// changes, the other has to follow, or the button would announce a different amount from the one
// fed.
int SeedContent::CalcCurrentSeed() const {
    return UsableSeeds(panel().pet(), statusNum, panel().bairituButton->bairitu);
}

void SeedContent::PressMyButton() {
    Play(SystemSound::Step);
    FeedSeeds(panel().pet(), statusNum, panel().bairituButton->bairitu);
    ContentUpdate();
    // The first seed fed makes IsUsedPowder true, which can bring up the panel's reset button.
    panel().ResetButtonCheck();
}

int SeedContent::ResetPowder() {
    return RefundSeeds(panel().pet(), statusNum);
}

SeedPanel& SeedContent::panel() const {
    return *object().GetInParents<SeedPanel>();
}

int SeedContent::Bonus() const {
    return panel().pet().seedRateList.at(statusNum);
}

}  // namespace vask
