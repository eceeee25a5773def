#pragma once

#include "shell/player/PlayerLogicPublic.h"
#include "social/notice/api/INoticeLogic.h"

namespace game::profile {
class IPlayerUserLogic;
}

namespace game::notice {

/// The operators' announcements, as the server pushes them: it alone decides which ones a player gets.
class NoticeLogic final : public PlayerLogicPublicSingleton<NoticeLogic>, public INoticeLogic {
public:
    /// A tab has been selected. Both notice windows hear it, also before there is a player.
    static Event<Guid>& onNoticeChangeEvent();
    static void RefreshNotice(Guid guid) { onNoticeChangeEvent().Raise(guid); }
    /// The notices give way to the tutorial.
    static bool IsGuideShowing();

    /// By rising `orderId`.
    const List<Ref<NoticeInfo>>& GetNotice() const { return noticeList; }
    /// Null when there is none.
    Ref<NoticeInfo> GetNoticeByGuid(Guid guid) const;

    void CheckNoticePop() override;
    /// Whether the player had switched the pop-up off at the time of the login.
    bool isSkipped() const;
    /// Takes effect at the next login.
    void OnClickCheck(bool isSkip);

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnStart() override;

    void GetNoticeList(const List<Ref<NoticeInfo>>& list_notice);
    void BecomeTop() { CheckNoticePop(); }

    List<Ref<NoticeInfo>> noticeList;
    bool loginPoped = false;
    Weak<profile::IPlayerUserLogic> playuserLogic;
};

} // namespace game::notice
