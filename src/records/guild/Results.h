#pragma once

#include "base/DateTime.h"
#include "base/Ref.h"
#include "records/guild/CheckResults.h"
#include "records/guild/UnionData.h"

namespace game::guild {

/// The reply to applying to a guild.
class ApplyUnionResult : public Object {
public:
    static void Describe(Class<ApplyUnionResult>& c);

    ECheckApplyUnion state = ECheckApplyUnion::Success;
    Ref<UnionData> unionData;
};

/// The reply to accepting an invitation.
class AgreeInviteToJoinUnionResult : public Object {
public:
    static void Describe(Class<AgreeInviteToJoinUnionResult>& c);

    ECheckAgreeInvite state = ECheckAgreeInvite::Success;
    Ref<UnionData> unionData;
};

/// The reply to founding a guild.
class CreateUnionResult : public Object {
public:
    static void Describe(Class<CreateUnionResult>& c);

    ECheckCreateUnion state = ECheckCreateUnion::Success;
    Ref<UnionData> unionData;
};

/// The reply to renaming the guild.
class ModifyUnionNameResult : public Object {
public:
    static void Describe(Class<ModifyUnionNameResult>& c);

    ECheckOperResult state = ECheckOperResult::Success;
    DateTime modifyNameTime;
};

/// The reply to leaving the guild.
class ExitUnionResult : public Object {
public:
    static void Describe(Class<ExitUnionResult>& c);

    ECheckOperResult state = ECheckOperResult::Success;
    DateTime exitTime;
};

} // namespace game::guild
