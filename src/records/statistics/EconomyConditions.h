#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::statistics {

/// Logins.
class PlayerLoginActionData : public ConditionActionData {
public:
    static void Describe(Class<PlayerLoginActionData>& c);
};

/// Whether a system is open.
class SystemOpenActionData : public ConditionActionData {
public:
    static void Describe(Class<SystemOpenActionData>& c);

    int systemOpenID = 0;
};

/// Daily missions finished.
class CompleteDailyActiveMissionNumActionData : public ConditionActionData {
public:
    static void Describe(Class<CompleteDailyActiveMissionNumActionData>& c);
};

/// The amount gained of a currency.
class GetMoneyNumActionData : public ConditionActionData {
public:
    static void Describe(Class<GetMoneyNumActionData>& c);

    int id = 0;
};

/// The amount spent of a currency.
class ConsumeMoneyNumActionData : public ConditionActionData {
public:
    static void Describe(Class<ConsumeMoneyNumActionData>& c);

    int id = 0;
};

/// The number gained of an item.
class GetItemNumActionData : public ConditionActionData {
public:
    static void Describe(Class<GetItemNumActionData>& c);

    int itemtype = 0;
    int itemid = 0;
};

/// The number used up of an item.
class ConsumeItemNumActionData : public ConditionActionData {
public:
    static void Describe(Class<ConsumeItemNumActionData>& c);

    int itemtype = 0;
    int itemid = 0;
};

/// Real money paid.
class RealMoneyNumActionData : public ConditionActionData {
public:
    static void Describe(Class<RealMoneyNumActionData>& c);
};

/// Purchases at one shop.
class NumberOfPurchasesAtShopData : public ConditionActionData {
public:
    static void Describe(Class<NumberOfPurchasesAtShopData>& c);

    int id = 0;
};

/// Whether the player has a privilege.
class HasPrivilegeActionData : public ConditionActionData {
public:
    static void Describe(Class<HasPrivilegeActionData>& c);

    int privilegeId = 0;
};

} // namespace game::statistics
