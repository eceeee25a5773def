#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/ListEntries.h"
#include "records/battle/skill/Enums.h"
#include "records/battle/skill/SkillMoveWay.h"
#include "records/codec/NodeIds.h"

#include <functional>
#include <string>

namespace game::battle {

/// A skill: its cost, its cooldown and the tree of its actions. The top record of a skill file.
///
/// A *value key* ("field#node GUID") names one field somewhere in the tree, and proKeys gives it a *wildcard* ("A1").
/// Level tables, passive skills and description texts speak of the field by that wildcard.
class SkillData : public Object {
public:
    using Texts = Dict<std::string, std::string>;
    using ImpactParents = Dict<Ref<ImpactData>, Ref<ActionData>>;

    static void Describe(Class<SkillData>& c);

    // Neither copies any node of the tree.
    void CopyData(const SkillData& d) { *this = d; }
    Ref<SkillData> Clone() const { return New<SkillData>(*this); }

    /// The action or impact with that id, or null.
    Ref<Object> FindImpactActionData(int id) const;
    /// Whether there is a node with that id, which `isRemove` also takes out of its list.
    bool RemoveImpactData(int id, bool isRemove);
    /// Visits every impact, and notes its carrier: the innermost bullet, buff or passive action below the last impact
    /// above it, or else the action that lists it. Both arguments are optional.
    void SetImpactParents(ImpactParents* datas, const std::function<void(const Ref<ImpactData>&)>& impactA = {}) const;
    /// It has actions, and all of those at the top aim at the caster's camp.
    bool IsFriendSkill() const;

    // Both give the empty text for an unknown wildcard.
    std::string FindProKey(std::string_view wildcard) const;
    std::string FindProValue(std::string_view wildcard) const;
    /// Merges another skill's value keys. A wildcard that is known here keeps its key and takes the value.
    void AddProKeys(const Texts& p);
    /// Drops the value keys of nodes that are no longer in the tree.
    void CheckProKey();
    /// Writes fields by value key, as a passive skill does. proKeys keeps its old values.
    void SkillModelObj(const Texts& byKey);
    /// Writes fields and proKeys by wildcard, as a level does. Enumerations keep their values.
    void UpdateSkillModelObj(const Texts& byWildcard);
    /// Fills in a description: "#A1#" by the value, without its sign and from `newwks` if that has one, and "{A1+A2}"
    /// by the sum of this skill's own values.
    std::string GetReplaceMsg(std::string_view v, const Texts& newwks = {}) const;

    int m_ID = 0;
    int m_NameID = 0;
    int m_DescID = 0;
    List<Ref<ConditionIntData>> m_Conditions;
    int m_CDTime = 0; // in rounds
    SkillCDType m_CDType = SkillCDType::Normal;
    int m_CDShow = 0; // the cooldown that the player is told
    SkillType m_SkillType = SkillType::Normal;
    SkillExpendType m_SkillExpendType = SkillExpendType::Mana;
    int m_SkillExpendValue = 0;
    float m_SkillExpendRatio = 0;
    int m_SkillAddMp = 0; // gained by the caster
    SkillUseOrder m_useOrder = SkillUseOrder::Default;
    List<Ref<ActionData>> m_ActionList;
    Dict<std::string, int> typeIds; // id counters by name
    Texts proKeys;                  // value key to "wildcard#value"
    NullableString GUID = NewNodeId();
    Ref<SkillMoveWay> m_MoveWay;

    // Not on the wire.
    Texts allProKeys;
    int skillLevel = 1; // the level that this copy was set to

private:
    /// The field's new text, which its value key then holds; empty when it stays as it is.
    std::string SetProKeyValue(const std::string& key, const Texts& byWildcard);
};

/// A bundle of skills.
class FTAllSkilldData : public Object {
public:
    static void Describe(Class<FTAllSkilldData>& c);

    List<Ref<SkillData>> skills;
};

/// Skills to merge into the loaded ones.
class SyncSkilldDatas : public Object {
public:
    static void Describe(Class<SyncSkilldDatas>& c);

    List<Ref<SkillData>> skills;
};

} // namespace game::battle
