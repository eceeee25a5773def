/*
 * Binds the fields of both row types to their column titles, and finds a day item's reward by
 * template.
 */
#include "economy/sign_in/Tables.h"

#include "tables/binding/Columns.h"

namespace game::sign_in {

void SignIn_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(month, "month");
    c.FieldTitle(stencil, "stencil");
    c.FieldTitle(amount_to_day, "amount_to_day");
    c.FieldTitle(amount_to_reward, "amount_to_reward");
}

void SignInStencil_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(day, "day");
    c.FieldTitle(if_double, "if_double");
    // The list is as long as the table has reward columns, so another template needs a column but
    // no code.
    c.ArrayTitles(temp_rewards, "reward_{0}", c.CountColumns("reward_"));
}

int SignInStencil_ITEM::GetTemplateReward(int templateID) const {
    return temp_rewards.HasIndex(templateID) ? temp_rewards[templateID] : -1;
}

} // namespace game::sign_in
