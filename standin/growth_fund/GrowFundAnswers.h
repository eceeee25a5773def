#pragma once

#include "records/growth_fund/GrowFundPublicDatas.h"
#include "records/shop/ShopData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The growth fund: its package in shop 101, and each step granted once to a buyer of its level, shown by the page
/// itself.
class GrowFundAnswers final : public Answers {
public:
    explicit GrowFundAnswers(GameServer& server);

    const Ref<growth_fund::GrowFundPublicDatas> db;
    const Ref<shop::ShopItem> package;

private:
    /// The shop that sells the package.
    int FundShop() const;
    bool Fetch(int id);
};

} // namespace game::standin
