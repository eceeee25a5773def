/*
 * Holds what team editors have in common: it attaches the optional parts (hero picker, team
 * message, fetter tip and marks) to whichever roots the layout has, and forwards calls to them.
 * AddParts has to run first, since the forwarding methods do nothing or give empty answers while
 * their part is null. The parts learn about the edited team through GetFrontHero and GetHeroExts,
 * which the derived editor supplies.
 */
#include "battle/team/api/TeamEditorBase.h"

#include "base/Class.h"
#include "battle/team/api/EditorParts.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/Windows.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/windows/UIMgr.h"

namespace game::team {

namespace {

constexpr int Slots = 9;

} // namespace

void TeamEditorBase::Describe(Class<TeamEditorBase>& c) {
    c.Base<View>();
    c.Field<&TeamEditorBase::MsgShowBtn>();
    c.Field<&TeamEditorBase::teamPlayerNameUI>();
    c.Field<&TeamEditorBase::CardsMgrRoot>();
    c.Field<&TeamEditorBase::teamMsgRoot>();
    c.Field<&TeamEditorBase::jiBanMsgRoot>();
    c.Field<&TeamEditorBase::JiBanShowUIRoot>();
    c.Method<&TeamEditorBase::ShowSkillMsg>();
}

// Returns false only when the layout has a picker root but the picker could not be made; the parts
// after it are then not attached. A layout without a root simply goes without that part.
bool TeamEditorBase::AddParts() {
    if (CardsMgrRoot) {
        heroBackPack = AddHeroPicker(*this, CardsMgrRoot);
        if (!heroBackPack)
            return false;
        // The picker keeps this callback, so it holds the editor weakly; a strong reference would
        // tie the editor's life to the picker's.
        heroBackPack->GetFrontHero = [self = Weak<TeamEditorBase>(Ref<TeamEditorBase>(this))](int index) {
            const Ref<TeamEditorBase> editor = self.Lock();
            return editor ? editor->GetFrontHero(index) : -1;
        };
        heroBackPack->CardHighLightAction.Add<&TeamEditorBase::OnCardHighLight>(this);
    }
    if (MsgShowBtn) {
        MsgShowBtn->OnPointDownAct = Bind(this, [this] { MsgShowBtnDown(); });
        MsgShowBtn->OnPointUpAct = Bind(this, [this] { MsgShowBtnUp(); });
    }
    if (teamMsgRoot)
        msgUI = AddTeamMessage(*this, teamMsgRoot);
    if (jiBanMsgRoot)
        AddFetterTip(*this, jiBanMsgRoot);
    if (JiBanShowUIRoot)
        JiBanShowUI = AddFetterMarks(*this, JiBanShowUIRoot);
    return true;
}

void TeamEditorBase::DestroyImp() {
    View::DestroyImp();
    // Emptying both handlers keeps a late press or release from reaching an editor that has been
    // torn down.
    if (MsgShowBtn) {
        MsgShowBtn->OnPointDownAct = {};
        MsgShowBtn->OnPointUpAct = {};
    }
}

void TeamEditorBase::ShowSkillMsg() {
    UIMgr::singleton()->OpenAsync(TeamJiBanMsgUIName);
}

void TeamEditorBase::MsgShowBtnDown() {
    if (!msgUI)
        return;
    // Without a team there is nothing to show.
    if (const HeroBattleDataExts exts = GetHeroExts(); !exts.IsEmpty())
        msgUI->Show(exts);
}

void TeamEditorBase::MsgShowBtnUp() {
    if (msgUI)
        msgUI->Hide();
}

Ref<hero_widgets::HeroHeadData> TeamEditorBase::HighLightCard() const {
    return heroBackPack ? heroBackPack->HighLightCard : nullptr;
}

void TeamEditorBase::SetHighLightCard(const Ref<hero_widgets::HeroHeadData>& card) {
    if (heroBackPack)
        heroBackPack->HighLightCard = card;
}

bool TeamEditorBase::isFilterShow() const {
    return heroBackPack && heroBackPack->isFilterListOpen;
}

void TeamEditorBase::UpdateCardJiBan() {
    if (heroBackPack)
        heroBackPack->OpenCardLianXieShow();
}

void TeamEditorBase::ShowFetters(FormationDrag* formation, const std::function<battle::TeamHeroData(int)>& heroData,
                                 const List<int>* relationPos) {
    // The team:: prefix is needed: inside the class the bare name would find this method, which
    // hides the free function.
    if (JiBanShowUI)
        team::ShowFetters(*JiBanShowUI, formation, GetHeroExts(), heroData, relationPos);
}

Ref<hero_ITEM> TeamEditorBase::PickedRow(int cardID) {
    const Ref<hero_ITEM> row = HeroTable::Find(cardID);
    if (!row)
        MyLog::LogError("heroItem is null,id:{0}", cardID);
    return row;
}

// Expects the slot in params[0] and the hero's res id in params[1], and ignores anything after
// them. {4, 1001} gives the pair (4, 1001) if that hero is owned; {9, 1001} is refused, as slots
// run from 0 to 8.
std::optional<std::pair<int, int>> TeamEditorBase::GuidedPlacement(const List<int>& params,
                                                                   const Ref<hero::IHeroLogic>& heroes) {
    if (params.Count() < 2) {
        MyLog::LogError("GuideManager DoGuideEvent arg2.lenth:{0}<2", params.Count());
        return std::nullopt;
    }
    const int slot = params[0];
    if (slot < 0 || slot >= Slots) {
        MyLog::LogError("GuideManager DoGuideEvent ,arg2 pos:{0}", slot);
        return std::nullopt;
    }
    if (!heroes || !heroes->FindHeroByResID(params[1])) {
        MyLog::LogError("GuideManager DoGuideEvent,hero:{0} is not own", params[1]);
        return std::nullopt;
    }
    return std::pair{slot, params[1]};
}

} // namespace game::team
