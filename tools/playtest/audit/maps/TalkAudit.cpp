/*
 * Finds the talks on a map and hands each pair of Japanese and English pages to the wording audit.
 * Hear walks the fields of each component of a kind, and overloads pick out the single talks and
 * the lists of talks among them. Cues are read apart, because their pages lie in two plain lists.
 * Everything ends in HearPages, which remembers the lists it has handled, so one TalkAudit has to
 * serve all the calls for a map.
 */
#include <algorithm>
#include <set>

#include "playtest/audit/Audit.h"
#include "playtest/audit/maps/Atlas.h"
#include "world/exits/PortalObject.h"
#include "world/gimmicks/Map05_2EX_Gimic.h"
#include "world/gimmicks/SuperTenseiObject.h"
#include "world/npc/NPC.h"
#include "world/npc/favours/NPC_OpenPanel_BukiPresent_Kyoka.h"
#include "world/npc/gambles/Gambler.h"
#include "world/npc/services/NPC_OpenPanel_Souko.h"
#include "world/npc/services/NPC_Trade.h"
#include "world/npc/story/NPC_EventFrag2.h"
#include "world/npc/story/NPC_EventFrag2_3.h"
#include "world/story/CollisonObject.h"
#include "world/story/EventParentMsg.h"
#include "world/story/GuildBoard.h"
#include "world/story/RankMessage.h"
#include "world/story/TalkEventObject.h"

namespace vask {
namespace {

/// Hears out one map: every page of every talk, in both languages and as many pages in each.
class TalkAudit {
public:
    TalkAudit(Findings& findings, const SceneObject& map) : findings_(findings), map_(map) {}

    /// The talks among the fields of each holder of that kind, those of the kinds it derives from included.
    template <class Holder>
    void Hear() {
        for (const Holder* holder : map_.GetAllBelow<Holder>()) {
            // The type of each field selects the overload of Hear, so a new talk field of a known
            // type is heard without any change here.
            holder->ForEachField([&](std::string_view field, const auto& value) {
                Hear(fmt::format("{} {}", holder->object().Path(), field), value);
            });
        }
    }

    void HearCues() {
        for (const TalkEventObject* cue : map_.GetAllBelow<TalkEventObject>()) {
            HearPages(cue->object().Path(), cue->enemyTalkList, cue->enemyTalkList_en);
        }
    }

private:
    void Hear(const std::string& where, const TalkSet& talk) { HearPages(where, talk.talkList, talk.talkList_eng); }

    void Hear(const std::string& where, const std::vector<TalkSet>& talks) {
        // The position in the list counts from zero, unlike the page numbers in HearPages, which
        // count from one.
        for (size_t at = 0; at < talks.size(); ++at) Hear(fmt::format("{} {}", where, at), talks[at]);
    }

    // Takes the fields that are not talks, so that the call compiles for every field type. The two
    // overloads above win only on their exact types: a type derived from TalkSet would end up here
    // unheard.
    void Hear(const std::string&, const auto&) {}

    void HearPages(const std::string& where, const std::vector<std::string>& japanese,
                   const std::vector<std::string>& english) {
        // A holder's fields come again with each kind that it derives from.
        if (!heard_.insert(&japanese).second) return;
        // Differing counts do not stop the comparison. With 3 Japanese pages and 2 English ones
        // there is one finding, and pages 1 and 2 are still compared.
        if (japanese.size() != english.size()) {
            findings_.Add(where, "{} pages in Japanese and {} in English", japanese.size(), english.size());
        }
        for (size_t page = 0; page < std::min(japanese.size(), english.size()); ++page) {
            AuditWording(findings_, fmt::format("{} page {}", where, page + 1), japanese[page], english[page]);
        }
    }

    Findings& findings_;
    const SceneObject& map_;
    // Holds the addresses of the Japanese lists, not their text, so two talks with the same words
    // are both heard. The map must stay unchanged while the audit lives.
    std::set<const void*> heard_;
};

}  // namespace

void AuditTalks(Findings& findings, const SceneObject& map) {
    TalkAudit audit(findings, map);
    audit.Hear<NPC>();
    audit.Hear<NPC_OpenPanel_BukiPresent_Kyoka>();
    audit.Hear<Gambler>();
    audit.Hear<NPC_OpenPanel_Souko>();
    audit.Hear<NPC_Trade>();
    audit.Hear<NPC_EventFrag2>();
    audit.Hear<NPC_EventFrag2_3>();
    audit.Hear<RankMessage>();
    audit.Hear<CollisonObject>();
    audit.Hear<GuildBoard>();
    audit.Hear<EventParentMsg>();
    audit.Hear<PortalObject>();
    audit.Hear<SuperTenseiObject>();
    audit.Hear<Map05_2EX_Gimic>();
    audit.HearCues();
}

}  // namespace vask
