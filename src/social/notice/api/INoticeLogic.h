#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "shell/login/api/NoticeWindowData.h"

namespace game::notice {

constexpr Guid NoticeLogicId{"C50FEFDB-15B1-44B2-9B81-21AA1434548D"};

/// The notices that the game server pushed; the in-game notice window reaches them as GetPlayerLogic<INoticeLogic>().
class INoticeLogic {
public:
    /// A tab has been selected. Both notice windows hear it, also before there is a player.
    static Event<Guid>& onNoticeChangeEvent();
    static void RefreshNotice(Guid guid) { onNoticeChangeEvent().Raise(guid); }
    /// The notices give way to the tutorial.
    static bool IsGuideShowing();

    virtual ~INoticeLogic() = default;

    /// Pops the notices up, unless that has happened since the login, the player skips them or a guide is running.
    virtual void CheckNoticePop() = 0;
    /// By rising `orderId`.
    virtual const List<Ref<NoticeInfo>>& GetNotice() const = 0;
    /// Whether the player had switched the pop-up off at the time of the login.
    virtual bool isSkipped() const = 0;
    /// Takes effect at the next login.
    virtual void OnClickCheck(bool isSkip) = 0;
};

} // namespace game::notice
