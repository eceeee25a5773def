/*
 * Shows the edited team as models in the formation boxes and links the shared drag handling of
 * FormationDrag to the team editor. OnCreate takes the boxes from an instantiated prefab, and
 * ShowTeam then fills or empties them by index and refreshes the battle value. The overrides near
 * the end answer the base class's questions about a drag by asking the editor, which is held
 * weakly and therefore locked on each call. CanDragDown_static is the separate rule for whether
 * two places may be exchanged.
 */
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"

#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/Values.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "engine/canvas/text/Label.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/text/MillionText.h"

namespace game::team {

void TeamOrganizeUI_2::Describe(Class<TeamOrganizeUI_2>& c) {
    c.Base<FormationDrag>();
    c.Field<&TeamOrganizeUI_2::teamShowObjRoot>();
    c.Field<&TeamOrganizeUI_2::SumBattleValue>();
}

void TeamOrganizeUI_2::OnCreate() {
    FormationDrag::OnCreate();
    if (!teamShowObjRoot)
        return;
    if (const Ref<Node> made = AddGameInstance(TeamShowObjPath, teamShowObjRoot))
        TakeBoxes(made, Values::HerosCountInTeam);
}

void TeamOrganizeUI_2::ShowTeam(const HeroBattleDataExts& heros, const HeroProValues& pros) {
    if (heros.Count() != Values::HerosCountInTeam)
        return;
    for (int i = 0; i < heros.Count() && i < Boxes.Count(); ++i) {
        const Ref<BoxUI_2>& box = Boxes[i];
        if (!box)
            continue;
        const Ref<hero::HeroBattleDataExt>& hero = heros[i];
        if (hero && hero->dbHero) {
            const ProValues* values = pros.Find(hero->dbHero->guid);
            const double* hp = values ? values->Find(battle::ProType::HP_Current) : nullptr;
            // The flag is true only when pros holds a current HP of exactly 0 for this hero's
            // guid. A hero without an entry, or without that property, gets false.
            box->Create3DModel(hero->dbHero->cardId, hp && *hp == 0);
        } else {
            box->Remove3DModel();
        }
    }
    UpdateBattleValue(heros);
}

void TeamOrganizeUI_2::UpdateBattleValue(const HeroBattleDataExts& exts) {
    int64_t sum = 0;
    // Empty places are null entries and add nothing to the sum.
    for (const Ref<hero::HeroBattleDataExt>& ext : exts)
        if (ext)
            sum += ext->battleValue;
    SetText(SumBattleValue, MillionText::GetMillionValue(sum));
}

void TeamOrganizeUI_2::PlaceHeroState(bool isShow, TeamPosition pos) {
    const Ref<TeamEditorUI> editor = teamEditUI.Lock();
    const int count = editor ? editor->GetHerosCountInCurrentTeam() : 0;
    const int max = GetPlayerLogic<ITeamLogic>()->GetCanBattleHeroCount();
    for (int i = 0; i < Boxes.Count(); ++i) {
        const Ref<BoxUI_2>& box = Boxes[i];
        if (!box)
            continue;
        if (!isShow) {
            box->ModelBanTou(false);
            box->CloseEffect();
        } else if ((pos == TeamPosition::All || pos == TeamRegularManager::GetPositionByPos(i)) &&
                   (count < max || box->IsHaveHero())) {
            box->ModelBanTou(true);
            box->OpenEffect();
        }
    }
    // Model events stay locked as long as the highlight is on, so each call with true needs a
    // later call with false to unlock them.
    if (isShow)
        LockModelEvent();
    else
        UnLockModelEvent();
}

void TeamOrganizeUI_2::RegisterEvent() {
    for (const Ref<BoxUI_2>& box : Boxes)
        if (box) {
            box->RegisterEvent();
            box->RegisterModelEvent();
        }
}

void TeamOrganizeUI_2::UnRegisterEvent() {
    for (const Ref<BoxUI_2>& box : Boxes)
        if (box)
            box->UnRegisterEvent();
}

void TeamOrganizeUI_2::ClearAllModel() {
    for (const Ref<BoxUI_2>& box : Boxes)
        if (box)
            box->Remove3DModel();
}

bool TeamOrganizeUI_2::StartsDrag(BoxUI_2&) {
    const Ref<TeamEditorUI> editor = teamEditUI.Lock();
    // While a card is highlighted in the editor, no drag of a model may start.
    return !editor || !editor->HighLightCard();
}

Ref<hero::IHeroPublic> TeamOrganizeUI_2::DraggedHero(BoxUI_2& box) {
    const Ref<TeamEditorUI> editor = teamEditUI.Lock();
    return editor ? editor->GetHero(box.GetBoxID()) : nullptr;
}

void TeamOrganizeUI_2::Exchange(int from, int to) {
    // The editor changes the team itself; this class only passes on the two box indices.
    if (const Ref<TeamEditorUI> editor = teamEditUI.Lock())
        editor->ExchangeHero(from, to);
}

bool TeamOrganizeUI_2::FilterOpen() {
    const Ref<TeamEditorUI> editor = teamEditUI.Lock();
    return editor && editor->isFilterShow();
}

bool CanDragDown_static(int fromPos, int toPos, const Ref<hero::IHeroPublic>& hero,
                        const Ref<hero::IHeroPublic>& hero_to) {
    if (!hero) {
        MyLog::LogError("hero is null,fromPos:{0}", fromPos);
        return false;
    }
    if (fromPos < 0 || fromPos >= Values::HerosCountInTeam || toPos < 0 || toPos >= Values::HerosCountInTeam)
        return false;
    // An exchange moves both heroes, so both must fit: dragging from 1 to 7 needs hero to be
    // allowed at 7 and hero_to at 1. An empty target has nobody to send back, so only the dragged
    // hero counts. The tip appears for a wrong position only; an index outside the team is refused
    // silently.
    const bool backFits = !hero_to || TeamRegularManager::CanStand(hero_to->BattlePostion(), fromPos);
    const bool heroFits = TeamRegularManager::CanStand(hero->BattlePostion(), toPos);
    if (backFits && heroFits)
        return true;
    constexpr int WrongPositionTip = 210;
    ShowTip(WrongPositionTip);
    return false;
}

} // namespace game::team
