/*
 * Describes reward boxes in two forms: numbered fields for the proto form and titled columns for
 * the sheet. The built reward set has a numbered field but no column, so rows read from the sheet
 * get theirs from their slots later.
 */
#include "tables/rows/rewards/reward_ITEM.h"

#include "base/Class.h"
#include "tables/binding/Columns.h"

namespace game {

void RewardTemplate::Describe(Class<RewardTemplate>& c) {
    c.Field<&RewardTemplate::type>(1);
    c.Field<&RewardTemplate::id>(2);
    c.Field<&RewardTemplate::count>(3);
    c.Field<&RewardTemplate::quality>(4);
    c.Field<&RewardTemplate::effect>(5);
}

void reward_ITEM::Describe(Class<reward_ITEM>& c) {
    c.Base<TableItem>();
    // The subtype number must be unique among the rows derived from TableItem; droptemple_ITEM
    // uses 105.
    c.Subtype<TableItem>(106);
    c.Field<&reward_ITEM::id>(1);
    c.Field<&reward_ITEM::showtype>(2);
    c.Field<&reward_ITEM::iconset>(3);
    c.Field<&reward_ITEM::iconimg>(4);
    c.Field<&reward_ITEM::iconimgRecived>(5);
    c.Field<&reward_ITEM::frameset>(6);
    c.Field<&reward_ITEM::frameimg>(7);
    c.Field<&reward_ITEM::rewardTemplates>(8);
    c.Field<&reward_ITEM::system>(9);
    c.Field<&reward_ITEM::rewards>(10);
}

void reward_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(iconimgRecived, "iconimgRecived");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(showtype, "showtype");
    c.FieldTitle(system, "system");
    // For n = 2 this reads the type from r2, and the id, count, quality and effect from r2_p1 to
    // r2_p4.
    const auto bindSlot = [&](RewardTemplate& slot, int n) {
        c.FieldTitle(slot.type, {"r{0}", n});
        c.FieldTitle(slot.id, {"r{0}_p1", n});
        c.FieldTitle(slot.count, {"r{0}_p2", n});
        c.FieldTitle(slot.quality, {"r{0}_p3", n});
        c.FieldTitle(slot.effect, {"r{0}_p4", n});
    };
    // The number of slots follows the sheet's columns. The condition judges a slot after it is
    // filled: type -1 is left out, while type 0 is a real type and stays.
    c.ClassTitles(rewardTemplates, c.CountColumns("r", "p1"), bindSlot).SetAddCondition([](const auto& slot) {
        return slot->type >= 0;
    });
}

} // namespace game
