#pragma once

#include "base/Dict.h"
#include "battle/rules/fetters/TeamHeroData.h"
#include "framework/Singleton.h"

namespace game::battle {

class TeamHeroSkill;

/// Fetter skills are passive skills that a hero in a back slot gains when the team around it meets their conditions.
/// This decides, before any battle, which of the candidates `skillIDs` each hero activates.
class TeamSkillConditions : public ReplaceableSingleton<TeamSkillConditions> {
public:
    /// Both lists are indexed by slot - 1. Null stands for a hero that activates nothing.
    List<Ref<TeamSkillData>> GetTeamFetterSkillDatas(const List<TeamHeroData>& teamHeroData, const List<int>& skillIDs);
    /// What each of the back heroes, by id, would activate right behind this hero. The first answer for a hero is kept
    /// for good, whatever the other arguments are later.
    Dict<int, Ref<TeamSkillData>> GetHeroFetterSkillDatas(const TeamHeroData& heroData,
                                                          const List<TeamHeroData>& allBackHeroData,
                                                          const List<int>& skillIDs);

private:
    /// Null for an empty slot.
    Ref<TeamHeroSkill> GetTeamHeroSkill(const TeamHeroData& data);

    Dict<int, Ref<TeamHeroSkill>> teamHeroSkills;
    Dict<int, Dict<int, Ref<TeamSkillData>>> allHeroFetterSkillDatas;
};

} // namespace game::battle
