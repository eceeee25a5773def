#pragma once

namespace game::rift {

/// The rift's own message ids; the others are used as plain numbers where they are shown.
struct ShiKongLieXiEnum {
    enum ShiKongLieXiVerifyMessageId {
        NoneMsg = 400,
        ChallengeFighting = 401,
        ChallengeFightError = 402,
        ChallengeNoChallengeTimes = 403,
        ChallengeNoTeam = 404,
        ChallengeFailed = 405,
        ChallengeSuccess = 406,
        ChallengeChange = 407,
        ChallengeNoRoom = 408,
        UnopenedActivity = 409,
        EndingActivity = 410,
        ChallengeConfirmMsg = 421,
        UseTimeCard = 422,
        TimeCardNotEnough = 423,
        UseTimeCardSuccess = 424,
        UseTimeCardFailed = 425,
        FastChallengeConfirmMsg = 426,
        EnterRoomFailed = 427,
        EnterGroupFailed = 428,
    };
};

} // namespace game::rift
