/*
 * Runs the team editor window from creation to teardown and answers what game modes ask about the
 * edited team. OnCreate attaches the parts and wires their events, CreateImp fills those parts
 * from the window data, and UpdateTeamView redraws when the team logic raises ShowTeam. The edited
 * team lives in teamWindowLogic and is read through EditTeam at each use, so replacing it there is
 * enough for the next read to see the new one. ReturnMainUI turns redraws off, reports the team
 * and closes if the data allows it; DestroyImp unsubscribes and reports the close.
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

// Texts.
constexpr int BattleCountText = 418; // at most {0} heroes fight
constexpr int TitleText = 431;

// Messages.
constexpr int HelpMessage = 209;

constexpr int FramesBeforeMsgObj = 3;

} // namespace

void TeamEditorUI::Describe(Class<TeamEditorUI>& c) {
    c.Base<TeamEditorBase>();
    c.Field<&TeamEditorUI::teamOrganizeUI>();
    c.Field<&TeamEditorUI::TeamRenameUIObj>();
    c.Field<&TeamEditorUI::BattleTip>();
    c.Field<&TeamEditorUI::currentTeamName>();
    c.Field<&TeamEditorUI::btnTeamIDGroup>();
    c.Field<&TeamEditorUI::NormalTeamObjs>();
    c.Field<&TeamEditorUI::NotNormalTeamUpMoveItems>();
    c.Field<&TeamEditorUI::UpItemsY>();
    c.Field<&TeamEditorUI::topRoot>();
    c.Field<&TeamEditorUI::battleHeroCount>();
    c.Field<&TeamEditorUI::ToHeroUITip>();
    c.Field<&TeamEditorUI::objMsgRoot>();
    c.Field<&TeamEditorUI::LeftTopRootG>();
    c.Method<&TeamEditorUI::NextTeam>();
    c.Method<&TeamEditorUI::LastTeam>();
    c.Method<&TeamEditorUI::ToEditTeam>();
    c.Method<&TeamEditorUI::RenameUI>();
    c.Method<&TeamEditorUI::ShowBattleTip>();
    c.Method<&TeamEditorUI::HideBattleTip>();
    c.Method<&TeamEditorUI::InitOrder>();
    c.Method<&TeamEditorUI::ReturnMainUI>();
}

// Null until CreateImp has taken the window data, so callers have to test the result. A team that
// is not null also proves that teamWindowLogic is set, which PlaceTeam relies on.
Ref<ITeam> TeamEditorUI::EditTeam() const {
    return teamWindowLogic ? teamWindowLogic->EditTeam : nullptr;
}

// Creation.

void TeamEditorUI::OnCreate() {
    View::OnCreate();
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->DoGuideEvent.Add<&TeamEditorUI::DoGuideEvent>(this);
    // The guide subscription is made before this check, so it exists even when the parts fail;
    // DestroyImp removes it in both cases.
    if (!AddParts())
        return;
    if (battleHeroCount) {
        const Ref<Player> player = Player::Me();
        const int level = player ? player->baseInfo()->level : 0;
        const Ref<TeamLock_Table> locks = TeamLock_Table::singleton();
        SetText(battleHeroCount,
                ClientText(BattleCountText, locks ? locks->GetMaxBattleHeroCountByPlayerLevel(level) : 0));
    }
    if (heroBackPack)
        heroBackPack->OnLianXieShowStateChange.Add(this, [this](bool shown) { OnLianXieShowStateChange.Raise(shown); });
    if (teamOrganizeUI) {
        teamOrganizeUI->teamEditUI = Ref<TeamEditorUI>(this);
        teamOrganizeUI->OnBoxClick.Add<&TeamEditorUI::BoxClick>(this);
        teamOrganizeUI->OnDragScussess.Add<&TeamEditorUI::ModelDragScussess>(this);
        // The formation keeps this callback, so the editor is held weakly. With the editor gone,
        // the drag is let through.
        teamOrganizeUI->RegisterBoxDragEvent([self = Weak<TeamEditorUI>(Ref<TeamEditorUI>(this))](int from, int to) {
            const Ref<TeamEditorUI> editor = self.Lock();
            return !editor || editor->CanDragDown(from, to);
        });
    }
    if (TeamRenameUIObj)
        TeamRenameUIObj->teamEditorUI = Ref<TeamEditorUI>(this);
    GetPlayerLogic<ITeamLogic>()->ForceCloseTeamEdit.Add<&TeamEditorUI::ReturnMainUI>(this);
}

// Set-up.

void TeamEditorUI::CreateImp() {
    teamWindowLogic = Data<TeamEditorWindowData>();
    if (!teamWindowLogic) {
        MyLog::LogError("TeamEditorUI needs a TeamEditorWindowData");
        return;
    }
    const Ref<ITeamLogic> logic = GetPlayerLogic<ITeamLogic>();
    // The team is looked up by the requested type before None is turned into MainLine below. A
    // window opened with None and no team thus tries GetTeam(None) first, falls back to the
    // MainLine team, and from there on counts as MainLine.
    if (!teamWindowLogic->EditTeam) {
        teamWindowLogic->EditTeam = logic->GetTeam(teamWindowLogic->teamType);
        if (!teamWindowLogic->EditTeam)
            teamWindowLogic->EditTeam = logic->GetTeam(TeamMapType::MainLine);
    }
    if (teamWindowLogic->teamType == TeamMapType::None)
        teamWindowLogic->teamType = TeamMapType::MainLine;
    if (!teamWindowLogic->OnEditTeamOver)
        teamWindowLogic->OnEditTeamOver = [](const Ref<ITeam>& team) {
            GetPlayerLogic<ITeamLogic>()->HandleTeamOverAsync(team);
        };

    title = money::AddTitleBar(*this, ClientText(TitleText), Bind(this, [this] { ReturnMainUI(); }));
    if (title) {
        title->RegisterRegularHelpBtn(HelpMessage);
        title->HideGoldAndDemond();
    }
    if (teamPlayerNameUI)
        teamPlayerNameUI->Show(teamWindowLogic->playersName);
    SetActive(ToHeroUITip, teamWindowLogic->teamType != TeamMapType::NewOracle);
    logic->ShowTeam.Add<&TeamEditorUI::UpdateTeamView>(this);
    logic->PrepareCloeseTeamEdit.Add<&TeamEditorUI::PrepareClose>(this);

    const List<int>& locked = teamWindowLogic->LockPosList;
    if (heroBackPack) {
        heroBackPack->SetPros(teamWindowLogic->myPros);
        List<int> rows;
        // Each locked slot strikes its row from open, and the row is added once to rows. Locked
        // slots in rows 0 and 2 leave open = {1}, and that single row goes to SetSimpleLianXie; if
        // two rows or none stay open, it is not called.
        if (!locked.IsEmpty()) {
            List<int> open{0, 1, 2};
            for (const int slot : locked) {
                const int row = TeamRegularManager::GetTeamRowByPos(slot);
                open.Remove(row);
                if (!rows.Contains(row))
                    rows.Add(row);
            }
            if (open.Count() == 1)
                heroBackPack->SetSimpleLianXie(open.First());
        }
        if (!teamWindowLogic->canEditHeros.IsEmpty()) {
            heroBackPack->ShowAllMyHeroCard(teamWindowLogic->canEditHeros, teamWindowLogic->ChuZhengList,
                                            teamWindowLogic->SpecialHeros, true);
        } else {
            heroBackPack->ShowAllMyHeroCard(GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros(), {},
                                            teamWindowLogic->SpecialHeros, true);
        }
        if (const Ref<ITeam> team = EditTeam())
            heroBackPack->InitFightState(team->HeroIDArr());
        heroBackPack->SetLockPos(rows);
        heroBackPack->HeroGrowUpCloseCallBack = Bind(this, [this] { RefreshBattleValue(); });
    }
    // Has to come before PlaceTeam, which hands _myPros to the formation; IsHeroDead reads it too.
    if (!teamWindowLogic->myPros.IsEmpty())
        _myPros = teamWindowLogic->myPros;

    PlaceTeam();
    UpdateJiBanEffect(nullptr);
    StartRoutine(PlaceMsgObj());
    if (teamOrganizeUI)
        teamOrganizeUI->SetLockList(locked);
}

void TeamEditorUI::ShowName() {
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return;
    const std::string name = team->TeamName();
    // An unnamed team gets a default text chosen by its id: team 2 shows the text with id
    // Values::TeamNameId + 2.
    SetText(currentTeamName, name.empty() ? ClientText(Values::TeamNameId + team->TeamID()) : name);
}

void TeamEditorUI::PlaceTeam() {
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return;
    ShowName();
    if (teamOrganizeUI)
        teamOrganizeUI->ShowTeam(team->GetHeroBattleDataExts(), _myPros);
    for (const Ref<Node>& obj : NormalTeamObjs)
        SetActive(obj, teamWindowLogic->IsNormalTeam);
    if (!teamWindowLogic->IsNormalTeam)
        UpItems();
    ShowTeamBtnState(team->teamID());
    if (teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
}

// Moves each item up by UpItemsY from where it stands and sets its z to 0. The shift adds up: with
// 70, an item at y 10 goes to 80, and would go to 150 on a second call, so call it only once per
// window.
void TeamEditorUI::UpItems() {
    for (const Ref<Node>& item : NotNormalTeamUpMoveItems)
        if (item) {
            const Vector3 at = item->localPosition();
            item->SetLocalPosition({at.x, at.y + UpItemsY, 0});
        }
}

// Only normal teams have a marker to light: the method stops for other windows and for team ids
// from NormalTeamCount up. Lit markers go dark before the new one is set, and an id outside the
// group leaves them all dark.
void TeamEditorUI::ShowTeamBtnState(int id) {
    const Ref<ITeam> team = EditTeam();
    if (!teamWindowLogic || !teamWindowLogic->IsNormalTeam || !team || team->TeamID() >= Values::Get().NormalTeamCount)
        return;
    for (const Ref<Node>& marker : btnTeamIDGroup)
        if (marker && marker->active())
            marker->SetActive(false);
    if (id >= 0 && id < btnTeamIDGroup.Count())
        SetActive(btnTeamIDGroup[id], true);
}

// Waits three frames and only then reads the window data, so a message object set during the wait
// is still picked up.
Routine TeamEditorUI::PlaceMsgObj() {
    for (int i = 0; i < FramesBeforeMsgObj; ++i)
        co_await NextFrame();
    const Ref<Node> msgObj = teamWindowLogic ? teamWindowLogic->msgObj : nullptr;
    if (!objMsgRoot || !msgObj)
        co_return;
    msgObj->SetParent(objMsgRoot, Keep::Local);
    msgObj->SetLocalScale(Vector3{1, 1, 1});
    msgObj->SetLocalPosition(Vector3{});
}

// Redraws until PrepareClose sets isExist; after that it returns at once, so a save on the way out
// does not redraw a closing window.
void TeamEditorUI::UpdateTeamView() {
    if (isExist)
        return;
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return;
    ShowName();
    if (teamOrganizeUI)
        teamOrganizeUI->ShowTeam(team->GetHeroBattleDataExts(), _myPros);
    ShowTeamBtnState(team->TeamID());
    if (heroBackPack) {
        heroBackPack->Order(-1);
        // HeroIDArr holds an empty Guid for an empty slot, and only real ids go to the picker: {A,
        // empty, B} becomes {A, B}.
        List<Guid> placed;
        for (const Guid& guid : team->HeroIDArr())
            if (guid != Guid{})
                placed.Add(guid);
        heroBackPack->InitFightState(placed);
    }
    UpdateJiBanEffect(nullptr);
    if (heroBackPack)
        heroBackPack->OpenCardLianXieShow();
}

// Leaving.

void TeamEditorUI::ReturnMainUI() {
    // Must precede the callbacks: they may save the team and raise ShowTeam, and isExist then
    // holds UpdateTeamView back.
    PrepareClose();
    if (!teamWindowLogic)
        return;
    const Ref<ITeam> team = EditTeam();
    if (team && teamWindowLogic->OnEditTeamOver)
        teamWindowLogic->OnEditTeamOver(team);
    if (teamWindowLogic->OnCloseTeam)
        teamWindowLogic->OnCloseTeam(team, teamWindowLogic->teamType);
    // With IsAutoCloseTeam off the window stays open here, and closing it is left to others, for
    // instance through CloseUI.
    if (!teamWindowLogic->IsAutoCloseTeam)
        return;
    if (team)
        GetPlayerLogic<ITeamLogic>()->HandleCloseTeam(team, teamWindowLogic->teamType);
    else
        Close();
}

void TeamEditorUI::DestroyImp() {
    TeamEditorBase::DestroyImp();
    // What the closing hook sets off must not redraw this editor, which is still alive during it.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->DoGuideEvent.RemoveAll(this);
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ITeamLogic> logic = FindPlayerLogic<ITeamLogic>())
        logic->ShowTeam.RemoveAll(this);
    if (teamWindowLogic && teamWindowLogic->OnCloseTeam)
        teamWindowLogic->OnCloseTeam(EditTeam(), teamWindowLogic->teamType);
}

// What modes ask.

List<Ref<hero::IHero>> TeamEditorUI::GetFightHeros() {
    return heroBackPack ? heroBackPack->FightHeros() : List<Ref<hero::IHero>>{};
}

// Swaps the edited team for one built from heros. Nothing is redrawn here; the parts show the new
// team at their next refresh. The list must have HerosCountInTeam entries, one per slot; an empty
// one is ignored without a log.
void TeamEditorUI::UpdateAttacker(const HeroBattleDataExts& heros) {
    if (heros.IsEmpty() || !teamWindowLogic)
        return;
    if (heros.Count() != Values::HerosCountInTeam) {
        MyLog::LogError("heros count != 9");
        return;
    }
    teamWindowLogic->EditTeam = GetPlayerLogic<ITeamLogic>()->CreateEditTeam(heros);
}

List<Ref<Node>> TeamEditorUI::HeroModelHeadRoot() {
    if (JiBanShowUI)
        return JiBanShowUI->HeadObjRoot();
    // Without the marks the caller still gets one entry per slot, each null, so indexing by slot
    // stays in range.
    List<Ref<Node>> empty;
    for (int i = 0; i < Values::HerosCountInTeam; ++i)
        empty.Add(nullptr);
    return empty;
}

Ref<hero::IHeroPublic> TeamEditorUI::GetHero(int slot) const {
    const Ref<ITeam> team = EditTeam();
    if (!team || slot < 0 || slot >= team->HeroIDArr().Count())
        return nullptr;
    const List<Ref<hero::IHeroPublic>> heroes = team->GetPublicHeros();
    return slot < heroes.Count() ? heroes[slot] : nullptr;
}

int TeamEditorUI::GetFrontHero(int index) const {
    const Ref<hero::IHeroPublic> hero = GetHero(index);
    return hero ? hero->resID() : -1;
}

HeroBattleDataExts TeamEditorUI::GetHeroExts() const {
    const Ref<ITeam> team = EditTeam();
    return team ? team->GetHeroBattleDataExts() : HeroBattleDataExts{};
}

int TeamEditorUI::GetHerosCountInCurrentTeam() const {
    const Ref<ITeam> team = EditTeam();
    int count = 0;
    if (team)
        for (const Guid& guid : team->HeroIDArr())
            if (guid != Guid{})
                ++count;
    return count;
}

// A hero counts as dead only if _myPros records HP_Current as exactly 0. No entry for the hero or
// for HP_Current means alive, which covers windows that bring no values at all.
bool TeamEditorUI::IsHeroDead(Guid guid) const {
    const ProValues* pros = _myPros.Find(guid);
    const double* hp = pros ? pros->Find(battle::ProType::HP_Current) : nullptr;
    return hp && *hp == 0;
}

bool TeamEditorUI::IsEditTempTeam() const {
    return teamWindowLogic && teamWindowLogic->IsExtTempTeam();
}

void TeamEditorUI::HeroUp(Guid guid) {
    if (!heroBackPack) {
        MyLog::LogError("TeamEditorUI-HeroUp: heroBackPack is null");
        return;
    }
    heroBackPack->HeroUp(guid);
}

} // namespace game::team
