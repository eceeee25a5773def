#pragma once

#include <string>

namespace game::dungeon {

constexpr const char* DiXiaChengMainName = "DiXiaChengMain";

class IDiXiaChengPublicLogic {
public:
    virtual ~IDiXiaChengPublicLogic() = default;

    /// Whether every achievement of the stage is complete.
    virtual bool IsPerfectPassStage(int resID) const = 0;
};

class IDiXiaChengLogic : public IDiXiaChengPublicLogic {
public:
    /// The map place at which the dungeon's map puts the player's marker when it opens.
    virtual void SetBeginTarget(const std::string& placeName) = 0;
};

} // namespace game::dungeon
