#pragma once

#include "records/common/ObjectNetGuid.h"
#include "social/friends/ui/FriendItemListUIBase.h"

namespace game {
class AButton;
}

namespace game::friends {

/// The player's friends, online ones first and then by the latest departure, with the friendship points for all.
class MyFriendViewUI final : public FriendItemListUIBase {
public:
    static void Describe(Class<MyFriendViewUI>& c);

    void OnShow() override;
    void OnClose() override;
    void RefreshPage() override;
    void SetAmount(int amount, int maxAmount);
    Task<> RefreshFriendListAsync();
    void RefreshNoFriendAndDegreeStatus();
    Task<> SendAllFriendDegreesAsync();
    Task<> FatchAllFriendDegreesAsync();

private:
    /// Appended after the rows there are, unsorted.
    Task<> OnAddToFriendListAsync(ObjectNetGuid plyNetID);
    void onRemoveFriendFromList(Guid guid);

    Ref<Label> friendAmount;
    Ref<AButton> allFatchBtn;
    Ref<AButton> allSendBtn;
    Ref<Node> noFriendText;
};

/// The players who asked to become friends.
class RequestListViewUI final : public FriendItemListUIBase {
public:
    static void Describe(Class<RequestListViewUI>& c);

    void OnShow() override;
    void OnClose() override;
    void RefreshPage() override;
    void SetAmount(int amount, int maxAmount);
    Task<> RefreshRequestListAsync();
    void RefreshButtonAndNoRequest();
    /// Takes every answered row away, tips the first answer only, and loads the requests that remain.
    Task<> AgreeAllRequestsAsync();
    Task<> ClearAllRequestsAsync();

private:
    Task<> OnAddToRequestListAsync(ObjectNetGuid plyNetID);

    Ref<Label> requestAmount;
    Ref<AButton> clearAllBtn;
    Ref<AButton> AgreeAllBtn;
    Ref<Node> noRequestText;
};

/// The players whom the player has blocked.
class BlackListViewUI final : public FriendItemListUIBase {
public:
    static void Describe(Class<BlackListViewUI>& c);

    void OnShow() override;
    void OnClose() override;
    void SetAmount(int amount, int maxAmount);
    void Refresh() { RefreshBlackListAsync(); }
    Task<> RefreshBlackListAsync();

private:
    void OnRemovePlayerFromBlackListView(ObjectNetGuid plyNetGuid);
    void OnAddToFriendListView(ObjectNetGuid plyNetID);

    Ref<Label> blackListAmount;
};

/// The players of the player's last teams; a row follows the player's relation as it changes.
class LastTeamViewUI final : public FriendItemListUIBase {
public:
    static void Describe(Class<LastTeamViewUI>& c);

    void OnShow() override;
    void OnClose() override;
    void SetAmount(int amount, int maxAmount);
    void Refresh() { RefreshLastTeamAsync(); }
    Task<> RefreshLastTeamAsync();

private:
    void OnPlayerChangeStateNetID(ObjectNetGuid plyNetID) { OnPlayerChangeStateGuid(plyNetID.guid); }
    void OnPlayerChangeStateGuid(Guid guid);

    Ref<Label> lastTeamAmount;
};

} // namespace game::friends
