#pragma once

#include <string>

namespace game::battle {

/// The texts of a skill, with its values filled in. Main thread only, since they may load the skill.
class ISkillMsg {
public:
    virtual ~ISkillMsg() = default;

    virtual int I_id() const = 0;
    virtual std::string I_name() const = 0;
    /// The description with the skill's base values.
    virtual std::string I_tip() = 0;
    virtual std::string GetLevelTip(int level) = 0;
    /// With the values of all levels, as "10/20/30", and that of `level` in the colour unless that is empty.
    virtual std::string GetAllLevelTip(int level, const std::string& color) = 0;
};

} // namespace game::battle
