/*
 * Adds the menu components to the registry, pairing each class with a name in text. The calls are
 * independent of one another and keep no state here; what they add lives in the registry that the
 * caller passes in. Add takes the class as a template argument, which is why the headers are
 * included in full and not just forward declared. A new menu component needs both its header above
 * and a line below.
 */
#include "menus/MenusComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "menus/accessory/AccessoryBox.h"
#include "menus/accessory/AccessoryContent.h"
#include "menus/accessory/AccessoryPanel.h"
#include "menus/book/PetSelectContent.h"
#include "menus/book/SeedContent.h"
#include "menus/book/SeedPanel.h"
#include "menus/book/SengiPanel.h"
#include "menus/book/ZukanContent.h"
#include "menus/book/ZukanDiscPanel.h"
#include "menus/book/ZukanPanel.h"
#include "menus/crystal/BuffBuyContent.h"
#include "menus/crystal/BuffShopPanel.h"
#include "menus/crystal/KakinItemShop.h"
#include "menus/crystal/KakinItemShopContent.h"
#include "menus/crystal/KakinSozaiContent.h"
#include "menus/crystal/KakinSozaiPanel.h"
#include "menus/crystal/SelectShopPanel.h"
#include "menus/crystal/SkinShopContent.h"
#include "menus/crystal/SkinShopPanel.h"
#include "menus/equipment/NeedSozaiContent.h"
#include "menus/equipment/SoubiLevelUpPanel.h"
#include "menus/equipment/SoubiPanel.h"
#include "menus/equipment/SoubiPrefabContent.h"
#include "menus/equipment/SoubiStatusText.h"
#include "menus/help/PanelDiscPanel.h"
#include "menus/items/ShortCutSelectContent.h"
#include "menus/items/ShortCutSelectPanel.h"
#include "menus/items/UseItemConfirmPanel.h"
#include "menus/items/UseItemContent.h"
#include "menus/items/UseItemPanel.h"
#include "menus/itemshop/ItemShopContent.h"
#include "menus/itemshop/ItemShopPanel.h"
#include "menus/magic/HomeMagicContent.h"
#include "menus/magic/HomeMagicPanel.h"
#include "menus/magic/MagicImagePrefab.h"
#include "menus/magic/StatusMagicButton.h"
#include "menus/materials/MaterialList.h"
#include "menus/materials/SoukoContent.h"
#include "menus/materials/SozaiDiscPanel.h"
#include "menus/materials/SozaiPanel.h"
#include "menus/materials/SozaiSellContent.h"
#include "menus/materials/SozaiSellPanel.h"
#include "menus/materials/SozaiSoukoPanel.h"
#include "menus/rebirth/SuperTenseiPanel.h"
#include "menus/rebirth/TenseiPanel.h"
#include "menus/records/KirokuPanel.h"
#include "menus/records/ReviewPanel.h"
#include "menus/settings/SettingPanel.h"
#include "menus/settings/TakeOverPanel.h"
#include "menus/shops/BukiShopPanel.h"
#include "menus/shops/SoubiShopContent.h"
#include "menus/shops/SoubiShopPanel.h"
#include "menus/shops/WornPiece.h"
#include "menus/status/HomeFuriwakePanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "menus/status/StatusTextPrefab.h"

namespace vask {

void RegisterMenusComponents(ComponentRegistry& registry) {
    // The compiler checks the class but not the text beside it. In every line here the two are
    // spelled alike, so a renamed class needs its string looked at as well, along with whatever
    // content refers to the old name.
    registry.Add<NeedSozaiContent>("NeedSozaiContent");
    registry.Add<SoubiStatusText>("SoubiStatusText");
    registry.Add<SoubiPrefabContent>("SoubiPrefabContent");
    registry.Add<SoubiPanel>("SoubiPanel");
    registry.Add<SoubiLevelUpPanel>("SoubiLevelUpPanel");
    registry.Add<HomeStatusPanel>("HomeStatusPanel");
    registry.Add<HomeFuriwakePanel>("HomeFuriwakePanel");
    // This class, FuriwakeBairitu and StatusResetPanel have no header of their own in the list
    // above; their declarations arrive through one of the other includes. Removing an include that
    // seems to serve a single class can therefore break these lines.
    registry.Add<FuriwakeStatusSet>("FuriwakeStatusSet");
    registry.Add<FuriwakeBairitu>("FuriwakeBairitu");
    registry.Add<StatusResetPanel>("StatusResetPanel");
    registry.Add<StatusTextPrefab>("StatusTextPrefab");
    // The lines are grouped loosely by menu, while the includes are sorted by folder and name. To
    // compare the two lists, look for each name and not for its position.
    registry.Add<UseItemPanel>("UseItemPanel");
    registry.Add<UseItemContent>("UseItemContent");
    registry.Add<UseItemConfirmPanel>("UseItemConfirmPanel");
    registry.Add<ShortCutSelectPanel>("ShortCutSelectPanel");
    registry.Add<ShortCutSelectContent>("ShortCutSelectContent");
    registry.Add<AccessoryBox>("AccessoryBox");
    registry.Add<AccessoryContent>("AccessoryContent");
    registry.Add<AccessoryPanel>("AccessoryPanel");
    registry.Add<HomeMagicContent>("HomeMagicContent");
    registry.Add<HomeMagicPanel>("HomeMagicPanel");
    registry.Add<MagicImagePrefab>("MagicImagePrefab");
    registry.Add<StatusMagicButton>("StatusMagicButton");
    registry.Add<PanelDiscPanel>("PanelDiscPanel");
    registry.Add<KirokuPanel>("KirokuPanel");
    registry.Add<ReviewPanel>("ReviewPanel");
    // Its header sits in the settings folder beside SettingPanel, which is registered at the very
    // end.
    registry.Add<TakeOverPanel>("TakeOverPanel");
    registry.Add<SozaiPanel>("SozaiPanel");
    // Several names in this group differ by one word in the middle. A line copied from its
    // neighbour has to be changed in both places, since a class paired with another's name still
    // compiles.
    registry.Add<SozaiDiscPanel>("SozaiDiscPanel");
    registry.Add<SozaiSellPanel>("SozaiSellPanel");
    registry.Add<SozaiSoukoPanel>("SozaiSoukoPanel");
    registry.Add<MaterialList>("MaterialList");
    registry.Add<SozaiSellContent>("SozaiSellContent");
    registry.Add<SoukoContent>("SoukoContent");
    registry.Add<PetSelectContent>("PetSelectContent");
    registry.Add<SeedContent>("SeedContent");
    registry.Add<SeedPanel>("SeedPanel");
    registry.Add<SengiPanel>("SengiPanel");
    registry.Add<ZukanContent>("ZukanContent");
    registry.Add<ZukanDiscPanel>("ZukanDiscPanel");
    registry.Add<ZukanPanel>("ZukanPanel");
    registry.Add<BukiShopPanel>("BukiShopPanel");
    registry.Add<SoubiShopPanel>("SoubiShopPanel");
    registry.Add<TenseiPanel>("TenseiPanel");
    registry.Add<SuperTenseiPanel>("SuperTenseiPanel");
    // The content class stands apart from SoubiShopPanel, with the two rebirth panels between
    // them. Search the whole function before adding a class, so that it is not registered twice.
    registry.Add<SoubiShopContent>("SoubiShopContent");
    registry.Add<WornPiece>("WornPiece");
    registry.Add<BuffBuyContent>("BuffBuyContent");
    registry.Add<BuffShopPanel>("BuffShopPanel");
    registry.Add<KakinItemShop>("KakinItemShop");
    // The name before this one is the beginning of this one, and ItemShopContent further down is
    // its ending, so searches and replacements should match the whole quoted name.
    registry.Add<KakinItemShopContent>("KakinItemShopContent");
    registry.Add<KakinSozaiContent>("KakinSozaiContent");
    registry.Add<KakinSozaiPanel>("KakinSozaiPanel");
    registry.Add<SelectShopPanel>("SelectShopPanel");
    registry.Add<SkinShopContent>("SkinShopContent");
    registry.Add<SkinShopPanel>("SkinShopPanel");
    registry.Add<ItemShopContent>("ItemShopContent");
    registry.Add<ItemShopPanel>("ItemShopPanel");
    registry.Add<SettingPanel>("SettingPanel");
}

}  // namespace vask
