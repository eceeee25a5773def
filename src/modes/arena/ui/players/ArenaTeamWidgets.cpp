/*
 * Fills the small arena widgets that show players and their teams. Both UpdateTeam overloads take
 * an emptied row from Slots and put head cards into it; the one given battle data first has the
 * hero logic make a temporary hero of each entry. The other widgets fill a head, open the choice
 * of model on a tap, or pass a player on to a card.
 */
#include "modes/arena/ui/players/ArenaTeamWidgets.h"

#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/api/PlayerHead.h"
#include "modes/arena/ui/players/PlayerMsgUI.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "ui/windows/UIMgr.h"

namespace game::arena {
namespace {

constexpr const char* ModelChoiceName = "PlayerChangeModelUI";

} // namespace

void ArenaTeamRootUI::Describe(Class<ArenaTeamRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ArenaTeamRootUI::heroSlot_Normal>();
    c.Field<&ArenaTeamRootUI::heroSlot_NiXu>();
}

// Empties the chosen row before handing it out, so a repeated update does not stack cards; the
// other row keeps what it has. The children are walked in a copy, because deleting them changes
// the slot's own list.
const List<Ref<Node>>& ArenaTeamRootUI::Slots(bool isNormalOrder) {
    const List<Ref<Node>>& slots = isNormalOrder ? heroSlot_Normal : heroSlot_NiXu;
    for (const Ref<Node>& slot : slots)
        if (slot)
            for (const Ref<Node>& child : List<Ref<Node>>(slot->children()))
                DeleteInstance(child, true);
    return slots;
}

void ArenaTeamRootUI::UpdateTeam(const List<Ref<hero::HeroBattleDataExt>>& heros, bool isMine, bool isNormalOrder) {
    const List<Ref<Node>>& slots = Slots(isNormalOrder);
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    // Counts slots, not entries. If the first hero cannot be made, the second entry is null and
    // the third is good, the index goes 0, 0, 1 and the third hero's card lands in slot 1.
    int index = 0;
    for (const Ref<hero::HeroBattleDataExt>& entry : heros) {
        if (!entry) {
            ++index;
            continue;
        }
        // Ends the update at the first hero without a slot; cards already laid stay. Null entries
        // at the end are passed over before this check, so they raise no error.
        if (index >= slots.Count()) {
            MyLog::LogError("TeamRootUI-UpdateTeam-Array Length Error:herosSlot.length:{0};heros:{1};index:{2}",
                            slots.Count(), heros.Count(), index);
            return;
        }
        const Guid guid = entry->dbHero ? entry->dbHero->guid : Guid();
        const Ref<hero::IHero> hero = entry->dbHero ? heroes->GetTempHero(entry->dbHero) : nullptr;
        if (!hero) {
            MyLog::LogError("TeamRootUI-UpdateTeam-Create IHero Error:Guid:{0}", guid);
            continue;
        }
        const auto card = hero->CreateHeadCard(slots[index], resources(), isMine);
        if (!card) {
            MyLog::LogError("TeamRootUI-UpdateTeam-Create IHeroCard Error:Guid:{0}", guid);
            continue;
        }
        ++index;
    }
}

void ArenaTeamRootUI::UpdateTeam(const List<Ref<hero::IHero>>& heros, bool isMine, bool isNormalOrder) {
    const List<Ref<Node>>& slots = Slots(isNormalOrder);
    // Here the index is both element and slot, and the length is checked before the null test:
    // with 5 slots a sixth element ends the loop with an error even when it is null.
    for (int index = 0; index < heros.Count(); ++index) {
        if (index >= slots.Count()) {
            MyLog::LogError("TeamRootUI-UpdateTeam-Array Length Error:herosSlot.length:{0};heros:{1};index:{2}",
                            slots.Count(), heros.Count(), index);
            return;
        }
        if (heros[index])
            heros[index]->CreateHeadCard(slots[index], resources(), isMine);
    }
}

void ArenaPlayerHeadImgUI::Describe(Class<ArenaPlayerHeadImgUI>& c) {
    c.Base<UIItemWidget>();
}

void ArenaPlayerHeadImgUI::Init(const ArenaPlayerData& data, bool isNormalOrder) {
    playMsg = data;
    isAttacker = isNormalOrder;
    FillPlayerHead(node(), data.info, data.isAI);
}

void ArenaMyPlayerItem::Describe(Class<ArenaMyPlayerItem>& c) {
    c.Base<UIItemWidget>();
    c.Method<&ArenaMyPlayerItem::OnClick>();
}

void ArenaMyPlayerItem::OnClick() {
    UIMgr::singleton()->OpenAsync(ModelChoiceName);
}

void ChallengePlayersRootUI::Describe(Class<ChallengePlayersRootUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ChallengePlayersRootUI::playerMsgUI>();
}

void ChallengePlayersRootUI::ShowPlayerMsg(const ArenaPlayerData& player) {
    if (!playerMsgUI)
        return;
    playerMsgUI->node()->SetActive(true);
    // False picks the mirrored slots for the team. Init is a task that is not awaited, so another
    // player's team can appear after this call has returned.
    playerMsgUI->Init(player, false);
}

} // namespace game::arena
