/*
 * Fills the hub's references to its screens by looking up objects by name from the hub's own
 * object. Each lookup stands alone: a screen that is not found is logged and its field left null,
 * while the rest are still bound. `StartUp::OnStart` runs this before it starts loading tables,
 * and several handlers in `Wiring` then use the fields without testing them.
 */
#include "app/HubPanels.h"

#include "arena/fight/ArenaResult.h"
#include "arena/lobby/ArenaLobby.h"
#include "arena/shop/ArenaShop.h"
#include "engine/scene/SceneObject.h"
#include "hud/HeaderPanel.h"
#include "menus/book/SeedPanel.h"
#include "menus/book/ZukanPanel.h"
#include "menus/crystal/BuffShopPanel.h"
#include "menus/crystal/KakinSozaiPanel.h"
#include "menus/crystal/SkinShopPanel.h"
#include "menus/equipment/SoubiLevelUpPanel.h"
#include "menus/equipment/SoubiPanel.h"
#include "menus/items/UseItemConfirmPanel.h"
#include "menus/items/UseItemPanel.h"
#include "menus/itemshop/ItemShopPanel.h"
#include "menus/materials/SozaiDiscPanel.h"
#include "menus/materials/SozaiPanel.h"
#include "menus/materials/SozaiSellPanel.h"
#include "menus/materials/SozaiSoukoPanel.h"
#include "menus/rebirth/SuperTenseiPanel.h"
#include "menus/rebirth/TenseiPanel.h"
#include "menus/records/ReviewPanel.h"
#include "menus/settings/TakeOverPanel.h"
#include "menus/shops/BukiShopPanel.h"
#include "menus/shops/SoubiShopPanel.h"
#include "menus/status/HomeFuriwakePanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "shell/hub/CommonCanvas.h"
#include "world/endless/MugenPanel.h"
#include "world/endless/MugenRankingPanel.h"
#include "world/endless/MugenResultPanel.h"
#include "world/overlays/HeroDeadPanel.h"
#include "world/overlays/RTAPanel.h"
#include "world/quest/QuestPanel.h"
#include "world/quest/QuestTraccer.h"
#include "world/quest/SozaiTradePanel.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {
namespace {

/// A screen's object is named as its field.
template <class T>
void Bind(CommonCanvas& hub, Ref<T>& field, std::string_view name) {
    // The compiler does not compare the name with the field, so a renamed field needs its string
    // and the scene's object changed by hand.
    const SceneObject* object = hub.object().Find(name);
    // The field ends up null in two cases: there is no object of that name, or the object has no
    // component of type `T`. Both give the same message, so check the object's name and its
    // components when it appears.
    field = object ? object->Get<T>() : nullptr;
    if (!field) LogError("the hub has no screen \"{}\"", name);
}

}  // namespace

// A new screen needs a field in `CommonCanvas`, an object of the same name, the include of its
// class and a line here. `T` is deduced from the field, so no call names a class. The order of the
// lines does not matter, as each writes only its own field.
void BindHubPanels(CommonCanvas& hub) {
    Bind(hub, hub.headerPanel, "headerPanel");
    Bind(hub, hub.homeFuriwakePanel, "homeFuriwakePanel");
    Bind(hub, hub.homeStatusPanel, "homeStatusPanel");
    // Starts with a capital, unlike its neighbours, because the field does.
    Bind(hub, hub.QuestPanel, "QuestPanel");
    Bind(hub, hub.questTraccer, "questTraccer");
    Bind(hub, hub.sozaiPanel, "sozaiPanel");
    Bind(hub, hub.sozaiDiscPanel, "sozaiDiscPanel");
    Bind(hub, hub.sozaiSellPanel, "sozaiSellPanel");
    Bind(hub, hub.sozaiSoukoPanel, "sozaiSoukoPanel");
    Bind(hub, hub.sozaiTradePanel, "sozaiTradePanel");
    Bind(hub, hub.useItemPanel, "useItemPanel");
    Bind(hub, hub.useItemConfirmPanel, "useItemConfirmPanel");
    Bind(hub, hub.heroDeadPanel, "heroDeadPanel");
    Bind(hub, hub.reviewPanel, "reviewPanel");
    Bind(hub, hub.zukanPanel, "zukanPanel");
    Bind(hub, hub.arenaResult, "arenaResult");
    Bind(hub, hub.seedPanel, "seedPanel");
    Bind(hub, hub.bukiShopPanel, "bukiShopPanel");
    Bind(hub, hub.soubiShopPanel, "soubiShopPanel");
    Bind(hub, hub.tenseiPanel, "tenseiPanel");
    Bind(hub, hub.superTenseiPanel, "superTenseiPanel");
    Bind(hub, hub.rtaPanel, "rtaPanel");
    Bind(hub, hub.soubiPanel, "soubiPanel");
    Bind(hub, hub.soubiLevelUpPanel, "soubiLevelUpPanel");
    Bind(hub, hub.homeMapPanel, "homeMapPanel");
    Bind(hub, hub.itemShopPanel, "itemShopPanel");
    Bind(hub, hub.arenaShop, "arenaShop");
    Bind(hub, hub.buffShopPanel, "buffShopPanel");
    Bind(hub, hub.kakinSozaiPanel, "kakinSozaiPanel");
    // Bound apart from `kakinSozaiPanel` by the object's name alone, so the digit must be kept in
    // both places.
    Bind(hub, hub.kakinSozaiPanel2, "kakinSozaiPanel2");
    Bind(hub, hub.skinShopPanel, "skinShopPanel");
    Bind(hub, hub.arenaLobby, "arenaLobby");
    Bind(hub, hub.mugenPanel, "mugenPanel");
    Bind(hub, hub.mugenRankingPanel, "mugenRankingPanel");
    Bind(hub, hub.mugenResultPanel, "mugenResultPanel");
    Bind(hub, hub.takeOverPanel, "takeOverPanel");
}

}  // namespace vask
