#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "model/reward/TreasureType.h"
#include "world/npc/TalkSet.h"

namespace vask {

/// The mark over a person's head.
enum class IconType { Normal, Quest, Rank, Trade };
constexpr auto EnumNames(IconType) {
    return Names("Normal", "Quest", "Rank", "Trade");
}

/// A person who stands in a map and turns to the hero when he bumps into them. The kinds differ in what they do then,
/// and when the talk ends. An override calls the base first.
///
/// One bump is one talk: a hero who stays at the person's side, or brushes along them, is not spoken to again until he
/// has stepped away.
class NPC : public Component {
public:
    static constexpr std::string_view IMAGE_PASS_NAME = "NPC/";

    /// A facing is the first of its three frames in the sheet.
    enum Facing { kDown = 0, kLeft = 3, kRight = 6, kUp = 9 };

    std::string npcImageName;  ///< Empty for the plain villager.
    int defaultStateNumber = kDown;
    int enableRank = 0;
    int disableRank = 0;  ///< Gone from this story rank on, unless it is 0.
    IconType iconType = IconType::Normal;
    Ref<SpriteRenderer> iconDisplayObject;
    std::vector<TalkSet> talkSetList;  ///< In order of rank.

    FIELDS(npcImageName, defaultStateNumber, enableRank, disableRank, iconType, iconDisplayObject, talkSetList)
    OPERATIONS(Changer)

    /// Shows a hidden person whose rank has come.
    void EnableCheck();
    void StateInit() { stateNumber = defaultStateNumber; }
    /// The next step of walking on the spot.
    void Changer();
    void SetIconImage();

    void OnTriggerEnter(SceneObject& other) final { OnCollisionEnter(other); }
    void OnCollisionEnter(SceneObject& other) final;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void HitedHero();
    virtual void TalkCallBack() { StateInit(); }

    /// These end in `TalkCallBack`; at once, if the person has no talk.
    void TalkByRank();
    void TalkFirstSet();
    void Talk(const TalkSet& talk) { Talk(talk, {this, &NPC::TalkCallBack}); }

    static void Talk(const TalkSet& talk, Callback<> closed);
    /// Pages that nothing follows.
    static void Say(const TalkSet& talk);
    static void Say(std::string page);
    /// Puts the yes/no box over what is being said. No closes the window; after yes that is left to `onYes`.
    void AwaitYes(std::function<void()> onYes);

    /// Hands over one of something, with the fanfare, and saves.
    static void GivePresent(TreasureType type, int id);

    /// Standing, seen from the front.
    Sprite portrait() const { return FrameAt(kDown + 1); }

private:
    /// Listens again once the hero has stepped away.
    void OnUpdate() override;
    Sprite FrameAt(int index) const;

    bool isAwaitingLeave_ = false;

    std::vector<Sprite> charaImageList;
    Ref<SpriteRenderer> sp;
    size_t spriteNum = 0;
    int stateNumber = kDown;
};

}  // namespace vask
