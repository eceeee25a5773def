/*
 * Declares, as compile-time constants, the calls that make up a run on the oracle board. Each
 * Method ties a C++ signature to its interface's info, a number and a name, and Methods gathers
 * them into one type list. Many calls name a tile through GridPosData, and several answer with
 * tiles keyed by index. The numbers have gaps (1, 3, 4, 6), so a call's number can't be worked out
 * from its place in the list.
 */
#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/oracle/GridData.h"
#include "records/oracle/Results.h"
#include "records/remote/Method.h"

namespace game::oracle {

// `info` stands first because the methods' initializers read it, and a static member's initializer
// sees just the members declared before it. A new method must also be added to Methods, which
// doesn't pick it up by itself.
struct IOracleServer {
    static constexpr RemoteInterface info{"Game.Oracle.NetInterfaces.IOracleServer",
                                          "8EA3B739-7DED-4D9F-B5C6-666BF66BECF2",
                                          remote::LimitedTo(SystemOpenTypeID::Oracle)};

    static constexpr Method<Ref<OracleFightDataResult>(int id)> EnterOracle{info, 1, "EnterOracle"};
    /// Resolves a tile.
    static constexpr Method<Task<Ref<ChallengeResult>>(Ref<GridPosData> data)> ChallengeGrid{info, 3, "ChallengeGrid"};
    static constexpr Method<double(Guid heroGuid)> ReplyHP{info, 4, "ReplyHP"};
    // The reply has two flags, isSucceed and isEffect, that both start false, so a caller has to
    // read them separately.
    static constexpr Method<Task<Ref<UseItemSkillResult>>(Ref<UseItemData> itemData)> UseItem{info, 6, "UseItem"};
    static constexpr Method<Task<Ref<ChallengeResult>>(Ref<GridPosData> posData)> MysticalChallenge{
        info, 7, "MysticalChallenge"};
    static constexpr Method<Ref<GiveItemResult>(Ref<GridPosData> posData)> MysticalGiveItem{info, 8,
                                                                                            "MysticalGiveItem"};
    /// Gives the changed tiles by index.
    static constexpr Method<Dict<int, Ref<OracleMapGrid>>(Ref<GridPosData> posData)> MysticalLeave{info, 9,
                                                                                                   "MysticalLeave"};
    static constexpr Method<Ref<MysticalCurseLeaveResult>(Ref<GridPosData> posData)> MysticalCurseLeave{
        info, 11, "MysticalCurseLeave"};
    /// Asks for a divination.
    static constexpr Method<Ref<DivResult>(Ref<GridPosData> posData)> MysticalDiv{info, 12, "MysticalDiv"};
    // TransactionResult has the same three fields as GiveItemResult but is a separate type, so one
    // can't be passed for the other.
    static constexpr Method<Ref<TransactionResult>(Ref<GridPosData> posData)> MysticalTransaction{
        info, 13, "MysticalTransaction"};
    // Both arguments are int, so swapping them still compiles: (3, 1) asks for star reward 1 of
    // oracle 3.
    static constexpr Method<Task<bool>(int oracleId, int starRewarId)> FetchStarReward{info, 15, "FetchStarReward"};
    static constexpr Method<void()> GiveUp{info, 16, "GiveUp"};
    /// Gives weapon `id` to a hero in place of `oldId` (none when below 1). The result is the next offer.
    static constexpr Method<List<int>(Guid heroid, int id, int oldId)> ChallengeBossChooseWeapon{
        info, 17, "ChallengeBossChooseWeapon"};
    /// Moves to a tile, before it is resolved.
    static constexpr Method<Task<Ref<SetGridPosResult>>(Ref<GridPosData> data)> SetGridPos{info, 18, "SetGridPos"};
    /// `oldId` is the weapon replaced, or -1.
    static constexpr Method<void(Guid heroid, int id, int oldId)> BuyWeapon{info, 19, "BuyWeapon"};
    /// The goods of the merchant on a tile.
    static constexpr Method<Task<List<int>>(Ref<GridPosData> posData)> ShopRandomItem{info, 21, "ShopRandomItem"};
    static constexpr Method<Task<Dict<int, int>>(Ref<GridPosData> posData, int id)> ShopBuyItem{info, 22,
                                                                                                "ShopBuyItem"};
    /// The result is the next offer, if there is one.
    static constexpr Method<List<int>()> GiveUpChooseWeapon{info, 23, "GiveUpChooseWeapon"};
    static constexpr Method<Task<bool>()> SetGuideTeam{info, 24, "SetGuideTeam"};

    using Methods = MethodList<EnterOracle, ChallengeGrid, ReplyHP, UseItem, MysticalChallenge, MysticalGiveItem,
                               MysticalLeave, MysticalCurseLeave, MysticalDiv, MysticalTransaction, FetchStarReward,
                               GiveUp, ChallengeBossChooseWeapon, SetGridPos, BuyWeapon, ShopRandomItem, ShopBuyItem,
                               GiveUpChooseWeapon, SetGuideTeam>;
};

// Has an identity but no calls, and so no Methods list.
struct IOracleClient {
    static constexpr RemoteInterface info{"Game.Oracle.NetInterfaces.IOracleClient",
                                          "6633D481-EF4D-4B89-B08F-ABE760C50304"};
};

} // namespace game::oracle
