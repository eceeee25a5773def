/*
 * Holds the free functions that team editors share for building their parts and feeding them data.
 * The Add functions instantiate a prefab under a given root through the editor widget and return
 * the component found on it, logging and returning null on failure, so callers must check the
 * result. ShowFetters works out the active fetters of a line-up and passes them to the marks and,
 * if given, the formation. PutDownDeadCard clears the picker's highlight when the chosen hero has
 * no health left.
 */
#include "battle/team/api/EditorParts.h"

#include "battle/rules/BattlePublic.h"
#include "battle/team/Tables.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/FormationDrag.h"
#include "battle/team/api/HeroPicker.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::team {

namespace {

constexpr const char* PickerPath = "UI/Team/OwnHerosForTeamUI";
constexpr const char* TeamMsgPath = "UI/Team/TeamMsgUI";
constexpr const char* FetterTipPath = "UI/Team/Team_ConnectionTip";
constexpr const char* FetterMarksPath = "UI/Team/Team_Connection";

} // namespace

Ref<OwnHerosForTeamUI> AddHeroPicker(UIItemWidget& editor, const Ref<Node>& root) {
    const Ref<Node> made = editor.AddGameInstance(PickerPath, root);
    if (!made) {
        MyLog::LogError("UI/Team/OwnHerosForTeamUI is None");
        return nullptr;
    }
    // The prefab can load and still lack the component; that case is logged separately and also
    // returns null.
    const Ref<OwnHerosForTeamUI> picker = made->Get<OwnHerosForTeamUI>();
    if (!picker)
        MyLog::LogError("UI/Team/OwnHerosForTeamUI not have OwnHerosForTeamUI");
    return picker;
}

Ref<TeamMessageUI> AddTeamMessage(UIItemWidget& editor, const Ref<Node>& root) {
    const Ref<Node> made = editor.AddGameInstance(TeamMsgPath, root);
    // A prefab that failed to load and one without the component both end as a null overlay with
    // one message.
    const Ref<TeamMessageUI> overlay = made ? made->Get<TeamMessageUI>() : nullptr;
    if (!overlay)
        MyLog::LogError("TeamMessageUI is null");
    else
        overlay->Hide();
    return overlay;
}

void AddFetterTip(UIItemWidget& editor, const Ref<Node>& root) {
    editor.AddGameInstance(FetterTipPath, root);
    // Hides the root and not the new instance, so showing the tip means activating root. The root
    // must not be null.
    root->SetActive(false);
}

Ref<TeamJiBanShowUI> AddFetterMarks(UIItemWidget& editor, const Ref<Node>& root) {
    const Ref<Node> made = editor.AddGameInstance(FetterMarksPath, root);
    if (!made) {
        MyLog::LogError("UI/Team/Team_Connection is null");
        return nullptr;
    }
    // Places the marks ahead of their siblings in the root's child order.
    made->SetAsFirstSibling();
    const Ref<TeamJiBanShowUI> marks = made->Get<TeamJiBanShowUI>();
    if (!marks)
        MyLog::LogError("UI/Team/Team_Connection not have TeamJiBanShowUI");
    return marks;
}

// The formation may be null. A null relationPos means every position; otherwise it limits the
// formation's glows only, and the marks are still updated for each entry.
void ShowFetters(TeamJiBanShowUI& marks, FormationDrag* formation, const HeroBattleDataExts& exts,
                 const std::function<battle::TeamHeroData(int)>& heroData, const List<int>* relationPos) {
    const Ref<Fetters_Table> fetters = Fetters_Table::singleton();
    if (!fetters)
        return;
    List<battle::TeamHeroData> heroes;
    // Empty slots get a blank entry so that indexes stay equal to positions: for A, none, B the
    // list is A, blank, B, and B remains at 2.
    for (const Ref<hero::HeroBattleDataExt>& ext : exts)
        heroes.Add(ext && ext->dbHero ? heroData(ext->dbHero->cardId) : battle::TeamHeroData{});
    const List<Ref<battle::TeamSkillData>> skills =
        battle::BattlePublic::GetTeamFetterSkillDatas(heroes, fetters->skillIDs);
    for (int p = 0; p < skills.Count(); ++p) {
        if (const Ref<battle::TeamSkillData>& entry = skills[p]) {
            marks.ShowJiBanEffect(p, entry->skillIDs);
            if (formation && (!relationPos || relationPos->Contains(p)))
                formation->ShowSkillEffect(p, entry->skillIDs);
        } else {
            marks.ClearEffectUI(p);
        }
    }
}

// Returns true only when a dead hero's card was put down, which tells the caller that the
// selection is gone.
bool PutDownDeadCard(OwnHerosForTeamUI& picker, const HeroProValues& pros, int tip) {
    const OwnHerosForTeamUI::Card card = picker.HighLightCard;
    if (!card || !card->hero)
        return false;
    const ProValues* values = pros.Find(card->hero->guid());
    const double* hp = values ? values->Find(battle::ProType::HP_Current) : nullptr;
    // A hero without a recorded current HP counts as alive; 0 or less counts as dead.
    if (!hp || *hp > 0)
        return false;
    ShowTip(tip);
    card->isHighLight = false;
    // The flag is cleared before the redraw so the list shows the card without its highlight.
    picker.ShowCards(false);
    picker.HighLightCard = nullptr;
    return true;
}

} // namespace game::team
