#pragma once

// The plugin of the battle rules, and what other features ask of them outside of a battle. docs/battle-rules.md gives
// the whole picture.

#include "base/Guid.h"
#include "base/Set.h"
#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "framework/Singleton.h"
#include "framework/plugin/IPlugin.h"

namespace game::battle {

class ISkillMsg;

/// What a battle record's key of a fighter is made of.
struct RoleOnlyID {
    int id = 0; // its slot now
    int camp = 0;
    int startID = 0; // the card that it started as, below 100000
    int onlyID = 0;  // the slot that it started in

    bool operator==(const RoleOnlyID&) const = default;
};

class BattlePublic : public Singleton<BattlePublic>, public IPlugin {
public:
    /// The rules have no components.
    static void DeclareClasses() {}
    Task<> ReadyResources() override;
    Task<> Create() override;

    /// Makes the stores, queues the tables and reads the tuning values.
    static void LoadResource();

    /// Loads the skill if need be.
    static bool GetHaveSkill(int id);
    /// Null when the skill has no texts.
    static Ref<ISkillMsg> GetSkillMsgData(int id);

    // See TeamSkillConditions.
    static List<Ref<TeamSkillData>> GetTeamFetterSkillDatas(const List<TeamHeroData>& teamHeroData,
                                                            const List<int>& skillIDs);
    static Dict<int, Ref<TeamSkillData>> GetHeroFetterSkillDatas(const TeamHeroData& heroData,
                                                                 const List<TeamHeroData>& allBackHeroData,
                                                                 const List<int>& skillIDs);

    static int GetRoleOnlyID(int id, int camp, int startID, int onlyID);
    static RoleOnlyID CheckRoleOnlyID(int v);

    // A monster's own level comes before `raidStageLv`, and that before the stage's; below 1 stands for none.
    /// Partial when a row is missing.
    static PropertySet GetMonsterPro(int mID, int stageID, int raidStageLv);
    /// What its combat power is multiplied by.
    static double GetPowerRadio(int mID, int stageID, int raidStageLv);

    /// The id of a monster in a stage's preview. Only the low byte of each number counts.
    static Guid GetMonsterGuid(int stageid, int npcGroupIndex, int npcIdIndex, int id, int camp, int pos);
    /// The HP_Current of each of the stage's fixed monsters, by that id.
    static Dict<Guid, PropertySet> GetAllMonsterHP(int stageID);
    static double GetStageAllMonsterHP(int stageID);

    // For a table `msg` that names a stage. They log what is wrong.
    static void TableCheckStage(int stageID, const std::string& msg);
    /// The stage must also bring the same monsters every time.
    static void TableCheckStageMonsterSame(int stageID, const std::string& msg);

    // Empty until Create.
    Set<int> goodBuffGroups;
    Set<int> badBuffGroups;
    Set<int> badControlBuffGroups; // refused by a fighter that is immune to control
};

} // namespace game::battle
