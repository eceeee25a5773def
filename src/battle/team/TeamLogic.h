#pragma once

#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/Team.h"
#include "battle/team/api/ITeamLogic.h"
#include "records/team/Remote.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::team {

/// The pre-battle window as the logic gives it its fight.
class IBattlePreviewWindow : public IBattlePreviewView {
public:
    virtual void Init(const Ref<BattlePreviewLogic>& logic) = 0;
};

/// A monster's head as the logic fills it.
class IMonsterHeadInit : public IBattleViewMonsterHead {
public:
    virtual void Init(const Ref<replay::BattleMsgData>& monster, bool isShowHp, double currentHP) = 0;
};

class TeamLogic final : public PlayerLogicPublicSingleton<TeamLogic>, public ITeamLogic {
public:
    // The server's pushes.
    void SetAllTeamData(const std::optional<List<Ref<DBTeam>>>& teams, const std::optional<Dict<int, int>>& teamsMap);
    void ResetTeam(TeamMapType staticTeamID, const List<Guid>& heros);

    bool OpenTeamEdit(TeamMapType teamT) override;
    Task<Ref<ITeamEditView>> OpenTeamEditor(TeamMapType teamT) override;
    Task<Ref<ITeamEditView>> OpenTeamEditor(TeamMapType teamT, List<Ref<hero::IHero>> canEditHeros, HeroProValues pros,
                                            List<int> SpecialHeros) override;
    bool OpenTeamEdit(TeamMapType teamT, HeroProValues pros) override;
    Task<Ref<ITeamEditView>> OpenTeamEditAsync(Ref<ITeam> tempTeam, Action<const Ref<ITeam>&> OnEditTeamOver,
                                               List<int> lockPosList, List<Ref<hero::IHero>> canEditHeros,
                                               Ref<Node> leftTopTrans, Action<double> OnTeamBattleValueUpdate,
                                               List<int> ChuZhengList, List<std::string> playersName) override;
    Ref<ITeam> GetTeam(TeamMapType type) const override;
    Ref<ITeam> CreateTempTeam(const List<Guid>& heros) override;
    Ref<ITeam> CreateEditTeam(HeroBattleDataExts heros) override;
    Ref<IBattlePreviewView> OpenBattlePreview(const Ref<BattlePreviewLogic>& logic) override;
    Ref<IBattleViewMonsterHead> CreateBattleMonsterData(const Ref<ResourceSet>& resources, const Ref<Node>& parent,
                                                        const Ref<replay::BattleMsgData>& monster, bool isShowHp,
                                                        double currentHP) override;
    void CloseTeamEdit() override { ForceCloseTeamEdit.Raise(); }
    int GetCanBattleHeroCount() const override;
    List<Ref<hero::IHero>> GetAllTeamHeros() const override;
    bool IsHeroInBattle(int heroID, bool IsOnlyNormalTeam) const override;

    Ref<ITeam> GetTeam(int type) const { return GetTeam(static_cast<TeamMapType>(type)); }
    Ref<Team> GetTeamByTeamID(int id) const override { return allTeamDic.Get(id); }
    /// In the order in which their ids were first stored.
    List<Ref<Team>> NormalTeams() const;
    /// The team id that the mode uses, or -1.
    int MappedTeamID(TeamMapType type) const;
    battle::TeamHeroData GetTeamHeroData(int id) const override;

    /// The check before heroes are sent: positions, repeats, at least one and at most the level's limit.
    bool CheckHeros(const List<Guid>& heros) const;
    Task<> UpdateHeros(Ref<ITeam> editTeam, TeamExchangeType direc, bool isForce, int teamID) override;
    Task<> SetCurrentTeamAsMainTeam(TeamMapType teamMap, int currentTeamID);
    Task<> HandleTeamOverAsync(Ref<ITeam> team) override;
    void HandleCloseTeam(const Ref<ITeam>& team, TeamMapType teamType) override;
    /// Saves, makes the team the mode's, and closes the editor.
    Task<> CloseTeamEdit(Ref<ITeam> editTeam, TeamMapType currentTeamStaticID);

    /// The heroes allowed at the player's level.
    static int LimitForLevel(int level);

private:
    void OnStart() override;
    void BindPushes(PushTable& pushes) override;
    Ref<struct TeamEditorWindowData> EditorData(TeamMapType teamT);
    Task<Ref<ITeamEditView>> OpenEditor(Ref<TeamEditorWindowData> data);

    Dict<int, Ref<Team>> allTeamDic;
    /// In the order received.
    Dict<int, int> teamsMapDic;
};

} // namespace game::team
