#pragma once

#include "standin/server/Answers.h"

namespace game::standin {

/// Opens gift codes to the player. "WELCOME" gives a reward, "USED" has been used, "OLD" is past its date; any other
/// code is unknown.
class CdKeyAnswers final : public Answers {
public:
    explicit CdKeyAnswers(GameServer& server);

    void PushOnSelection() override;

    bool isOpen = true;
};

} // namespace game::standin
