#pragma once

// The fighters of a fight that the stand-in computes (ServerFight.h), and the field that holds them. Only the fight's
// computation uses these.
//
// A fighter keeps the start id that it entered the field with, for the replay names its fighters by the place where
// they were first set up, whatever place they move up to later.

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "battle/rules/fighter/PlaceMonsterAI.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "records/battle/record/PlaceFightData.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::standin {

inline constexpr int Slots = 9;
inline constexpr int Lanes = 3;

inline int Other(int camp) {
    return camp == 1 ? 2 : 1;
}

inline int LaneOf(int slot) {
    return (slot - 1) % Lanes + 1;
}

inline int KeyOf(int slot, int camp) {
    return slot + Slots * (camp - 1);
}

class ServerFighter;

/// What a fighter's summon asks of the fight that holds it.
class SummonHost {
public:
    virtual ~SummonHost() = default;
    /// The summoned fighter's slot, or 0 when nothing was summoned.
    virtual int Summon(ServerFighter& summoner, const battle::ImpactSummon& impact) = 0;
};

/// Both camps by slot, and every fighter until the end: the links between them are weak.
class Field {
public:
    /// The living fighter in that slot, or null.
    Ref<ServerFighter> At(int slot, int camp) const;
    Dict<int, Ref<ServerFighter>>& Camp(int camp) { return camp == 1 ? one : two; }
    List<Ref<ServerFighter>> All(int camp);
    bool Living(int camp);
    /// The fighter whose rules these are, or null.
    Ref<ServerFighter> Of(const battle::RoleSkill& rules) const;

    Dict<int, Ref<ServerFighter>> one, two;
    List<Ref<ServerFighter>> keep;
    SummonHost* host = nullptr;
};

/// A fighter as the server holds it: properties within their bounds, a status word, its skills in server mode and,
/// for a monster, the AI that chooses among them.
class ServerFighter final : public Object, public battle::RoleSkillDelegate {
public:
    using ProType = battle::ProType;

    ServerFighter(Field& field, int camp, int slot, Ref<battle::PlaceRoleData> entry, Ref<hero_ITEM> hero,
                  Ref<monster_ITEM> monster, int round);

    double getBaseProValue(ProType t) override { return basePros.Get(t); }
    double getProValue(ProType t) override { return pros.Get(t); }
    void setProValue(ProType t, double change) override;
    bool getStatus(int key) override { return status.GetKeyStatus(key); }
    void setStatus(int key, bool state) override;
    battle::BaseStatus& getBaseStatus() override { return status; }
    int getID() override { return slot; }
    int getCamp() override { return camp; }
    int getStartID() override { return KeyOf(onlySlot, camp); }
    battle::RoleType GetRoleType() override { return hero ? battle::RoleType::Player : battle::RoleType::Monster; }
    bool GetIsBoss() override { return monster && monster->IsBoss(); }
    int GetFrom() override { return std::min(hero ? hero->from : monster->from, 5); }
    int GetSex() override { return hero ? hero->gender : monster->gender; }
    int GetJob() override { return hero ? hero->job : monster->job; }
    int GetSpecies() override { return hero ? hero->species : monster->race; }
    int GetCountry() override { return hero ? hero->country : monster->country; }
    int GetIdentity() override { return hero ? hero->identity_type : 0; }
    int GetAPType() override { return hero ? hero->ap_type : 0; }
    int GetRoleTmpID(int kind) override { return kind == 1 ? (hero ? hero->id : 0) : (monster ? monster->id : 0); }
    Ref<battle::RoleSkill> getRoleSkill(int id, int side) override;
    void getActionTarget(const Ref<battle::RoleSkill>& s, battle::ActionTargetType t,
                         const Ref<battle::ActionData>& data, const Ref<battle::RoleSkill>& ignore,
                         battle::Fighters& found) override;
    int GetMyRoleNum() override;
    int GetEnemyRoleNum() override;
    int GetSceneRound() override { return rules->nowRound; }
    void changeHero(const Ref<battle::ImpactChangeHero>&, bool) override {}
    void changeModel(const Ref<battle::ImpactChangeModel>&, bool) override {}
    int summonRole(const Ref<battle::ImpactSummon>& impact, int) override;
    void DoAgainAttack() override { ++againPending; }
    void SetStatsData(battle::Stats which, double value) override { stats.GetOrAdd(which) += value; }

    bool dead() const { return pros.Get(ProType::HP_Current) <= 0; }
    /// The card that the record names it by: its row's, as the replay's fighter takes it (a summoned hero's entry keeps
    /// its summoner's card, but it fights as the hero it was summoned as).
    int startCard() const { return hero ? hero->id : monster->id; }
    /// The skill for this turn and the slot to use it from, or null when the fighter cannot act.
    Ref<battle::NewSkillData> ChooseSkill(int round, battle::SkillLocate& locate);
    /// The skill registered in that slot, when the fighter may use it now; null otherwise.
    Ref<battle::NewSkillData> Usable(battle::SkillLocate locate, int id = 0);

private:
    /// The living fighters of that camp in those places, in that order; all of them in place order.
    List<Ref<ServerFighter>> Living(int side, std::initializer_list<int> slots) const;
    List<Ref<ServerFighter>> Living(int side) const;
    /// Adds whom a kind that the shared table leaves empty names; false for a kind that the table chooses.
    bool ChooseOwn(battle::ActionTargetType t, battle::Fighters& found);

public:
    Field& field;
    const int camp;
    int slot;
    const int onlySlot;
    Ref<battle::PlaceRoleData> entry;
    Ref<hero_ITEM> hero;
    Ref<monster_ITEM> monster;
    Dict<battle::ProType, double> pros;
    Dict<battle::ProType, double> basePros;
    battle::BaseStatus status;
    Dict<battle::Stats, double> stats;
    int mainTarget = 0; // slot of the main target of the attack being computed
    Ref<battle::RoleSkill> rules;
    Ref<battle::PlaceMonsterAI> ai;
    /// A summon: the round from whose end on it is gone (-1 for never), and the half-round it came in, in which it
    /// does not act yet.
    bool summoned = false;
    int life = -1;
    int cameIn = -1;
    /// Once a combo per half-round.
    int comboHalfRound = -1;
    /// Extra attacks that the rules granted and that are still to come, and those made in the half-round of
    /// `againHalfRound`.
    int againPending = 0;
    int againTimes = 0;
    int againHalfRound = -1;
    /// Keeps at least 1 HP and never falls.
    bool undying = false;
};

} // namespace game::standin
