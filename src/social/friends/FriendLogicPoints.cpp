/*
 * Sends daily points to friends and collects the points they sent, for one friend or for the whole
 * list at once. A call first tests the day's amount against its cap in Values, then, for a single
 * friend, the marks in data, and shows a tip when it refuses. What passes goes to the server, and
 * marks and amounts change after its answer, so a failed call leaves data as it was.
 */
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

// Moves one friend from received to collected. The amount is not touched here, so the caller
// counts the point itself, as FatchFriendDegreeAsync does.
void FriendLogic::FatchDegree(Guid guid) {
    data.fatchDegreeList.Set(guid, true);
    data.receiveDegreeList.Remove(guid);
}

Task<bool> FriendLogic::SendFriendDegreeAsync(Guid guid) {
    // Reaching the cap is enough to be refused: with a cap of 30, an amount of 29 passes and
    // becomes 30, and the next call stops here.
    if (data.sendDegreeAmount >= Values::Get().sendDegreeAmountUpper) {
        ShowTip(SendLimitTip);
        co_return false;
    }
    if (IsSendDegree(guid)) {
        ShowTip(AlreadySentTip);
        co_return false;
    }
    if (!co_await SendR(IFriendServer::SendFriendDegree, guid))
        co_return false;
    data.sendDegreeList.Set(guid, true);
    ++data.sendDegreeAmount;
    ShowTip(PointSentTip);
    co_return true;
}

Task<std::optional<List<Guid>>> FriendLogic::SendAllFriendDegreesAsync() {
    if (data.sendDegreeAmount >= Values::Get().sendDegreeAmountUpper) {
        ShowTip(SendLimitTip);
        co_return std::nullopt;
    }
    const std::optional<List<Guid>> sent = co_await SendR(IFriendServer::SendAllFriendDegrees).Reply();
    // No answer gives nullopt, while an answer that names nobody gives an empty list and no tip.
    if (!sent)
        co_return std::nullopt;
    for (const Guid guid : *sent) {
        data.sendDegreeList.Set(guid, true);
        ++data.sendDegreeAmount;
    }
    if (!sent->IsEmpty())
        ShowTip(PointSentTip);
    co_return sent;
}

Task<bool> FriendLogic::FatchFriendDegreeAsync(Guid guid) {
    if (data.fatchDegreeAmount >= Values::Get().fatchDegreeAmountUpper) {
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
    FatchDegree(guid);
    ++data.fatchDegreeAmount;
    ShowTip(PointsCollectedTip, 1);
    co_return true;
}

Task<std::optional<List<Guid>>> FriendLogic::FatchAllFriendDegreesAsync() {
    if (data.fatchDegreeAmount >= Values::Get().fatchDegreeAmountUpper) {
        ShowTip(CollectLimitTip);
        co_return std::nullopt;
    }
    const std::optional<List<Guid>> collected = co_await SendR(IFriendServer::FatchAllFriendDegrees).Reply();
    if (!collected)
        co_return std::nullopt;
    // The received marks stay, so that a daily reset makes these friends collectable again.
    for (const Guid guid : *collected) {
        data.fatchDegreeList.Set(guid, true);
        // The amount grows by one for each entry returned: 27 before and three entries make 30.
        ++data.fatchDegreeAmount;
    }
    if (!collected->IsEmpty())
        ShowTip(PointsCollectedTip, collected->Count());
    co_return collected;
}

} // namespace game::friends
