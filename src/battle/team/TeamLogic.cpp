/*
 * Keeps the player's teams and the map from game mode to team id, and runs the editor and the
 * pre-battle window on top of them. Server pushes fill both dictionaries, and queries go from mode
 * to id to team. The editor works on the stored team itself; when it closes, UpdateHeros checks
 * the heroes and sends them, and SetCurrentTeamAsMainTeam then links the mode to that team.
 * Listeners learn of changes through events, which are raised after the server has accepted.
 */
#include "battle/team/TeamLogic.h"

#include "battle/team/Tables.h"
#include "battle/team/Values.h"
#include "battle/team/api/Windows.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "resources/sets/ResourceSet.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game::team {

constexpr const char* MonsterHeadPath = "UI/Team/BattlePreviewMonsterHeadUI";

void TeamLogic::OnStart() {}

void TeamLogic::BindPushes(PushTable& pushes) {
    pushes.On<&TeamLogic::SetAllTeamData>(ITeamClient::SetAllTeamData);
    pushes.On<&TeamLogic::ResetTeam>(ITeamClient::ResetTeam);
}

// Pushes.

void TeamLogic::SetAllTeamData(const std::optional<List<Ref<DBTeam>>>& teams,
                               const std::optional<Dict<int, int>>& teamsMap) {
    // Both parts must be present before anything is stored, so a half-filled push leaves the old
    // teams and map untouched.
    if (!teams) {
        LogError("teams is null");
        return;
    }
    if (!teamsMap) {
        LogError("teamsMap is null");
        return;
    }
    for (const Ref<DBTeam>& record : *teams) {
        if (!record)
            continue;
        List<Guid> heros = record->TeamHero;
        // A record without heroes is nine empty slots.
        if (heros.IsEmpty())
            for (int i = 0; i < Values::HerosCountInTeam; ++i)
                heros.Add(Guid{});
        // Puts a new Team object under the id, so a reference taken earlier still points to the
        // old one. Teams that the push doesn't name stay.
        allTeamDic.Set(record->TeamID, New<Team>(record->TeamID, record->TeamName.str(), heros));
    }
    // The map, unlike the teams, is replaced as a whole: a mode absent from the push has no team
    // afterwards.
    teamsMapDic = *teamsMap;
}

void TeamLogic::ResetTeam(TeamMapType staticTeamID, const List<Guid>& heros) {
    const Ref<Team> team = As<Team>(GetTeam(staticTeamID));
    if (!team)
        return;
    // Changes the existing object, so a holder of this team sees the new heroes.
    team->UpdateTeam(heros);
    OnTeamHerosUpdate.Raise(staticTeamID);
}

// Queries.

int TeamLogic::MappedTeamID(TeamMapType type) const {
    const int key = static_cast<int>(type);
    // The -1 for an unmapped mode is also the id of temporary teams, so it never names a stored
    // one.
    return teamsMapDic.ContainsKey(key) ? teamsMapDic.Get(key) : -1;
}

// Goes through two lookups, mode to id and id to team. Several modes may share one id and then get
// the same object, so an edit made for one shows in the others.
Ref<ITeam> TeamLogic::GetTeam(TeamMapType type) const {
    const int key = static_cast<int>(type);
    if (!teamsMapDic.ContainsKey(key))
        return nullptr;
    return allTeamDic.Get(teamsMapDic.Get(key));
}

List<Ref<Team>> TeamLogic::NormalTeams() const {
    List<Ref<Team>> teams;
    for (const auto& [id, team] : allTeamDic)
        if (team->IsNormalTeam())
            teams.Add(team);
    return teams;
}

bool TeamLogic::IsHeroInBattle(int heroID, bool IsOnlyNormalTeam) const {
    for (const auto& [id, team] : allTeamDic)
        if ((!IsOnlyNormalTeam || team->IsNormalTeam()) && team->ContainHero(heroID))
            return true;
    return false;
}

int TeamLogic::LimitForLevel(int level) {
    const Ref<TeamLock_Table> table = TeamLock_Table::singleton();
    // Without the table the limit is 0, and CheckHeros then turns down any team.
    if (!table) {
        MyLog::LogError("Team_Lock : playerLevel:{0} can not unlock battleHeros", level);
        return 0;
    }
    return table->GetMaxBattleHeroCountByPlayerLevel(level);
}

int TeamLogic::GetCanBattleHeroCount() const {
    return LimitForLevel(baseInfo()->level);
}

List<Ref<hero::IHero>> TeamLogic::GetAllTeamHeros() const {
    List<Ref<hero::IHero>> heros;
    for (const auto& [id, team] : allTeamDic)
        for (const Ref<hero::IHero>& hero : team->Heros())
            if (hero && !heros.Contains(hero))
                heros.Add(hero);
    return heros;
}

// The team isn't entered in allTeamDic, so queries such as IsHeroInBattle don't see it.
Ref<ITeam> TeamLogic::CreateTempTeam(const List<Guid>& heros) {
    return New<Team>(-1, "", heros);
}

Ref<ITeam> TeamLogic::CreateEditTeam(HeroBattleDataExts heros) {
    return New<EditTeam>(std::move(heros));
}

// Prefers the player's own hero, whose skill levels then count, and falls back to a temporary one.
// An id below 1 or an unknown hero gives default data, the same value that stands for an empty
// slot.
battle::TeamHeroData TeamLogic::GetTeamHeroData(int id) const {
    battle::TeamHeroData data;
    if (id < 1)
        return data;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    Ref<hero::IHero> hero = heroes->FindHeroByResID(id);
    if (!hero)
        hero = heroes->GetTempHero(id);
    if (!hero)
        return data;
    data.heroID = hero->resID();
    for (const auto& [skill, level] : hero->GetSkills(hero::SkillFrom_Type::Card))
        if (level > 0)
            data.passiveSkillIDs.Add(skill);
    return data;
}

// Changes.

bool TeamLogic::CheckHeros(const List<Guid>& heros) const {
    // A list shorter than the team is accepted, but its index is still read as the slot, so gaps
    // must be present as empty guids.
    if (heros.IsEmpty() || heros.Count() > Values::HerosCountInTeam)
        return false;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    int count = 0;
    for (int p = 0; p < heros.Count(); ++p) {
        const Guid& guid = heros[p];
        if (guid.IsEmpty())
            continue;
        const Ref<hero::IHero> hero = heroes->GetHero(guid);
        if (!hero)
            return false;
        // A hero bound to the front or back line makes the whole team invalid when he stands in
        // the other.
        if (!TeamRegularManager::CanStand(hero->BattlePostion(), p)) {
            LogError("can not editTeam,hero:{0},position:{1},TeamPos:{2}", hero->resID(), hero->BattlePostion(),
                     static_cast<int>(TeamRegularManager::GetPositionByPos(p)));
            return false;
        }
        // Compares with the earlier slots only, which finds each pair once. Empty slots were
        // skipped above and so don't count as repeats.
        for (int j = 0; j < p; ++j)
            if (heros[j] == guid)
                return false;
        ++count;
    }
    // A team of nothing but empty slots is refused, whatever the player's level.
    if (count == 0)
        return false;
    const int level = baseInfo()->level;
    const int limit = LimitForLevel(level);
    // With a limit of 4, four heroes pass and five are refused and logged.
    if (limit >= count)
        return true;
    LogError("playerLevel:{0},can battle HerosCount is:{1},now teamHerosCount:{2}", level, limit, count);
    return false;
}

// Checks and sends the heroes of a team. ShowTeam is raised on every outcome but a null team, so
// the display is refreshed after a refusal too.
Task<> TeamLogic::UpdateHeros(Ref<ITeam> editTeam, TeamExchangeType, bool, int) {
    if (!editTeam) {
        LogError("current team is null");
        co_return;
    }
    // A snapshot, so what is checked is also what is sent, even if the team is edited meanwhile.
    const List<Guid> heros = editTeam->HeroIDArr();
    // This pass just logs which slots repeat a hero; the refusal itself comes from CheckHeros.
    for (int i = 1; i < heros.Count(); ++i) {
        if (heros[i].IsEmpty())
            continue;
        for (int j = 0; j < i; ++j)
            if (heros[j] == heros[i])
                LogError("the team have the repeat hero;repeatHero:pos:{0};hero:{1};pos:{2};hero:{3}", i, heros[i], j,
                         heros[j]);
    }
    if (!CheckHeros(heros)) {
        ShowTeam.Raise();
        co_return;
    }
    const int teamID = editTeam->teamID();
    const bool accepted = co_await SendR(ITeamServer::UpdateHeros, teamID, heros);
    if (accepted) {
        // Walks a copy, since a listener may change the map during the loop. Each mode that uses
        // the team gets its own event: with modes 1 and 2 on team 5 and mode 3 on team 6, saving
        // team 5 raises it for 1 and 2.
        for (const auto& [type, id] : Dict<int, int>(teamsMapDic))
            if (id == teamID)
                OnTeamHerosUpdate.Raise(static_cast<TeamMapType>(type));
        ShowTeam.Raise();
        OnTeamUpdate.Raise(teamID);
    } else {
        LogError("修改队伍失败,currentTeamID:{0}", teamID);
        ShowTeam.Raise();
    }
}

Task<> TeamLogic::SetCurrentTeamAsMainTeam(TeamMapType teamMap, int currentTeamID) {
    const int key = static_cast<int>(teamMap);
    if (teamMap == TeamMapType::None || !teamsMapDic.ContainsKey(key))
        co_return;
    const int oldTeamID = teamsMapDic.Get(key);
    // Nothing is sent when the mode already uses this team.
    if (oldTeamID == currentTeamID)
        co_return;
    const bool accepted = co_await SendR(ITeamServer::ChangeTeamMapRelation, key, currentTeamID);
    // The server refuses a team that may not play the mode, such as an empty one: a refusal, not a fault.
    if (!accepted) {
        LogWarning("ChangeTeamMapRelation error,staticTeamID:{0},oldTeamID:{1},newTeamID:{2}", key, oldTeamID,
                   currentTeamID);
        co_return;
    }
    // The local map changes only after the server agrees, and before the events, so that listeners
    // already read the new team.
    teamsMapDic.Set(key, currentTeamID);
    SetMainTeam.Raise(key, currentTeamID);
    OnTeamHerosUpdate.Raise(teamMap);
}

// The editor.

Ref<TeamEditorWindowData> TeamLogic::EditorData(TeamMapType teamT) {
    const Ref<Team> team = As<Team>(GetTeam(teamT));
    if (!team) {
        LogError("team Not Find ,staticID:{0}", static_cast<int>(teamT));
        return nullptr;
    }
    const auto data = New<TeamEditorWindowData>();
    data->teamType = teamT;
    // Hands over the stored team and not a copy, so edits show in it before the server has seen
    // them.
    data->EditTeam = team;
    data->IsNormalTeam = team->IsNormalTeam();
    data->OnEditTeamOver = Bind(this, [this](const Ref<ITeam>& edited) { HandleTeamOverAsync(edited); });
    return data;
}

Task<Ref<ITeamEditView>> TeamLogic::OpenEditor(Ref<TeamEditorWindowData> data) {
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(TeamEditorName, data);
    // Null when the opened view isn't a team editor, so callers have to check the result.
    co_return As<ITeamEditView>(view);
}

// True means that opening has begun; the window may not be there yet, as the task isn't awaited.
bool TeamLogic::OpenTeamEdit(TeamMapType teamT) {
    const Ref<TeamEditorWindowData> data = EditorData(teamT);
    if (!data)
        return false;
    UIMgr::singleton()->OpenAsync(TeamEditorName, data);
    return true;
}

bool TeamLogic::OpenTeamEdit(TeamMapType teamT, HeroProValues pros) {
    const Ref<TeamEditorWindowData> data = EditorData(teamT);
    if (!data)
        return false;
    data->myPros = std::move(pros);
    UIMgr::singleton()->OpenAsync(TeamEditorName, data);
    return true;
}

Task<Ref<ITeamEditView>> TeamLogic::OpenTeamEditor(TeamMapType teamT) {
    const Ref<TeamEditorWindowData> data = EditorData(teamT);
    if (!data)
        co_return nullptr;
    co_return co_await OpenEditor(data);
}

Task<Ref<ITeamEditView>> TeamLogic::OpenTeamEditor(TeamMapType teamT, List<Ref<hero::IHero>> canEditHeros,
                                                   HeroProValues pros, List<int> SpecialHeros) {
    const Ref<TeamEditorWindowData> data = EditorData(teamT);
    if (!data)
        co_return nullptr;
    // The restrictions are set before the window opens, because it receives this data on opening.
    data->myPros = std::move(pros);
    data->canEditHeros = std::move(canEditHeros);
    data->SpecialHeros = std::move(SpecialHeros);
    co_return co_await OpenEditor(data);
}

// Edits a team that belongs to no mode. The result goes to the caller's callback, where EditorData
// would bind HandleTeamOverAsync, so the window data itself arranges no save to the server.
Task<Ref<ITeamEditView>> TeamLogic::OpenTeamEditAsync(Ref<ITeam> tempTeam, Action<const Ref<ITeam>&> OnEditTeamOver,
                                                      List<int> lockPosList, List<Ref<hero::IHero>> canEditHeros,
                                                      Ref<Node> leftTopTrans, Action<double> OnTeamBattleValueUpdate,
                                                      List<int> ChuZhengList, List<std::string> playersName) {
    if (!tempTeam)
        co_return nullptr;
    const auto data = New<TeamEditorWindowData>();
    data->teamType = TeamMapType::None;
    data->IsNormalTeam = false;
    data->EditTeam = tempTeam;
    data->CanRemoveHero = false;
    data->IsAutoCloseTeam = false;
    data->msgObj = std::move(leftTopTrans);
    data->OnEditTeamOver = std::move(OnEditTeamOver);
    data->LockPosList = std::move(lockPosList);
    data->canEditHeros = std::move(canEditHeros);
    data->OnTeamBattleValueUpdate = std::move(OnTeamBattleValueUpdate);
    data->ChuZhengList = std::move(ChuZhengList);
    data->playersName = std::move(playersName);
    co_return co_await OpenEditor(data);
}

Task<> TeamLogic::HandleTeamOverAsync(Ref<ITeam> team) {
    co_await UpdateHeros(team, TeamExchangeType::None, false, -1);
}

void TeamLogic::HandleCloseTeam(const Ref<ITeam>& team, TeamMapType teamType) {
    // Starts the closing and returns without waiting for it.
    CloseTeamEdit(team, teamType);
}

// Saves the heroes before linking the mode, since the server may refuse a team it still knows as
// empty. A null team skips the linking but still raises the closing event and closes the window.
Task<> TeamLogic::CloseTeamEdit(Ref<ITeam> editTeam, TeamMapType currentTeamStaticID) {
    PrepareCloeseTeamEdit.Raise();
    co_await UpdateHeros(editTeam, TeamExchangeType::None, false, -1);
    if (editTeam)
        co_await SetCurrentTeamAsMainTeam(currentTeamStaticID, editTeam->teamID());
    OnCloseTeamEdit.Raise();
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Close(TeamEditorName);
}

// The pre-battle window.

Ref<IBattlePreviewView> TeamLogic::OpenBattlePreview(const Ref<BattlePreviewLogic>& logic) {
    if (!logic) {
        LogError("the BattlePreviewLogic is null");
        return nullptr;
    }
    const BattlePreviewType kind = logic->BattleType();
    // These two kinds need the attacker's team to exist; other kinds open without that check.
    if ((kind == BattlePreviewType::PVP || kind == BattlePreviewType::PVE) && !GetTeam(logic->attackerTeam)) {
        LogError("team is null,id:{0}", static_cast<int>(logic->attackerTeam));
        return nullptr;
    }
    const Ref<UIMgr> ui = UIMgr::singleton();
    const Ref<View> view = ui ? ui->Open(BattlePreviewName) : nullptr;
    if (!view) {
        LogError("BattlePreview not find");
        return nullptr;
    }
    const Ref<IBattlePreviewWindow> window = As<IBattlePreviewWindow>(view);
    if (!window) {
        LogError("the window not find BattlePreviewUI");
        return nullptr;
    }
    // The window opens without data, so Init has to follow before it is handed to the caller.
    window->Init(logic);
    return window;
}

Ref<IBattleViewMonsterHead> TeamLogic::CreateBattleMonsterData(const Ref<ResourceSet>& resources,
                                                               const Ref<Node>& parent,
                                                               const Ref<replay::BattleMsgData>& monster, bool isShowHp,
                                                               double currentHP) {
    // Missing resources and a failed instantiation both end in a null node and share one error.
    const Ref<Node> node = resources ? resources->AddGameInstanceAsSubObject(MonsterHeadPath, parent) : nullptr;
    if (!node) {
        LogError("UI/Team/BattlePreviewMonsterHeadUI is null");
        return nullptr;
    }
    const Ref<IMonsterHeadInit> head = node->Get<IMonsterHeadInit>();
    if (!head) {
        LogError("BattlePreviewMonsterHeadUI is null");
        return nullptr;
    }
    head->Init(monster, isShowHp, currentHP);
    return head;
}

// The editor's data.

void TeamEditorWindowData::Default() {
    const Ref<TeamLogic> logic = TeamLogic::singleton();
    const Ref<Team> team = logic ? As<Team>(logic->GetTeam(TeamMapType::MainLine)) : nullptr;
    // Without a main line team the data stays as it was.
    if (!team)
        return;
    teamType = TeamMapType::MainLine;
    EditTeam = team;
    IsNormalTeam = team->IsNormalTeam();
    // Holds the logic weakly, so window data that outlives it neither keeps it alive nor calls
    // into it.
    OnEditTeamOver = Bind(logic.get(), [logic = Weak<TeamLogic>(logic)](const Ref<ITeam>& edited) {
        if (const Ref<TeamLogic> alive = logic.Lock())
            alive->HandleTeamOverAsync(edited);
    });
}

bool TeamEditorWindowData::IsExtTempTeam() const {
    // The namespace is needed because the member EditTeam hides the class of that name. A team
    // from CreateTempTeam is a Team, so the answer for it is false.
    return As<team::EditTeam>(EditTeam) != nullptr;
}

} // namespace game::team
