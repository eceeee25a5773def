#pragma once

// The player's teams, and the way into the team editor and the pre-battle window. Every player has them; look the
// logic up where it is needed:
//
//     GetPlayerLogic<team::ITeamLogic>()->OpenTeamEdit(team::TeamMapType::MainLine);
//
// The server owns the teams: a change is checked here, sent, and announced when the server has answered.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Task.h"
#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "battle/team/api/ITeam.h"
#include "shell/player/Player.h"

namespace game {
class Node;
class ResourceSet;
} // namespace game

namespace game::replay {
struct BattleMsgData;
}

namespace game::team {

constexpr Guid TeamLogicId{"B8A20EF2-5920-4136-80E0-C6279A6BDD42"};

class Team;

/// An open team editor, as the game mode that opened it sees it.
class ITeamEditView {
public:
    virtual ~ITeamEditView() = default;

    /// The heroes marked as placed in the picker, in the order placed; empty without a picker.
    virtual List<Ref<hero::IHero>> GetFightHeros() = 0;
    virtual void CloseUI() = 0;
    /// Edits a copy over these nine entries from now on; nothing is redrawn.
    virtual void UpdateAttacker(const HeroBattleDataExts& heros) = 0;
    /// Where a mode puts widgets of its own.
    virtual Ref<Node> LeftTopRoot() = 0;
    /// One anchor over each slot; nine empty entries without the fetter marks.
    virtual List<Ref<Node>> HeroModelHeadRoot() = 0;

    /// (slot, hero) of a hero put into a slot by a tap.
    Event<int, const Ref<hero::IHero>&> OnHeroUpByClick;
    Event<> OnEditTeam;
    Event<bool> OnLianXieShowStateChange;
};

/// What rule code may ask.
class ITeamPublicLogic {
public:
    virtual ~ITeamPublicLogic() = default;

    /// Whether a hero of the template stands in a normal team, or in any stored team.
    virtual bool IsHeroInBattle(int heroID, bool IsOnlyNormalTeam) const = 0;
};

class ITeamLogic : public ITeamPublicLogic {
public:
    // The editor on a mode's stored team. False, or null, after an error line when the mode has no team.
    virtual bool OpenTeamEdit(TeamMapType teamT) = 0;
    virtual Task<Ref<ITeamEditView>> OpenTeamEditor(TeamMapType teamT) = 0;
    virtual Task<Ref<ITeamEditView>> OpenTeamEditor(TeamMapType teamT, List<Ref<hero::IHero>> canEditHeros,
                                                    HeroProValues pros, List<int> SpecialHeros) = 0;
    virtual bool OpenTeamEdit(TeamMapType teamT, HeroProValues pros) = 0;
    /// The editor on a team that is not stored; the mode saves it itself in `OnEditTeamOver`. Null without a team.
    virtual Task<Ref<ITeamEditView>> OpenTeamEditAsync(Ref<ITeam> tempTeam, Action<const Ref<ITeam>&> OnEditTeamOver,
                                                       List<int> lockPosList, List<Ref<hero::IHero>> canEditHeros,
                                                       Ref<Node> leftTopTrans, Action<double> OnTeamBattleValueUpdate,
                                                       List<int> ChuZhengList, List<std::string> playersName) = 0;

    /// Null when the mode has no stored team.
    virtual Ref<ITeam> GetTeam(TeamMapType type) const = 0;
    /// A team of the given heroes, id -1, stored nowhere.
    virtual Ref<ITeam> CreateTempTeam(const List<Guid>& heros) = 0;
    /// An editing copy over the given battle data, which it changes in place.
    virtual Ref<ITeam> CreateEditTeam(HeroBattleDataExts heros) = 0;

    /// Opens the pre-battle window with the mode's description of the fight; null, after an error line, when it
    /// cannot.
    virtual Ref<IBattlePreviewView> OpenBattlePreview(const Ref<BattlePreviewLogic>& logic) = 0;
    /// A monster's head under `parent`, loaded through `resources`; null after an error line.
    virtual Ref<IBattleViewMonsterHead> CreateBattleMonsterData(const Ref<ResourceSet>& resources,
                                                                const Ref<Node>& parent,
                                                                const Ref<replay::BattleMsgData>& monster,
                                                                bool isShowHp, double currentHP) = 0;
    /// Asks an open editor to leave as if its return were pressed.
    virtual void CloseTeamEdit() = 0;
    /// How many heroes the player's level allows in a team.
    virtual int GetCanBattleHeroCount() const = 0;
    /// Every hero of every stored team, once.
    virtual List<Ref<hero::IHero>> GetAllTeamHeros() const = 0;
    /// What a hero template brings to a fetter: the player's hero of it, else a temporary one, with its passive card
    /// skills; empty below 1 or without such a hero.
    virtual battle::TeamHeroData GetTeamHeroData(int id) const = 0;

    // What the team's own windows ask.

    /// The stored team of that id; null without one.
    virtual Ref<Team> GetTeamByTeamID(int id) const = 0;
    /// Sends the team's own heroes; the other arguments are not used.
    virtual Task<> UpdateHeros(Ref<ITeam> editTeam, TeamExchangeType direc, bool isForce, int teamID) = 0;
    /// The editor's default end of editing.
    virtual Task<> HandleTeamOverAsync(Ref<ITeam> team) = 0;
    virtual void HandleCloseTeam(const Ref<ITeam>& team, TeamMapType teamType) = 0;

    /// The heroes of a mode's team changed.
    Event<TeamMapType> OnTeamHerosUpdate;
    /// A team's heroes were saved (team id).
    Event<int> OnTeamUpdate;
    /// An open editor should redraw.
    Event<> ShowTeam;
    Event<> PrepareCloeseTeamEdit;
    /// The editor's close has finished saving.
    Event<> OnCloseTeamEdit;
    Event<> ForceCloseTeamEdit;
    /// (TeamMapType value, team id): the server accepted a mode's new team.
    Event<int, int> SetMainTeam;
};

inline void BattlePreviewLogic::EditTeam() {
    const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
    if (!myPros.IsEmpty())
        teams->OpenTeamEdit(attackerTeam, myPros);
    else
        teams->OpenTeamEdit(attackerTeam);
}

} // namespace game::team
