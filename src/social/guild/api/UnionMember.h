#pragma once

#include "records/common/ObjectNetGuid.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/UnionData.h"
#include "social/guild/api/UnionPublic.h"

namespace game::guild {

/// One member of the client's copy of a guild. A member made from a record shares that record's boss data.
class UnionMember final : public Object, public IUnionMemberPublic {
public:
    explicit UnionMember(const UnionMemberData& memberData)
        : plyNetID(memberData.plyNetID), mPosition(memberData.position), ContributeValue(memberData.ContributeValue),
          TodayContributeNumber(memberData.TodayContributeNumber), PersonBattleData(memberData.PersonBattleBossData) {}
    /// A newcomer: a plain member without contributions or boss records.
    explicit UnionMember(ObjectNetGuid plyNetID)
        : plyNetID(plyNetID), mPosition(EMemberPosition::Member), PersonBattleData(New<UnionPersonBattleData>()) {}

    EMemberPosition position() const override { return mPosition; }
    void ChangePosition(EMemberPosition position) { mPosition = position; }
    Guid plyGuid() const { return plyNetID.guid; }

    ObjectNetGuid plyNetID;

private:
    EMemberPosition mPosition;

public:
    int ContributeValue = 0;
    int TodayContributeNumber = 0;
    Ref<UnionPersonBattleData> PersonBattleData;
};

} // namespace game::guild
