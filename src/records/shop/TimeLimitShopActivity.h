#pragma once

#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"

namespace game::shop {

/// An activity that opens a shop.
class TimeLimitShopActivity : public activity::BaseActivity {
public:
    static void Describe(Class<TimeLimitShopActivity>& c);

    /// Also copies the shop group when the source opens a shop too.
    void Clone(const activity::BaseActivity& source) override;

    int shopGroupID = 0;
};

/// The stored form of TimeLimitShopActivity.
class DBTimeLimitShop : public activity::DBActivity {
public:
    static void Describe(Class<DBTimeLimitShop>& c);

    int shopGroupID = 0;
};

} // namespace game::shop
