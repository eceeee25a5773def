#pragma once

#include "records/guild/Remote.h"
#include "social/guild/UnionClientLogic.h"
#include "standin/guild/GuildAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::guild {

/// The stand-in's guilds, with the player outside all of them unless a test puts it in one before entering.
class GuildTest : public GameTest {
protected:
    static Ref<UnionClientLogic> Logic() { return UnionClientLogic::singleton(); }
    Ref<PlayerInfo> Player(const std::string& name) const { return answers->Player(name); }
    Guid GuidOf(const std::string& name) const { return Player(name)->guid; }
    ObjectNetGuid NetOf(const std::string& name) const { return Player(name)->netID(); }
    Guid GuildOf(const std::string& name) const { return answers->Guild(name)->guid; }
    /// A member that the guild has in the client's copy.
    Ref<UnionMember> MemberOf(const std::string& name) const {
        return Logic()->selfUnion->GetUnionMember(GuidOf(name));
    }
    /// Founds "Lanterns". A new guild has applicants at once, and the logic writes their news at the error level.
    void FoundLanterns(EApproveType approve = EApproveType::NeedApprove) {
        Await(Logic()->RequestCreateUnion("Lanterns", "", approve));
        ExpectApplicantsNews();
    }
    void ExpectApplicantsNews() {
        Settle();
        log.ExpectError("NotifyPlayerApplyToJoinUnion");
    }
    /// Moves the clock of both ends.
    void PassDays(double days) { SetClock(clock.LocalNow().AddDays(days)); }

    const Ref<standin::GuildAnswers> answers = server.Get<standin::GuildAnswers>();
};

} // namespace game::guild
