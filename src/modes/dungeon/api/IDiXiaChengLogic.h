#pragma once

namespace game::dungeon {

class IDiXiaChengPublicLogic {
public:
    virtual ~IDiXiaChengPublicLogic() = default;

    /// Whether every achievement of the stage is complete.
    virtual bool IsPerfectPassStage(int resID) const = 0;
};

} // namespace game::dungeon
