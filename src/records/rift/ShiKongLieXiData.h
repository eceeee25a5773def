#pragma once

#include "base/DateTime.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/rift/Rewards.h"

namespace game::rift {

/// A call for help that was sent. None of it travels.
class InviteData : public Object {
public:
    static void Describe(Class<InviteData>& c);

    ObjectNetGuid ply;
    int inviteTime = 0;
};

/// Who helps the player, and who was asked to.
class HelpData : public Object {
public:
    static void Describe(Class<HelpData>& c);

    ObjectNetGuid helpMePly;
    int helpCount = 0;
    List<Ref<InviteData>> invitePlyList;
};

/// The player's saved rift state.
class ShiKongLieXiData : public PlayerLogicDataBase {
public:
    static void Describe(Class<ShiKongLieXiData>& c);

    int ShiKongLieXiCenterServer_ID = 0;
    int lastUpdateServerTime = 0;
    Ref<HelpData> helpData = New<HelpData>();
    int alreadyUseTime = 0;
    Ref<ShiKongLieXiRewardItem> rewardItem = New<ShiKongLieXiRewardItem>();
    bool IsFirstEnterShiKongLieXi = true;
    bool IsFirstEnterRoom = true;
    bool IsFirstChallenge = true;
    int toDayPrivilegeTime = 0;
    int privilegeStartTime = 0;
    DateTime clearDataTime;
};

} // namespace game::rift
