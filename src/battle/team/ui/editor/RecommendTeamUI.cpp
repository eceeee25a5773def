/*
 * Registers the layout fields of the recommended-team window and its list entry, and lets an entry
 * take its data from a loosely typed value.
 */
#include "battle/team/ui/editor/RecommendTeamUI.h"

#include "engine/canvas/text/Label.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::team {

void RecommendTeamItemUI::Describe(Class<RecommendTeamItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RecommendTeamItemUI::NotHaveSign>();
    c.Field<&RecommendTeamItemUI::HaveSign>();
    c.Field<&RecommendTeamItemUI::heroRoot>();
    c.Field<&RecommendTeamItemUI::TxtSignObj>();
    c.Field<&RecommendTeamItemUI::TxtSign>();
}

void RecommendTeamItemUI::SetData(const Value& data, int) {
    // Testing the type before Get means an entry that is filled again drops its old data when the
    // new value has another type.
    uiData = data.Is<Ref<RecommendTeamItemData>>() ? data.Get<Ref<RecommendTeamItemData>>() : nullptr;
}

void RecommendTeamUI::Describe(Class<RecommendTeamUI>& c) {
    c.Base<View>();
    c.Field<&RecommendTeamUI::TeamItem>();
}

} // namespace game::team
