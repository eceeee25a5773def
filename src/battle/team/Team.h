#pragma once

#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/TeamSlots.h"

namespace game::team {

/// The rules of the nine slots (api/TeamSlots.h), and the battle data of a team's heroes.
namespace TeamRegularManager {

/// Fills `heroBattleDataExts` with copies of the heroes' own battle data, by slot.
HeroBattleDataExts& GetTeamHerosBattleDataExts(ITeam& team, HeroBattleDataExts& heroBattleDataExts);
/// The copy of one hero's battle data that a team may change.
Ref<hero::HeroBattleDataExt> CopyBattleData(hero::IHeroPublic& hero);
/// Gives the fetter skills of `composition` at level 1 to the present entries.
void AddFetterSkills(HeroBattleDataExts& exts, const List<battle::TeamHeroData>& composition);

} // namespace TeamRegularManager

/// A stored team, which the editor changes in place.
class Team final : public Object, public ITeam {
public:
    Team(int teamid, std::string name, const List<Guid>& heros);

    int TeamID() const override { return teamId; }
    List<Ref<hero::IHeroPublic>> GetPublicHeros() override;
    int64_t TeamBattleValue() override;
    bool ContainHero(int heroID) override;

    int teamID() const override { return teamId; }
    std::string TeamName() const override { return name; }
    List<Ref<hero::IHero>> Heros() override;
    void ExchangeRow(int row_1, int row_2) override;
    List<Guid>& HeroIDArr() override { return HeroArray; }
    HeroBattleDataExts& GetHeroBattleDataExts() override;
    void ExchangeHero(int boxId, int boxId2) override;
    bool AddHero(int boxId, Guid newCardGuid) override;
    void RemoveHero(int boxId) override;
    int RealHerosCount() const override;
    int HerosCount() override { return Heros().Count(); }

    /// False for anything but nine heroes, which keeps the old ones.
    bool UpdateTeam(const List<Guid>& heroArr);
    bool IsNormalTeam() const;
    void SetName(std::string value) { name = std::move(value); }

    List<Guid> HeroArray;
    HeroBattleDataExts exts;

private:
    int teamId;
    std::string name;
};

/// An editing copy over battle data that a game mode gives.
class EditTeam final : public Object, public ITeam {
public:
    explicit EditTeam(HeroBattleDataExts heros);

    int TeamID() const override { return -1; }
    List<Ref<hero::IHeroPublic>> GetPublicHeros() override;
    int64_t TeamBattleValue() override;
    bool ContainHero(int heroID) override;

    int teamID() const override { return -1; }
    std::string TeamName() const override { return {}; }
    List<Ref<hero::IHero>> Heros() override;
    void ExchangeRow(int row_1, int row_2) override;
    List<Guid>& HeroIDArr() override { return HeroArray; }
    HeroBattleDataExts& GetHeroBattleDataExts() override { return exts; }
    void ExchangeHero(int boxId, int boxId2) override;
    bool AddHero(int boxId, Guid newCardGuid) override;
    void RemoveHero(int) override {}
    int RealHerosCount() const override;
    int HerosCount() override { return Heros().Count(); }

    /// The entries are the mode's own; the mode reads the order back through GetHeroBattleDataExts.
    HeroBattleDataExts exts;
    List<Guid> HeroArray;
};

} // namespace game::team
