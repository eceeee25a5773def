#pragma once

// The rules by which a monster chooses its skill for a turn: the entries of its AI row in order, each with a skill, a
// number of uses and conditions on the state of the battle. The server decides with them; a replay takes the recorded
// choices, so the client only learns from them which skills a monster may use.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game {
struct MonsterAIData;
struct MonsterNewItemAIData;
} // namespace game

namespace game::battle {

class AIConditionParam;

/// What the rules chose.
struct DoAIData : Object {
    int skillID = 0;
    int aiID = -1;                        // the AI row, -1 for the normal skill
    int aiIndex = -1;                     // the chosen entry, -1 for the normal skill
    Ref<MonsterNewItemAIData> itemAIData; // when chosen through its conditions
};

class PlaceRoleAI : public Object {
public:
    explicit PlaceRoleAI(int id) {}
    /// The first value is the round; all are passed to the conditions.
    virtual Ref<DoAIData> DoAI(const List<int>& vs) { return nullptr; }
};

class PlaceMonsterAI final : public PlaceRoleAI {
public:
    /// The rules of AI row `id`, for a fight in round `round`.
    PlaceMonsterAI(int id, int norskill, int round);

    void ResetAI(int round);
    /// The first usable entry whose conditions hold, else the normal skill when usable, else null. Every entry's
    /// conditions are asked, so that their queues advance.
    Ref<DoAIData> DoAI(const List<int>& vs) override;

    const List<int>& skillIDs() const { return aiSkillIDs; }
    /// Whether a skill may be used now; without one, every skill may.
    std::function<bool(int)> GetSkillIsUse;

private:
    bool Usable(int skillID) const { return !GetSkillIsUse || GetSkillIsUse(skillID); }

    Ref<MonsterAIData> aiItem;
    int m_norskill = 0;
    Ref<DoAIData> norskillAIData;
    List<int> aiSkillIDs;
    Dict<MonsterNewItemAIData*, List<Ref<AIConditionParam>>> ais;
    Dict<MonsterNewItemAIData*, int> aiQueueIndexs;
};

} // namespace game::battle
