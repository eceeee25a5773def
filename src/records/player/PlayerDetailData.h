/*
 * Defines two plain records: a detailed view that adds figures to a PlayerInfo, and the answer to
 * a model change.
 */
#pragma once

#include "base/DateTime.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/login/DevicesData.h"
#include "records/player/Enums.h"
#include "records/player/PlayerInfo.h"

#include <cstdint>

namespace game {

/// A player in detail: progress, spending, device and locks.
class PlayerDetailData : public Object {
public:
    static void Describe(Class<PlayerDetailData>& c);

    Ref<PlayerInfo> playerInfo;
    int arenaRank = 0;
    int heroCount = 0;
    int achivementPoint = 0;
    float tokenCollect = 0;
    bool isOnline = false;
    // A 64-bit amount: 3,000,000,000 fits here but not in a 32-bit int.
    int64_t Gold = 0;
    int64_t SystemYB = 0;
    int MainLineStage = 0;
    int64_t ReCharge = 0;
    int64_t RechargeYB = 0;
    NullableString ip;
    Ref<DevicesData> device;
    DateTime accountLock;
    DateTime chatLock;
};

/// The reply to changing the player's model.
class ModelChangeResult : public Object {
public:
    static void Describe(Class<ModelChangeResult>& c);

    // Starts as Successful, so a reply reads as a success unless a refusal is set.
    ModelCheckError error = ModelCheckError::Successful;
    int resID = 0;
};

} // namespace game
