#include "battle/team/ui/editor/TeamEditorUI.h"

#include "battle/rules/BattlePublic.h"
#include "battle/stage/api/DisplayModels.h"
#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/TeamLogic.h"
#include "battle/team/Values.h"
#include "battle/team/api/EditorParts.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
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
constexpr int LastHeroTip = 203;
constexpr int DeadHeroTip = 205;
constexpr int WrongPositionTip = 207;
constexpr int LimitTip = 208; // from level {0}, one hero more

constexpr int FramesBeforeMsgObj = 3;

} // namespace

void TeamEditorUI::Describe(Class<TeamEditorUI>& c) {
    c.Base<View>();
    c.Field<&TeamEditorUI::teamOrganizeUI>();
    c.Field<&TeamEditorUI::TeamRenameUIObj>();
    c.Field<&TeamEditorUI::BattleTip>();
    c.Field<&TeamEditorUI::teamPlayerNameUI>();
    c.Field<&TeamEditorUI::MsgShowBtn>();
    c.Field<&TeamEditorUI::currentTeamName>();
    c.Field<&TeamEditorUI::btnTeamIDGroup>();
    c.Field<&TeamEditorUI::NormalTeamObjs>();
    c.Field<&TeamEditorUI::NotNormalTeamUpMoveItems>();
    c.Field<&TeamEditorUI::UpItemsY>();
    c.Field<&TeamEditorUI::topRoot>();
    c.Field<&TeamEditorUI::CardsMgrRoot>();
    c.Field<&TeamEditorUI::teamMsgRoot>();
    c.Field<&TeamEditorUI::jiBanMsgRoot>();
    c.Field<&TeamEditorUI::JiBanShowUIRoot>();
    c.Field<&TeamEditorUI::battleHeroCount>();
    c.Field<&TeamEditorUI::ToHeroUITip>();
    c.Field<&TeamEditorUI::objMsgRoot>();
    c.Field<&TeamEditorUI::LeftTopRootG>();
    c.Method<&TeamEditorUI::NextTeam>();
    c.Method<&TeamEditorUI::LastTeam>();
    c.Method<&TeamEditorUI::ToEditTeam>();
    c.Method<&TeamEditorUI::RenameUI>();
    c.Method<&TeamEditorUI::ShowSkillMsg>();
    c.Method<&TeamEditorUI::ShowBattleTip>();
    c.Method<&TeamEditorUI::HideBattleTip>();
    c.Method<&TeamEditorUI::InitOrder>();
    c.Method<&TeamEditorUI::ReturnMainUI>();
}

Ref<TeamLogic> TeamEditorUI::Logic() const {
    return TeamLogic::singleton();
}

Ref<ITeam> TeamEditorUI::EditTeam() const {
    return teamWindowLogic ? teamWindowLogic->EditTeam : nullptr;
}

// Creation.

void TeamEditorUI::OnCreate() {
    View::OnCreate();
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->DoGuideEvent.Add<&TeamEditorUI::DoGuideEvent>(this);
    if (CardsMgrRoot) {
        heroBackPack = AddHeroPicker(*this, CardsMgrRoot);
        if (!heroBackPack)
            return;
        heroBackPack->GetFrontHero = [self = Weak<TeamEditorUI>(Ref<TeamEditorUI>(this))](int index) {
            const Ref<TeamEditorUI> editor = self.Lock();
            return editor ? editor->GetFrontHero(index) : -1;
        };
    }
    if (battleHeroCount) {
        const Ref<Player> player = Player::Me();
        const int level = player ? player->baseInfo()->level : 0;
        const Ref<TeamLock_Table> locks = TeamLock_Table::singleton();
        SetText(battleHeroCount,
                ClientText(BattleCountText, locks ? locks->GetMaxBattleHeroCountByPlayerLevel(level) : 0));
    }
    if (heroBackPack) {
        heroBackPack->CardHighLightAction.Add<&TeamEditorUI::HighLightCardAct>(this);
        heroBackPack->OnLianXieShowStateChange.Add(this, [this](bool shown) { OnLianXieShowStateChange.Raise(shown); });
    }
    if (teamOrganizeUI) {
        teamOrganizeUI->teamEditUI = Ref<TeamEditorUI>(this);
        teamOrganizeUI->OnBoxClick.Add<&TeamEditorUI::BoxClick>(this);
        teamOrganizeUI->OnDragScussess.Add<&TeamEditorUI::ModelDragScussess>(this);
        teamOrganizeUI->RegisterBoxDragEvent([self = Weak<TeamEditorUI>(Ref<TeamEditorUI>(this))](int from, int to) {
            const Ref<TeamEditorUI> editor = self.Lock();
            return !editor || editor->CanDragDown(from, to);
        });
    }
    if (TeamRenameUIObj)
        TeamRenameUIObj->teamEditorUI = Ref<TeamEditorUI>(this);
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
    if (const Ref<TeamLogic> logic = Logic())
        logic->ForceCloseTeamEdit.Add<&TeamEditorUI::ReturnMainUI>(this);
}

// Set-up.

void TeamEditorUI::CreateImp() {
    teamWindowLogic = Data<TeamEditorWindowData>();
    if (!teamWindowLogic) {
        MyLog::LogError("TeamEditorUI needs a TeamEditorWindowData");
        return;
    }
    const Ref<TeamLogic> logic = Logic();
    if (!teamWindowLogic->EditTeam && logic) {
        teamWindowLogic->EditTeam = logic->GetTeam(teamWindowLogic->teamType);
        if (!teamWindowLogic->EditTeam)
            teamWindowLogic->EditTeam = logic->GetTeam(TeamMapType::MainLine);
    }
    if (teamWindowLogic->teamType == TeamMapType::None)
        teamWindowLogic->teamType = TeamMapType::MainLine;
    if (!teamWindowLogic->OnEditTeamOver && logic)
        teamWindowLogic->OnEditTeamOver = Bind(logic.get(), [logic = Weak<TeamLogic>(logic)](const Ref<ITeam>& team) {
            if (const Ref<TeamLogic> alive = logic.Lock())
                alive->HandleTeamOverAsync(team);
        });

    title = money::AddTitleBar(*this, ClientText(TitleText), Bind(this, [this] { ReturnMainUI(); }));
    if (title) {
        title->RegisterRegularHelpBtn(HelpMessage);
        title->HideGoldAndDemond();
    }
    if (teamPlayerNameUI)
        teamPlayerNameUI->Show(teamWindowLogic->playersName);
    SetActive(ToHeroUITip, teamWindowLogic->teamType != TeamMapType::NewOracle);
    if (logic) {
        logic->ShowTeam.Add<&TeamEditorUI::UpdateTeamView>(this);
        logic->PrepareCloeseTeamEdit.Add<&TeamEditorUI::PrepareClose>(this);
    }

    const List<int>& locked = teamWindowLogic->LockPosList;
    if (heroBackPack) {
        heroBackPack->SetPros(teamWindowLogic->myPros);
        List<int> rows;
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
            const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>();
            heroBackPack->ShowAllMyHeroCard(heroes ? heroes->GetMyHeros() : List<Ref<hero::IHero>>{}, {},
                                            teamWindowLogic->SpecialHeros, true);
        }
        if (const Ref<ITeam> team = EditTeam())
            heroBackPack->InitFightState(team->HeroIDArr());
        heroBackPack->SetLockPos(rows);
        heroBackPack->HeroGrowUpCloseCallBack = Bind(this, [this] { RefreshBattleValue(); });
    }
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

void TeamEditorUI::UpItems() {
    for (const Ref<Node>& item : NotNormalTeamUpMoveItems)
        if (item) {
            const Vector3 at = item->localPosition();
            item->SetLocalPosition({at.x, at.y + UpItemsY, 0});
        }
}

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

// Switching teams.

int TeamEditorUI::ChangeTeam(bool isNext) const {
    const Ref<ITeam> team = EditTeam();
    const int id = team ? team->TeamID() : 0;
    const int count = Values::Get().NormalTeamCount;
    if (isNext)
        return id + 1 >= count ? 0 : id + 1;
    return id - 1 < 0 ? count - 1 : id - 1;
}

void TeamEditorUI::NextTeam() {
    if (!teamWindowLogic || IsEditTempTeam() || !teamWindowLogic->IsNormalTeam)
        return;
    SwitchTo(ChangeTeam(true));
}

void TeamEditorUI::LastTeam() {
    // Ignores a temporary team, as NextTeam does.
    if (!teamWindowLogic || IsEditTempTeam() || !teamWindowLogic->IsNormalTeam)
        return;
    SwitchTo(ChangeTeam(false));
}

void TeamEditorUI::ToEditTeam(int teamid) {
    if (!teamWindowLogic || IsEditTempTeam() || !teamWindowLogic->IsNormalTeam)
        return;
    if (const Ref<ITeam> team = EditTeam(); team && team->TeamID() == teamid)
        return;
    SwitchTo(teamid);
}

void TeamEditorUI::SwitchTo(int teamID) {
    if (teamOrganizeUI)
        teamOrganizeUI->ClearAllModel();
    // The save of the team left may be refused at once, before the switch; its redraw would then show that team.
    if (const Ref<ITeam> left = EditTeam(); left && teamWindowLogic->OnEditTeamOver)
        teamWindowLogic->OnEditTeamOver(left);
    const Ref<TeamLogic> logic = Logic();
    teamWindowLogic->EditTeam = logic ? logic->GetTeamByTeamID(teamID) : nullptr;
    HandleTeamSwitch();
    // So the team switched to is drawn whether or not the save ends in a redraw.
    UpdateTeamView();
}

void TeamEditorUI::HandleTeamSwitch() {
    if (JiBanShowUI)
        JiBanShowUI->ClearAllEffectsUI();
    if (heroBackPack) {
        if (heroBackPack->HighLightCard) {
            heroBackPack->HighLightCard_Off();
            if (teamOrganizeUI)
                teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
        }
        heroBackPack->ClearFilterBtn();
        heroBackPack->OpenCardLianXieShow();
    }
}

// The smaller controls.

void TeamEditorUI::RenameUI() {
    const Ref<ITeam> team = EditTeam();
    if (!TeamRenameUIObj || !team)
        return;
    if (teamOrganizeUI)
        teamOrganizeUI->UnRegisterEvent();
    TeamRenameUIObj->OpenUI(team->TeamID(), Bind(this, [this] {
                                if (teamOrganizeUI)
                                    teamOrganizeUI->RegisterEvent();
                            }));
}

void TeamEditorUI::ShowTempName(const std::string& name) {
    SetText(currentTeamName, name);
}

void TeamEditorUI::ShowSkillMsg() {
    UIMgr::singleton()->OpenAsync(TeamJiBanMsgUIName);
}

void TeamEditorUI::ShowBattleTip() {
    if (!BattleTip)
        return;
    BattleTip->Show();
    if (teamOrganizeUI)
        teamOrganizeUI->UnRegisterEvent();
}

void TeamEditorUI::HideBattleTip() {
    if (!BattleTip)
        return;
    BattleTip->Hide();
    if (teamOrganizeUI)
        teamOrganizeUI->RegisterEvent();
}

void TeamEditorUI::InitOrder() {
    if (heroBackPack)
        heroBackPack->Order(-1);
}

void TeamEditorUI::MsgShowBtnDown() {
    if (const Ref<ITeam> team = EditTeam(); msgUI && team)
        msgUI->Show(team->GetHeroBattleDataExts());
}

void TeamEditorUI::MsgShowBtnUp() {
    if (msgUI)
        msgUI->Hide();
}

// Leaving.

void TeamEditorUI::ReturnMainUI() {
    PrepareClose();
    if (!teamWindowLogic)
        return;
    const Ref<ITeam> team = EditTeam();
    if (team && teamWindowLogic->OnEditTeamOver)
        teamWindowLogic->OnEditTeamOver(team);
    if (teamWindowLogic->OnCloseTeam)
        teamWindowLogic->OnCloseTeam(team, teamWindowLogic->teamType);
    if (!teamWindowLogic->IsAutoCloseTeam)
        return;
    if (const Ref<TeamLogic> logic = Logic(); logic && team)
        logic->HandleCloseTeam(team, teamWindowLogic->teamType);
    else
        Close();
}

void TeamEditorUI::DestroyImp() {
    View::DestroyImp();
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->DoGuideEvent.RemoveAll(this);
    const Ref<TeamLogic> logic = Logic();
    if (logic)
        logic->ShowTeam.RemoveAll(this);
    if (teamWindowLogic && teamWindowLogic->OnCloseTeam)
        teamWindowLogic->OnCloseTeam(EditTeam(), teamWindowLogic->teamType);
    if (logic) {
        logic->PrepareCloeseTeamEdit.RemoveAll(this);
        logic->ForceCloseTeamEdit.RemoveAll(this);
    }
    if (heroBackPack) {
        heroBackPack->CardHighLightAction.RemoveAll(this);
        heroBackPack->OnLianXieShowStateChange.RemoveAll(this);
    }
    if (teamOrganizeUI) {
        teamOrganizeUI->OnBoxClick.RemoveAll(this);
        teamOrganizeUI->OnDragScussess.RemoveAll(this);
    }
    if (MsgShowBtn) {
        MsgShowBtn->OnPointDownAct = {};
        MsgShowBtn->OnPointUpAct = {};
    }
}

// What modes ask.

List<Ref<hero::IHero>> TeamEditorUI::GetFightHeros() {
    return heroBackPack ? heroBackPack->FightHeros() : List<Ref<hero::IHero>>{};
}

void TeamEditorUI::UpdateAttacker(const HeroBattleDataExts& heros) {
    if (heros.IsEmpty() || !teamWindowLogic)
        return;
    if (heros.Count() != Values::HerosCountInTeam) {
        MyLog::LogError("heros count != 9");
        return;
    }
    if (const Ref<TeamLogic> logic = Logic())
        teamWindowLogic->EditTeam = logic->CreateEditTeam(heros);
}

List<Ref<Node>> TeamEditorUI::HeroModelHeadRoot() {
    if (JiBanShowUI)
        return JiBanShowUI->HeadObjRoot();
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

Ref<hero_widgets::HeroHeadData> TeamEditorUI::HighLightCard() const {
    return heroBackPack ? heroBackPack->HighLightCard : nullptr;
}

void TeamEditorUI::HighLightCard(const Ref<hero_widgets::HeroHeadData>& card) {
    if (heroBackPack)
        heroBackPack->HighLightCard = card;
}

bool TeamEditorUI::isFilterShow() const {
    return heroBackPack && heroBackPack->isFilterListOpen;
}

// Placement.

Ref<hero::IHero> TeamEditorUI::HighlightedHero() const {
    const Ref<hero_widgets::HeroHeadData> card = HighLightCard();
    return card ? card->hero : nullptr;
}

void TeamEditorUI::HighLightCardAct(bool isShow, int cardID) {
    if (HighLightCard() && teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
    const Ref<hero_ITEM> row = HeroTable::Find(cardID);
    if (!row) {
        MyLog::LogError("heroItem is null,id:{0}", cardID);
        return;
    }
    if (heroBackPack && PutDownDeadCard(*heroBackPack, _myPros, DeadHeroTip)) {
        if (teamOrganizeUI)
            teamOrganizeUI->PlaceHeroState(false, TeamPosition::All);
        return;
    }
    if (teamOrganizeUI)
        teamOrganizeUI->PlaceHeroState(isShow, static_cast<TeamPosition>(row->position));
}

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
    if (heroBackPack && heroBackPack->isFilterListOpen) {
        heroBackPack->OnMaskClick();
        return;
    }
    const int slot = box->GetBoxID();
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return;
    if (const Ref<hero::IHero> hero = HighlightedHero()) {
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
            const Ref<TeamLogic> logic = Logic();
            const int max = logic ? logic->GetCanBattleHeroCount() : 0;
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
        if (!teamWindowLogic->CanRemoveHero)
            return;
        const Ref<hero::IHeroPublic> placed = GetHero(slot);
        if (!placed)
            return;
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

bool TeamEditorUI::CanDragDown(int fromPos, int toPos) {
    const Ref<ITeam> team = EditTeam();
    if (!team)
        return true;
    const List<Guid>& slots = team->HeroIDArr();
    if (fromPos < 0 || toPos < 0 || fromPos >= slots.Count() || toPos >= slots.Count())
        return true;
    const Ref<hero::IHeroPublicLogic> heroes = FindPlayerLogic<hero::IHeroPublicLogic>();
    const Ref<hero::IHeroPublic> hero =
        heroes && slots[fromPos] != Guid{} ? heroes->GetHeroPublic(slots[fromPos]) : nullptr;
    const Ref<hero::IHeroPublic> hero_to =
        heroes && slots[toPos] != Guid{} ? heroes->GetHeroPublic(slots[toPos]) : nullptr;
    if (!hero)
        return true;
    return CanDragDown_static(fromPos, toPos, hero, hero_to);
}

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
    if (!JiBanShowUI)
        return;
    const Ref<ITeam> team = EditTeam();
    const Ref<TeamLogic> logic = Logic();
    if (!team || !logic)
        return;
    ShowFetters(
        *JiBanShowUI, teamOrganizeUI.get(), team->GetHeroBattleDataExts(),
        [&](int id) { return logic->GetTeamHeroData(id); }, relationPos);
}

void TeamEditorUI::RefreshBattleValue() {
    if (teamOrganizeUI)
        teamOrganizeUI->UpdateBattleValue(GetHeroExts());
}

void TeamEditorUI::UpdateCardJiBan() {
    if (heroBackPack)
        heroBackPack->OpenCardLianXieShow();
}

void TeamEditorUI::DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& params) {
    if (type != guide::GuideEnum::EventType::PlaceHero || params.IsEmpty())
        return;
    if (params.Count() < 2) {
        MyLog::LogError("GuideManager DoGuideEvent arg2.lenth:{0}<2", params.Count());
        return;
    }
    const int slot = params[0];
    if (static_cast<unsigned>(slot) > 8u) {
        MyLog::LogError("GuideManager DoGuideEvent ,arg2 pos:{0}", slot);
        return;
    }
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>();
    if (!heroes || !heroes->FindHeroByResID(params[1])) {
        MyLog::LogError("GuideManager DoGuideEvent,hero:{0} is not own", params[1]);
        return;
    }
    StartRoutine(HeroBattleUp(slot, params[1]));
}

Routine TeamEditorUI::HeroBattleUp(int slot, int id) {
    co_await NextFrame();
    if (const Ref<hero::IHeroPublic> there = GetHero(slot); there && there->resID() == id)
        co_return;
    const Ref<BoxUI_2> box = teamOrganizeUI ? teamOrganizeUI->GetBox(slot) : nullptr;
    if (!box) {
        MyLog::LogError("box is null,pos : {0}", slot);
        co_return;
    }
    const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::IHero> hero = heroes ? heroes->FindHeroByResID(id) : nullptr;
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
