/*
 * Shows the dates and the picture of one activity and jumps on a tap. Init stores the activity and
 * Refresh draws it, either as a layout instance under bgImage or as a picture loaded into bgImage.
 * The image and bg_kuang are switched off for a layout and on for a picture, so the two forms do
 * not overlap. A tap first replaces the stored activity with the one now found under its guid.
 */
#include "economy/activity/ui/events/JumpMenuPageItemUI.h"

#include "economy/activity/Tables.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/ui/ActivityLinks.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/TextGroup.h"

namespace game::activity {
namespace {

constexpr int DatesText = 110100;
constexpr int EventOver = 4602;
constexpr const char* NoActivity =
    "ActivityStageJumpMenuItemUI open error caused the anctivity is null or the index is invalidate!";

std::string HourAndMinute(DateTime time) {
    // Both parts are padded to two digits, so five past nine reads 09:05.
    return Format("{0:D2}", time.hour()) + ":" + Format("{0:D2}", time.minute());
}

} // namespace

void JumpMenuPageItemUI::Describe(Class<JumpMenuPageItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&JumpMenuPageItemUI::timeTextGroup>();
    c.Field<&JumpMenuPageItemUI::bgImage>();
    c.Field<&JumpMenuPageItemUI::bg_kuang>();
    c.Method<&JumpMenuPageItemUI::OnClickItem>();
}

void JumpMenuPageItemUI::Init(const Ref<BaseActivity>& activity) {
    curActivity = activity;
    Refresh();
}

void JumpMenuPageItemUI::Refresh() {
    if (!curActivity)
        return MyLog::LogWarning(NoActivity);
    ShowTimes();
    if (bgImage)
        ShowPicture();
}

void JumpMenuPageItemUI::ShowTimes() {
    if (!timeTextGroup)
        return;
    const DateTime start = curActivity->startTime, end = curActivity->endTime;
    // The order has to match the placeholders of the text. An event from 3 May 09:00 to 10 May
    // 21:30 passes 5, 3, 09:00, 5, 10, 21:30.
    timeTextGroup->SetString(ClientText(DatesText, start.month(), start.day(), HourAndMinute(start), end.month(),
                                        end.day(), HourAndMinute(end)));
}

void JumpMenuPageItemUI::ShowPicture() {
    const Ref<Activity_Item> row = Activity_Table::GetItemByType(curActivity->type);
    const Ref<WebResource>& picture = curActivity->bgImageUrl;
    // Decided before the row is looked at, so an activity with its own prefab needs no row here.
    if (picture && picture->isPrefab) {
        ShowLayout(picture->url);
        return;
    }
    // The kind's picture stands in when the activity has none of its own or is of another kind
    // than Activity.
    if (!row || row->activityType() != EActivityShoweType::Activity || !picture) {
        const std::string prefabImg = row ? row->prefabImg : std::string();
        bgImage->SetEnabled(false);
        SetActive(bg_kuang, false);
        // The row names a layout or else a picture of the package; only a layout that exists is made.
        if (!prefabImg.empty() && _ResourceMgr::singleton()->Exists(prefabImg) &&
            AddGameInstance(prefabImg, bgImage->node()))
            return;
        // Undoes the switching off above, since no layout took the image's place.
        bgImage->SetEnabled(true);
        SetActive(bg_kuang, true);
        UIResourceMgr::singleton()->LoadWebImage(bgImage, WebResource::MakePackageResouce(prefabImg));
        return;
    }
    bgImage->SetEnabled(true);
    SetActive(bg_kuang, true);
    UIResourceMgr::singleton()->LoadWebImage(bgImage, picture);
}

void JumpMenuPageItemUI::ShowLayout(const std::string& path) {
    bgImage->SetEnabled(false);
    SetActive(bg_kuang, false);
    if (!AddGameInstance(path, bgImage->node()))
        MyLog::LogWarning("act.bgImageUrl.url:" + LogQuote(path) + ",该路径不存在此活动预设体");
}

void JumpMenuPageItemUI::OnClickItem() {
    if (!curActivity)
        return MyLog::LogWarning(NoActivity);
    // The state is judged on the record the logic holds now, not on the one drawn earlier. No
    // record counts as over.
    curActivity = GetPlayerLogic<IActivityPublicLogic>()->GetActivityByGuid(curActivity->guid);
    if (!curActivity || curActivity->state == ActivityState::End || curActivity->state == ActivityState::Close)
        return ShowTip(EventOver);
    // A systemSwitchID of -1 means there is no system to go to, and a JumpType other than these
    // two does nothing.
    if (curActivity->JumpType == ActivityJumpEnum::Url)
        OpenJumpUrl(*curActivity);
    else if (curActivity->JumpType == ActivityJumpEnum::JumpToFunc && curActivity->systemSwitchID != -1)
        SwitchToSystem(curActivity->systemSwitchID);
}

} // namespace game::activity
