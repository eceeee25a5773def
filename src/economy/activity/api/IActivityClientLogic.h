#pragma once

namespace game::activity {

class IActivityClientLogic {
public:
    virtual ~IActivityClientLogic() = default;

    /// Opens the activity window on its overview.
    virtual void OpenActivity() = 0;
};

} // namespace game::activity
