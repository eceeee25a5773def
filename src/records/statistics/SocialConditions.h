#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::statistics {

/// Friends.
class FriendNumActionData : public ConditionActionData {
public:
    static void Describe(Class<FriendNumActionData>& c);
};

/// Friendship points given.
class GiveFriendshipPointNumActionData : public ConditionActionData {
public:
    static void Describe(Class<GiveFriendshipPointNumActionData>& c);
};

/// Chat messages sent.
class SendChatTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<SendChatTimesActionData>& c);
};

/// Messages sent to the world channel.
class SendWorldChatActionData : public ConditionActionData {
public:
    static void Describe(Class<SendWorldChatActionData>& c);
};

/// Messages sent to the guild channel.
class SendUnionChatActionData : public ConditionActionData {
public:
    static void Describe(Class<SendUnionChatActionData>& c);
};

/// Times that the player shared something.
class ShareActionData : public ConditionActionData {
public:
    static void Describe(Class<ShareActionData>& c);
};

/// Whether the player has joined a guild.
class JoinUnionActionData : public ConditionActionData {
public:
    static void Describe(Class<JoinUnionActionData>& c);
};

/// Contributions to the guild.
class NumberOfUnionDonationsData : public ConditionActionData {
public:
    static void Describe(Class<NumberOfUnionDonationsData>& c);
};

/// Gifts given to heroes.
class GiveGiftTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<GiveGiftTimesActionData>& c);
};

/// Finger games played.
class FingerGuessingCompleteTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<FingerGuessingCompleteTimesActionData>& c);
};

/// Finger games won.
class FingerGuessingWinTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<FingerGuessingWinTimesActionData>& c);
};

/// Events of one kind played with heroes in the city.
class CityWalkInterActionData : public ConditionActionData {
public:
    static void Describe(Class<CityWalkInterActionData>& c);

    int interType = 0;
};

/// Times that the player listened to one story of a hero.
class CityWalkHeroQingTingActionData : public ConditionActionData {
public:
    static void Describe(Class<CityWalkHeroQingTingActionData>& c);

    int eventId = 0;
};

} // namespace game::statistics
