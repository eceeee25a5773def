#pragma once

#include "base/Guid.h"
#include "shell/login/api/NoticeWindowData.h"

namespace game::notice {

constexpr Guid NoticeLogicId{"C50FEFDB-15B1-44B2-9B81-21AA1434548D"};

class INoticeLogic {
public:
    virtual ~INoticeLogic() = default;

    /// Pops the notices up, unless that has happened since the login, the player skips them or a guide is running.
    virtual void CheckNoticePop() = 0;
};

} // namespace game::notice
