/*
 * Works out which fetter skills the heroes in back slots activate, using only table data and the
 * team's line-up. Skill ids become candidate definitions and hero data becomes a team of cached
 * TeamHeroSkill objects; each candidate's conditions are then checked from the point of view of
 * one slot. Slots count from 1 while lists count from 0, hence the slot - 1 throughout.
 */
#include "battle/rules/fetters/TeamSkillConditions.h"

#include "battle/rules/definitions/ConditionKind.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/definitions/SkillLookups.h"
#include "battle/rules/fetters/TeamHeroSkill.h"
#include "records/battle/Slots.h"
#include "records/battle/skill/SkillData.h"

namespace game::battle {
namespace {

/// By slot - 1, with null for an empty slot.
using Team = List<Ref<TeamHeroSkill>>;

List<Ref<SkillData>> Candidates(const List<int>& skillIDs) {
    List<Ref<SkillData>> skills;
    // Unknown ids are dropped, and a repeated id gives the pooled object again, which Contains
    // filters out.
    for (const int id : skillIDs)
        if (const auto skill = FightSkillData::singleton()->GetPoolSkill(id); skill && !skills.Contains(skill))
            skills.Add(skill);
    return skills;
}

Team GetTargetTeamHeroSkills(ConditionScope scope, int slot, const Team& team) {
    const Ref<TeamHeroSkill>& hero = team[slot - 1];
    // Self is the one scope that includes the asker, which must not be null; GetTeamSkillData
    // makes sure of that.
    if (scope == ConditionScope::Self)
        return {hero};

    Team others;
    for (int other = 1; other <= team.Count(); ++other) {
        const bool inLane = FrontSlotOf(other) == FrontSlotOf(slot);
        // The enemy scopes match none of these and give an empty list, so a plain row about
        // enemies fails and a negated one holds.
        const bool inScope = scope == ConditionScope::OwnCamp ||
                             (scope == ConditionScope::LaneFront && inLane && IsFrontSlot(other)) ||
                             (scope == ConditionScope::LaneBack && inLane && !IsFrontSlot(other));
        // The asker is left out by reference, so the same hero id in another slot, being the same
        // cached object, is left out as well.
        if (inScope && team[other - 1] && team[other - 1] != hero)
            others.Add(team[other - 1]);
    }
    return others;
}

bool ConcernsTeam(const ConditionItem& row) {
    using enum ConditionKind;
    return List{From, Sex, Job, Species, Country, Template, Status, Identity, SameTrait}.Contains(KindOf(row));
}

/// All rows must hold, whatever their andOr. Outside of battle nobody has a status.
bool CheckConformToCondition(const Conditions& conditions, int slot, const Team& team) {
    for (const auto& condition : conditions) {
        const Ref<ConditionItem> row = FindCondition(*condition);
        // Rows about the course of a battle, such as Chance or Round, are passed over here. A
        // skill that has no other rows therefore conforms.
        if (!row || !ConcernsTeam(*row))
            continue;
        const Team scope = GetTargetTeamHeroSkills(static_cast<ConditionScope>(row->P1), slot, team);
        const bool found = scope.Exists([&](const auto& hero) { return HasWantedTrait(*hero, *team[slot - 1], *row); });
        // A plain row fails when nobody in scope has the value, a negated one when somebody has
        // it.
        if (found == IsNegated(*row))
            return false;
    }
    return true;
}

Ref<TeamSkillData> GetTeamSkillData(const List<Ref<SkillData>>& candidates, int slot, const Team& team) {
    const Ref<TeamHeroSkill>& hero = team[slot - 1];
    if (!hero || IsFrontSlot(slot))
        return nullptr;
    const auto holds = [&](const auto& skill) { return CheckConformToCondition(skill->m_Conditions, slot, team); };

    const auto activated = New<TeamSkillData>();
    activated->heroID = hero->heroID;
    // Candidates are tested by their own conditions first. If one of the hero's wildcard skills
    // has its conditions met, every candidate is activated, whatever its own rows say.
    for (const auto& skill : candidates)
        if (holds(skill) || hero->checkSkills.Exists(holds))
            activated->skillIDs.Add(skill->m_ID);
    return activated->skillIDs.IsEmpty() ? nullptr : activated;
}

} // namespace

List<Ref<TeamSkillData>> TeamSkillConditions::GetTeamFetterSkillDatas(const List<TeamHeroData>& teamHeroData,
                                                                      const List<int>& skillIDs) {
    const auto candidates = Candidates(skillIDs);
    Team team;
    for (const TeamHeroData& hero : teamHeroData)
        team.Add(GetTeamHeroSkill(hero));

    // The whole team has to exist before this loop, because the conditions of one slot look at the
    // heroes in the others.
    List<Ref<TeamSkillData>> bySlot;
    for (int slot = 1; slot <= team.Count(); ++slot)
        bySlot.Add(GetTeamSkillData(candidates, slot, team));
    return bySlot;
}

Dict<int, Ref<TeamSkillData>> TeamSkillConditions::GetHeroFetterSkillDatas(const TeamHeroData& heroData,
                                                                           const List<TeamHeroData>& allBackHeroData,
                                                                           const List<int>& skillIDs) {
    if (const auto* known = allHeroFetterSkillDatas.Find(heroData.heroID))
        return *known;

    const auto candidates = Candidates(skillIDs);
    const Ref<TeamHeroSkill> front = GetTeamHeroSkill(heroData);
    Dict<int, Ref<TeamSkillData>> byBackHero;
    for (const TeamHeroData& back : allBackHeroData) {
        // A team of two, with the front hero in slot 1 and the back hero in slot 4, so
        // team.Count() is also the slot to check.
        const Team team{front, nullptr, nullptr, GetTeamHeroSkill(back)};
        if (const Ref<TeamSkillData> activated = GetTeamSkillData(candidates, team.Count(), team))
            byBackHero.Set(back.heroID, activated);
    }
    return allHeroFetterSkillDatas.Add(heroData.heroID, byBackHero);
}

Ref<TeamHeroSkill> TeamSkillConditions::GetTeamHeroSkill(const TeamHeroData& data) {
    if (data.heroID <= 0)
        return nullptr;
    // A new entry starts as null and is filled through the reference. The passive skills are set
    // again on each call, since the caller's list may differ from the last one.
    Ref<TeamHeroSkill>& hero = teamHeroSkills.GetOrAdd(data.heroID);
    if (!hero)
        hero = New<TeamHeroSkill>(data.heroID);
    hero->SetPassiveSkillIDs(data.passiveSkillIDs);
    return hero;
}

} // namespace game::battle
