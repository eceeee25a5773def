#include "records/friends/Remote.h"
#include "social/friends/FriendLogic.h"
#include "social/friends/Values.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::friends {
namespace {

constexpr int PointSentTip = 2615;
constexpr int PointsCollectedTip = 2616;
constexpr int SendLimitTip = 2629;
constexpr int AlreadySentTip = 2630;
constexpr int CollectLimitTip = 2631;
constexpr int NothingReceivedTip = 2632;
constexpr int AlreadyCollectedTip = 2633;

} // namespace

Task<bool> FriendLogic::SendFriendDegreeAsync(Guid guid) {
    if (sendDegreeCount >= Values::Get().sendDegreeAmountUpper) {
        ShowTip(SendLimitTip);
        co_return false;
    }
    if (IsSendDegree(guid)) {
        ShowTip(AlreadySentTip);
        co_return false;
    }
    if (!co_await SendR(IFriendServer::SendFriendDegree, guid))
        co_return false;
    sendDegreeList.Set(guid, true);
    ++sendDegreeCount;
    ShowTip(PointSentTip);
    co_return true;
}

Task<std::optional<List<Guid>>> FriendLogic::SendAllFriendDegreesAsync() {
    if (sendDegreeCount >= Values::Get().sendDegreeAmountUpper) {
        ShowTip(SendLimitTip);
        co_return std::nullopt;
    }
    const List<Guid> sent = co_await SendR(IFriendServer::SendAllFriendDegrees);
    for (const Guid guid : sent) {
        sendDegreeList.Set(guid, true);
        ++sendDegreeCount;
    }
    if (!sent.IsEmpty())
        ShowTip(PointSentTip);
    co_return sent;
}

Task<bool> FriendLogic::FatchFriendDegreeAsync(Guid guid) {
    if (fatchDegreeCount >= Values::Get().fatchDegreeAmountUpper) {
        ShowTip(CollectLimitTip);
        co_return false;
    }
    if (!IsReceiveDegree(guid)) {
        ShowTip(NothingReceivedTip);
        co_return false;
    }
    if (IsFatchDegree(guid)) {
        ShowTip(AlreadyCollectedTip);
        co_return false;
    }
    if (!co_await SendR(IFriendServer::FatchFriendDefree, guid))
        co_return false;
    fatchDegreeList.Set(guid, true);
    receiveDegreeList.Remove(guid);
    ++fatchDegreeCount;
    ShowTip(PointsCollectedTip, 1);
    co_return true;
}

Task<std::optional<List<Guid>>> FriendLogic::FatchAllFriendDegreesAsync() {
    if (fatchDegreeCount >= Values::Get().fatchDegreeAmountUpper) {
        ShowTip(CollectLimitTip);
        co_return std::nullopt;
    }
    const List<Guid> collected = co_await SendR(IFriendServer::FatchAllFriendDegrees);
    // The received marks stay, so that a daily reset makes these friends collectable again.
    for (const Guid guid : collected) {
        fatchDegreeList.Set(guid, true);
        ++fatchDegreeCount;
    }
    if (!collected.IsEmpty())
        ShowTip(PointsCollectedTip, collected.Count());
    co_return collected;
}

} // namespace game::friends
