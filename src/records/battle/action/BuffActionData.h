#pragma once

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/Enums.h"
#include "records/battle/action/ListEntries.h"

#include <string>

namespace game::battle {

/// Whether a buff acts by rounds or on an event.
GAME_ENUM(BuffType, Nomal = 1, Trigger = 2);

/// The round from which a buff's time counts.
GAME_ENUM(BuffStartType, Now = 1, Next = 2);

/// The system that granted a buff: a skill, a holy mark or a weapon.
GAME_ENUM(BuffSystemType, Battle = 1, Wenzhang = 2, Wuqi = 3);

/// A buff, which stays on a fighter for some rounds. Also the top record of a buff file.
class BuffActionData : public ActionData {
public:
    static void Describe(Class<BuffActionData>& c);

    List<Ref<ActionData>>* carriedActions() override { return &m_ActionList; }

    int m_NameID = 0;
    int m_DescID = 0;
    int m_CastTime = 1;          // the rounds that it lasts
    int m_MaxRepeatTimes = -1;   // stacks from one caster; -1: a new one replaces the old
    bool m_ClearWhenDie = false; // ends when its caster is dead or disabled
    List<Ref<BuffGroupData>> m_GroupIDs;
    List<Ref<BuffRejectGroupData>> m_RejectGroupIDs;
    bool m_DiffOrigionReject = false; // the same buff from another caster is added beside it
    bool m_IsShowIcon = false;
    NullableString m_Icon = "";
    List<Ref<ActionData>> m_ActionList;
    Dict<std::string, int> typeIds; // id counters by name
    int m_ResultNum = 0;            // the rounds between repeats
    int m_RoundStart = 0;           // when in a round it applies and undoes its actions
    NullableString m_tipImgName = "";
    int m_LayerNum = 1; // layers per application
    int m_RepeatID = 0; // buffs with the same one share an icon
    BuffType m_BuffType = BuffType::Nomal;
    BuffStartType m_Start = BuffStartType::Now;
    BuffSystemType m_systemType = BuffSystemType::Battle;
};

/// A buff that runs its actions when an event happens.
class BuffTriggerActionData : public BuffActionData {
public:
    static void Describe(Class<BuffTriggerActionData>& c);

    TriggerConditionType m_triggerConditionType = TriggerConditionType::BeCrit;
    float m_Percent = 0; // the chance
    int m_ShowMsgId = 0;
    int m_OneRoundMaxNum = 0; // most firings in a round
    int m_AllMaxNum = 0;      // most firings in a battle
    float hpScale = 0;        // the threshold, in percent, of the HP events
    ActionTargetType m_TriggerTargetType = ActionTargetType::EnemyTarget;
    List<Ref<BuffGroupData>> m_ContainGroupIDs;
    int m_ConditionMaxNum = 0;
    List<Ref<ParamData>> m_ParamDatas;
    List<Ref<ConditionIntData>> m_SelfConditions;
    List<Ref<ConditionIntData>> m_AttackerConditions; // on the other fighter of the event
    bool m_impactDoUser = false;                      // its impacts come from the other fighter of the event
};

/// A trigger buff with a percentage to add.
class BuffAddPercentData : public BuffTriggerActionData {
public:
    static void Describe(Class<BuffAddPercentData>& c);

    float m_PercentValue = 0;
};

/// A trigger buff with a percentage to take off.
class BuffLessPercentData : public BuffTriggerActionData {
public:
    static void Describe(Class<BuffLessPercentData>& c);

    float m_PercentValue = 0;
};

} // namespace game::battle
