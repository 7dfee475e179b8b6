#pragma once

#include "engine/content/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "online/ServerResult.h"
#include "shell/panel/Panel.h"

namespace vask {

class MugenRankingContent;

/// The server's ranking of the endless dungeon. It is fetched once and then kept while the game runs.
class MugenRankingPanel : public Panel {
public:
    Template<MugenRankingContent> rankingContent;
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<Label> myRankText;

    FIELDS(rankingContent, contentParent, scrollRect, myRankText)

    void PanelInit() override;
    void SelfClose() override;

private:
    void RankingGetCallBack(ServerResult result);
    void CreateRankingContent();
    void DeleteChild();
};

}  // namespace vask
