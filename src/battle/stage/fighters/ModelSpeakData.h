#pragma once

// A fighter's speech lines and when it says them: at the start of a round, in a stage's round, after a skill, and
// when several attackers beat it at once. Each line is said by chance; the number manager shows one bubble per
// fighter while it stands.

#include "base/Dict.h"
#include "base/List.h"
#include "battle/rules/tables/ModelSpeakTables.h"

#include <functional>

namespace game::stage {

class Role;

struct ModelSpeakItem final : Object {
    bool GetRateOK() const;
    bool GetRoundOK(int round) const;
    bool GetStageRoundOK(int stageID, int round) const;
    std::string GetContent() const;

    battle::ModelSpeakType m_type = battle::ModelSpeakType::Attack;
    List<int> m_typeParam;
    bool hasParams = false; // a row without parameters never matches a round
    List<std::string> m_contents;
    float m_probability = 0;
};

class ModelSpeakData final : public Object {
public:
    void BindSpeakIds(const Ref<Role>& role, const List<int>& arr);
    void AttackSpeak(int round);
    void StageSpeak(int stageID, int round);
    void UseSkillSpeak(int skillID);
    void BeMoreAttackSpeak();
    bool GetBeMoreAttackSpeak() const { return modelSpeakItems.ContainsKey(battle::ModelSpeakType::BeMoreAttack); }
    void DoSpeak(battle::ModelSpeakType type, const std::function<void(const Ref<ModelSpeakItem>&)>& action);
    void ShowSpeak(const Ref<ModelSpeakItem>& item);

    Dict<battle::ModelSpeakType, List<Ref<ModelSpeakItem>>> modelSpeakItems;
    Weak<Role> bindRole;
};

} // namespace game::stage
