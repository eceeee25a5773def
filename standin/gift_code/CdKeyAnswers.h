#pragma once

#include "base/Set.h"
#include "standin/server/Answers.h"

#include <string>

namespace game::standin {

/// Opens gift codes to the player. "WELCOME" gives a reward, "USED" has been used, "OLD" is past its date; any other
/// code is unknown. A code pays once: redeemed again, it has been used.
class CdKeyAnswers final : public Answers {
public:
    explicit CdKeyAnswers(GameServer& server);

    void PushOnSelection() override;

    bool isOpen = true;
    Set<std::string> redeemed;
};

} // namespace game::standin
