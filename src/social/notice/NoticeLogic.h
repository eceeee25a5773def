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
    const List<Ref<NoticeInfo>>& GetNotice() const override { return noticeList; }
    /// Null when there is none.
    Ref<NoticeInfo> GetNoticeByGuid(Guid guid) const;

    void CheckNoticePop() override;
    bool isSkipped() const override;
    void OnClickCheck(bool isSkip) override;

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
