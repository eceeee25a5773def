#pragma once

#include "base/Enum.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/battle/action/ActionData.h"
#include "records/battle/action/BulletFlyData.h"

namespace game::battle {

/// A place of the formation that a bullet aims at instead of a fighter.
GAME_ENUM(BulletTargetPos, None = 0, NG1 = 1, NG2 = 2, NG3 = 3, NG4 = 4, NG5 = 5, NG6 = 6, NG7 = 7, NG8 = 8, NG9 = 9);

/// Sends a bullet or a beam, which runs actions of its own when it arrives.
class BulletActionData : public ActionData {
public:
    static void Describe(Class<BulletActionData>& c);

    List<Ref<ActionData>>* carriedActions() override { return &m_ActionList; }

    NullableString m_ResName = "";
    Ref<BulletFlyData> m_FlyData;
    bool m_IsFollow = false;
    bool m_IsDieWithOwner = false;
    float m_Time = 10;                // of the flight, in seconds
    NullableString m_TargetNode = ""; // the node of the target's model that it flies to
    bool m_Multiple = false;
    BulletTargetPos m_BulletTargetPos = BulletTargetPos::None;
    List<Ref<ActionData>> m_ActionList;
    float m_DoActionTime = -1; // seconds from the start until the actions run; -1: on arrival
    bool m_IsConnect = false;  // a beam between caster and target
    int m_DoNum = 1;           // how often a beam applies its impacts
    float m_MoveDelayMs = 0;
};

} // namespace game::battle
