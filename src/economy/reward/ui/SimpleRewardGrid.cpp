/*
 * Fills an icon picture and a count label directly, either from an icon set with a count or from a
 * bare icon id, which leaves the count label as it was.
 */
#include "economy/reward/ui/SimpleRewardGrid.h"

#include "ui/pictures/IconPath.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::reward {

void SimpleRewardGrid::Describe(Class<SimpleRewardGrid>& c) {
    c.Base<RewardGridBase>();
}

void SimpleRewardGrid::SetData(const std::string& iconImg, const std::string& iconset, int count) {
    SetPicture(icon, IconPath(iconset, iconImg));
    SetText(countTxt, count);
}

void SimpleRewardGrid::SetIcon(const std::string& iconId) {
    UIResourceMgr::singleton()->LoadIconImg(icon, iconId);
}

} // namespace game::reward
