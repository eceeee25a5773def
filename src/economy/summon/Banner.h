#pragma once

#include "economy/summon/Tables.h"
#include "economy/summon/api/SummonRules.h"
#include "records/summon/GetCardData.h"
#include "records/summon/GetCardTenActivity.h"

namespace game::summon {

/// What the client derives from one banner's record and its rows. The record crosses the wire as it is; its row and
/// its ten-draw activity are kept here beside it.
class Banner : public Object {
public:
    explicit Banner(Ref<GetCardDataItem> data) : data(std::move(data)) {}

    const Ref<GetCardDataItem>& record() const { return data; }

    /// The `getCard` row; null while the table lacks it, and asked again next time.
    Ref<getCard_ITEM> tmp() const;
    /// Normal without a row.
    GetType getCardType() const;

    const Ref<GetCardTenActivity>& activity() const { return tenActivity; }
    void activity(Ref<GetCardTenActivity> value) { tenActivity = std::move(value); }

    /// The price factor of the next draw; below 0 for no discount.
    float GetActivityCostScale() const;
    /// What a draw of a ten-draw banner asks, its next round's factor with it; nothing without a row.
    TenPrices Prices() const;
    /// The cards already opened.
    int GetRewardNum() const;
    /// The first card at that position, or null.
    Ref<ChipData> GetChipData(int pos) const;
    /// The heroes that an unopened position of a Normal banner may hold.
    List<int> GetPosRandomHeroID(int pos) const;
    /// Every hero the banner can give, rate-up ones first; fills `upHeroIDs` with their factors.
    List<int> GetAllSortHeroIDs(Dict<int, int>& upHeroIDs) const;
    /// How much the pity raises the top-rarity chance, as a fraction.
    float GetOrangeScaleUp() const;

private:
    Ref<GetCardDataItem> data;
    mutable Ref<getCard_ITEM> cached;
    Ref<GetCardTenActivity> tenActivity;
};

} // namespace game::summon
