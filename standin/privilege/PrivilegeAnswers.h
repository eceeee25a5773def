#pragma once

#include "records/privilege/PrivilegeData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The player's privileges. A privilege given as a reward starts now, or lengthens the one that runs; a grant weighs
/// first that the table has it and that its end stays in the int of its record.
class PrivilegeAnswers final : public Answers {
public:
    explicit PrivilegeAnswers(GameServer& server);

    /// The whole second of the game's clock.
    static int Now();
    void Give(int privilegeId);
    /// What the running privileges add to a figure of that kind, as the client works out the bonus that it shows.
    float Addition(privilege::PrivilegeEnum kind, float figure) const;

    const Ref<privilege::PrivilegePublicDatas> db;
};

} // namespace game::standin
