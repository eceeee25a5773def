#pragma once

namespace game::oracle {

/// The player logic that opens the board mode.
class IOracleEntry {
public:
    virtual ~IOracleEntry() = default;

    virtual void EnterOraclePublic(bool isGuide) = 0;
};

} // namespace game::oracle
