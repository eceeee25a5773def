#pragma once

// "SignIn": one row a month, with its reward template and its monthly reward. "SignInStencil": one row a day item,
// with a reward for each template, from the columns "reward_1", "reward_2" and so on.

#include "tables/SingletonTable.h"

namespace game::sign_in {

struct SignIn_ITEM : TableItem {
    int t_id() const override { return month; }
    void CollectCustomFields(Columns& c) override;

    int month = 0;
    /// The index into each day item's rewards.
    int stencil = 0;
    /// The signed days that the monthly reward needs.
    int amount_to_day = 0;
    int amount_to_reward = 0;
};

struct SignInStencil_ITEM : TableItem {
    int t_id() const override { return day; }
    void CollectCustomFields(Columns& c) override;

    /// -1 outside the templates.
    int GetTemplateReward(int templateID) const;

    int day = 0;
    int if_double = 0; // the server's
    List<int> temp_rewards;
};

struct SignIn_Table : SingletonTable<SignIn_Table, SignIn_ITEM> {};
struct SignInStencil_Table : SingletonTable<SignInStencil_Table, SignInStencil_ITEM> {};

} // namespace game::sign_in
