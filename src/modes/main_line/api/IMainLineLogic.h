#pragma once

namespace game::main_line {

class IMainLineLogic {
public:
    virtual ~IMainLineLogic() = default;

    virtual void StartMainLineFight() = 0;
    /// Opens the editor of the main line's team.
    virtual void EditMainLineTeam() = 0;
};

} // namespace game::main_line
