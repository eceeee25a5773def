/*
 * Changes the edited team from clicks, drags and the tutorial, and keeps the formation, the picker
 * and the fetter marks in step with it. The card highlighted in the picker is the pending hero: a
 * click on a box places it, while a click with no card highlighted removes the hero standing
 * there. The team, the models and the picker are updated by separate calls, so a change has to
 * reach all three. The click, drag and tutorial paths then end in the same refresh of battle
 * value, related glows and card marks.
 */
#include "battle/team/ui/editor/TeamEditorUI.h"

#include "battle/rules/BattlePublic.h"
#include "battle/stage/api/DisplayModels.h"
#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/Values.h"
#include "battle/team/api/EditorParts.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/ui/editor/TeamEditorWidgets.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::team {

namespace {

// Messages.
constexpr int LastHeroTip = 203;
constexpr int DeadHeroTip = 205;
constexpr int WrongPositionTip = 207;
constexpr int LimitTip = 208; // from level {0}, one hero more

} // namespace

// Placement.

Ref<hero::IHero> TeamEditorUI::HighlightedHero() const {
    const Ref<hero_widgets::HeroHeadData> card = HighLightCard();
    return card ? card->hero : nullptr;
}

// The formation's marks are cleared first if a card is highlighted, so those of an earlier pick do
// not stay on when a missing row ends the method early.
void TeamEditorUI::HighLightCardAct(bool isShow, int cardID) {
    if (HighLightCard() && teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
    const Ref<hero_ITEM> row = PickedRow(cardID);
    if (!row)
        return;
    if (heroBackPack && PutDownDeadCard(*heroBackPack, _myPros, DeadHeroTip)) {
        if (teamOrganizeUI)
            teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
        return;
    }
    if (teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(isShow, static_cast<TeamPosition>(row->position));
}

// Call it after AddHero has succeeded, with old read before that call; afterwards the slot already
// gives the new hero. box and hero must not be null, while old may be.
void TeamEditorUI::ShowPlaced(const Ref<BoxUI_2>& box, const Ref<hero::IHero>& hero,
                              const Ref<hero::IHeroPublic>& old) {
    box->Create3DModel(hero->resID(), IsHeroDead(hero->guid()));
    if (old && heroBackPack)
        heroBackPack->HeroBack(old->guid());
    HeroUp(hero->guid());
}

void TeamEditorUI::BoxClick(const Ref<BoxUI_2>& box) {
    if (!box)
        return;
    // With the filter list open, a click only goes to the picker's mask handler and leaves the
    // team alone.
    if (heroBackPack && heroBackPack->isFilterListOpen) {
        heroBackPack->OnMaskClick();
        return;
    }
    const int slot = box->GetBoxID();
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return;
    if (const Ref<hero::IHero> hero = HighlightedHero()) {
        // A hero whose position is All fits any slot; others must match the position of this one.
        if (hero->BattlePostion() != static_cast<int>(TeamPosition::All) &&
            hero->BattlePostion() != static_cast<int>(TeamRegularManager::GetPositionByPos(slot))) {
            ShowTip(WrongPositionTip);
            return;
        }
        if (const Ref<hero::IHeroPublic> old = GetHero(slot)) {
            // Replacing a hero ignores the limit.
            if (!AddHero(slot, hero->guid()))
                return;
            box->Create3DModel(hero->resID(), IsHeroDead(hero->guid()));
            OnHeroUpByClick.Raise(slot, hero);
            if (heroBackPack)
                heroBackPack->HeroBack(old->guid());
            HeroUp(hero->guid());
            if (teamOrganizeUI)
                teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
        } else {
            // The limit counts only for an empty slot. With a limit of 5 and 5 heroes placed, row
            // 6 of the lock table gives the level for the tip; without such a row an error is
            // logged instead.
            const int max = GetPlayerLogic<ITeamLogic>()->GetCanBattleHeroCount();
            const int count = GetHerosCountInCurrentTeam();
            if (count > max) {
                MyLog::LogError("nowTeamHerosCount:{0} > maxBattleHeroCount:{1}", count, max);
                return;
            }
            if (count == max) {
                if (const Ref<TeamLock_ITEM> next = TeamLock_Table::Find(max + 1))
                    ShowTip(LimitTip, next->level);
                else
                    MyLog::LogError("TeamLock item is null,id:{0}", max + 1);
                return;
            }
            if (AddHero(slot, hero->guid())) {
                box->Create3DModel(hero->resID(), IsHeroDead(hero->guid()));
                HeroUp(hero->guid());
                OnHeroUpByClick.Raise(slot, hero);
            }
        }
    } else {
        // teamWindowLogic needs no test of its own: EditTeam gave a team, so it is set.
        if (!teamWindowLogic->CanRemoveHero)
            return;
        const Ref<hero::IHeroPublic> placed = GetHero(slot);
        if (!placed)
            return;
        // The last hero cannot be taken out by a click, so this path never empties the team.
        if (GetHerosCountInCurrentTeam() == 1) {
            ShowTip(LastHeroTip);
        } else {
            team->RemoveHero(slot);
            if (heroBackPack)
                heroBackPack->HeroBack(placed->guid());
            box->Remove3DModel();
            OnEditTeam.Raise();
        }
    }
    RefreshBattleValue();
    const List<int> related = TeamRegularManager::GetRelationSkillPos(slot);
    UpdateJiBanEffect(&related);
    UpdateCardJiBan();
}

// The callback and OnEditTeam run even when the team refuses the hero; only the result tells
// whether it was placed, and callers build the model on true.
bool TeamEditorUI::AddHero(int slot, Guid heroId) {
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return false;
    const bool added = team->AddHero(slot, heroId);
    if (teamWindowLogic->OnTeamBattleValueUpdate)
        teamWindowLogic->OnTeamBattleValueUpdate(static_cast<double>(team->TeamBattleValue()));
    OnEditTeam.Raise();
    return added;
}

void TeamEditorUI::ExchangeHero(int from, int to) {
    if (const Ref<ITeam> team = EditTeam())
        team->ExchangeHero(from, to);
    OnEditTeam.Raise();
}

// Answers true when there is nothing to judge: no team, a slot out of range, or no hero at
// fromPos. Otherwise CanDragDown_static decides, with hero_to null when the target slot is empty.
bool TeamEditorUI::CanDragDown(int fromPos, int toPos) {
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return true;
    const List<Guid>& slots = team->HeroIDArr();
    if (fromPos < 0 || toPos < 0 || fromPos >= slots.Count() || toPos >= slots.Count())
        return true;
    const Ref<hero::IHeroPublicLogic> heroes = GetPlayerLogic<hero::IHeroPublicLogic>();
    const Ref<hero::IHeroPublic> hero = slots[fromPos] != Guid{} ? heroes->GetHeroPublic(slots[fromPos]) : nullptr;
    const Ref<hero::IHeroPublic> hero_to = slots[toPos] != Guid{} ? heroes->GetHeroPublic(slots[toPos]) : nullptr;
    if (!hero)
        return true;
    return CanDragDown_static(fromPos, toPos, hero, hero_to);
}

// Only refreshes; it does not move heroes in the team. Glows are updated around both slots, since
// the drag touches both.
void TeamEditorUI::ModelDragScussess(int oriPos, int targetPos) {
    if (heroBackPack)
        heroBackPack->HighLightCard_Off();
    if (teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
    RefreshBattleValue();
    List<int> related = TeamRegularManager::GetRelationSkillPos(oriPos);
    related.AddRange(TeamRegularManager::GetRelationSkillPos(targetPos));
    UpdateJiBanEffect(&related);
    UpdateCardJiBan();
}

void TeamEditorUI::UpdateJiBanEffect(const List<int>* relationPos) {
    const Ref<ITeamLogic> logic = GetPlayerLogic<ITeamLogic>();
    if (!EditTeam())
        return;
    // The lambda captures logic by reference, so it is valid only during this call and must not be
    // stored.
    ShowFetters(teamOrganizeUI.get(), [&](int id) { return logic->GetTeamHeroData(id); }, relationPos);
}

void TeamEditorUI::RefreshBattleValue() {
    if (teamOrganizeUI)
        teamOrganizeUI->UpdateBattleValue(GetHeroExts());
}

void TeamEditorUI::DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& params) {
    if (type != guide::GuideEnum::EventType::PlaceHero || params.IsEmpty())
        return;
    if (const auto placement = GuidedPlacement(params, GetPlayerLogic<hero::IHeroLogic>()))
        StartRoutine(HeroBattleUp(placement->first, placement->second));
}

// slot and id are taken by value, so they stay valid across the wait. After that frame the slot,
// box and hero are looked up anew, and nothing is done if the hero already stands there. Unlike
// BoxClick, this path checks neither position nor hero limit and does not raise OnHeroUpByClick.
Routine TeamEditorUI::HeroBattleUp(int slot, int id) {
    co_await NextFrame();
    if (const Ref<hero::IHeroPublic> there = GetHero(slot); there && there->resID() == id)
        co_return;
    const Ref<BoxUI_2> box = teamOrganizeUI ? teamOrganizeUI->GetBox(slot) : nullptr;
    if (!box) {
        MyLog::LogError("box is null,pos : {0}", slot);
        co_return;
    }
    const Ref<hero::IHero> hero = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(id);
    if (!hero)
        co_return;
    const int at = box->GetBoxID();
    const Ref<hero::IHeroPublic> old = GetHero(at);
    if (AddHero(at, hero->guid())) {
        ShowPlaced(box, hero, old);
        if (old && teamOrganizeUI)
            teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
    }
    RefreshBattleValue();
    const List<int> related = TeamRegularManager::GetRelationSkillPos(at);
    UpdateJiBanEffect(&related);
    UpdateCardJiBan();
}

} // namespace game::team
