#pragma once

namespace game::oracle {

class IOraclePublicLogic {
public:
    virtual ~IOraclePublicLogic() = default;

    /// Whether that star reward has been claimed.
    virtual bool IsGetStartReward(int starRewardId) const = 0;
    /// Enters the board mode; as a tutorial with `isGuide`.
    virtual void EnterOraclePublic(bool isGuide) = 0;
};

} // namespace game::oracle
