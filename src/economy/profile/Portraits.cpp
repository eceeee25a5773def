/*
 * Binds the columns of the portrait tables to their fields and picks the portrait or frame to show
 * for a player. The quoted titles name the columns, so renaming a field is harmless while changing
 * a title is not.
 */
#include "economy/profile/Portraits.h"

#include "economy/profile/Values.h"
#include "records/player/PlayerInfo.h"
#include "tables/binding/Columns.h"

namespace game::profile {

void Headportrait_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(order, "order");
    c.FieldTitle(usage_time, "usage_time");
    c.FieldTitle(usage_condition, "usage_condition");
    c.FieldTitle(qlty, "qlty");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(model, "model");
    c.FieldTitle(price, "price");
    c.FieldTitle(rmb_price, "RMB_price");
    c.FieldTitle(stack, "stack");
    c.FieldTitle(access_type, "access_type");
    // The title differs from the field: this column decides whether everybody owns the row.
    c.FieldTitle(InitHave, "default_gift");
}

void Headportrait_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(usage_condition_des, "usage_condition_des");
    c.FieldTitle(usepath, "usepath");
    c.FieldTitle(getpath, "getpath");
}

// An id below 1 means that nothing was chosen: HeadFrameID 0 gives InitHeadFrameID, while 7 gives
// 7. It does not check that the worn item is still usable.
int WornHeadShow(const PlayerInfo& player, int type) {
    if (type == HeadType::Portrait)
        return player.HeadImgID < 1 ? Values::Get().InitHeadIconID : player.HeadImgID;
    return player.HeadFrameID < 1 ? Values::Get().InitHeadFrameID : player.HeadFrameID;
}

} // namespace game::profile
