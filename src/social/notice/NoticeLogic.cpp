/*
 * Keeps the notices that the server pushes and opens their window over the hub. A push replaces
 * the list, and each time the main scene comes to the top CheckNoticePop decides whether to open
 * the window with it. The tab event lives in an engine service instead of the logic, so that
 * windows and tabs reach it without a logic instance.
 */
#include "social/notice/NoticeLogic.h"

#include "economy/profile/api/IPlayerUserLogic.h"
#include "engine/scene/Engine.h"
#include "records/notice/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/notice/api/Windows.h"
#include "ui/windows/UIMgr.h"

namespace game::notice {
namespace {

/// Among the windows that pop up over the hub, one at a time.
constexpr int PopUpOrder = 3;

struct TabSelection final : Object {
    Event<Guid> onChange;
};

} // namespace

Event<Guid>& INoticeLogic::onNoticeChangeEvent() {
    return Engine::Service<TabSelection>().onChange;
}

// Without a guide manager no guide counts as running.
bool INoticeLogic::IsGuideShowing() {
    const auto guides = guide::GuideManager::singion();
    return guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing;
}

void NoticeLogic::BindPushes(PushTable& pushes) {
    pushes.On<&NoticeLogic::GetNoticeList>(INoticeClient::GetNoticeList);
}

void NoticeLogic::Load() {
    UIMgr::singleton()->AddViewTopEvent<&NoticeLogic::BecomeTop>(UIMgr::MainSceneName, this);
}

void NoticeLogic::OnStart() {
    playuserLogic = GetPlayerLogic<profile::IPlayerUserLogic>();
}

void NoticeLogic::GetNoticeList(const List<Ref<NoticeInfo>>& list_notice) {
    noticeList = list_notice;
    // Nulls must go before the sort, whose comparison dereferences both entries.
    noticeList.RemoveAll([](const Ref<NoticeInfo>& notice) { return !notice; });
    noticeList.Sort([](const Ref<NoticeInfo>& a, const Ref<NoticeInfo>& b) { return a->orderId < b->orderId; });
}

Ref<NoticeInfo> NoticeLogic::GetNoticeByGuid(Guid guid) const {
    return noticeList.Find([&](const Ref<NoticeInfo>& notice) { return notice->guid == guid; });
}

void NoticeLogic::CheckNoticePop() {
    // Returning here leaves loginPoped unset, so a check that comes before the push, or during a
    // guide, is simply repeated the next time the hub is on top.
    if (loginPoped || IsGuideShowing() || noticeList.IsEmpty() || isSkipped())
        return;
    const auto data = New<NoticeWindowData>();
    data->list = noticeList;
    // Another pop-up may win this turn. This one then asks again when the hub is next on top.
    UIMgr::singleton()->OpenAsyncParallel(GameNoticeUIName, data, PopUpOrder,
                                          Bind(this, [this](const Ref<View>&) { loginPoped = true; }));
}

// While the profile logic is not there, the notices count as not skipped.
bool NoticeLogic::isSkipped() const {
    return playuserLogic && playuserLogic->SkipGameNotice();
}

void NoticeLogic::OnClickCheck(bool isSkip) {
    playuserLogic->SetSkipGameNotice(isSkip);
}

} // namespace game::notice
