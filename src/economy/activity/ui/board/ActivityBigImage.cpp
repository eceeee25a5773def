/*
 * Shows one activity's large picture and handles a press on it. Init picks between a layout and a
 * web image, and ShowLayout falls back from a missing layout to a packaged picture where that is
 * allowed. ClickImage follows the activity's jump and then tells the window above.
 */
#include "economy/activity/ui/board/ActivityBigImage.h"

#include "economy/activity/Tables.h"
#include "economy/activity/ui/ActivityLinks.h"
#include "economy/activity/ui/board/ActivityBigImageUI.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "records/common/WebResource.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::activity {

void ActivityBigImage::Describe(Class<ActivityBigImage>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ActivityBigImage::bigImage>();
    c.Field<&ActivityBigImage::bg_kuang>();
    c.Method<&ActivityBigImage::ClickImage>();
}

void ActivityBigImage::Init(const Ref<ActivityBigImageUIData>& data) {
    if (!data || !data->act || !bigImage)
        return;
    act = data->act;
    const Ref<Activity_Item> row = Activity_Table::GetItemByType(act->type);
    const Ref<WebResource>& picture = act->bigImageUrl;
    // The activity's own layout comes first, whatever its kind. After that, only a kind of show
    // type Activity uses the web picture; the others, and those without a picture, use the layout
    // in the kind's row.
    if (picture && picture->isPrefab)
        return ShowLayout(picture->url, false);
    if (!row || row->activityType() != EActivityShoweType::Activity || !picture)
        return ShowLayout(row ? row->BigImageUrl : std::string(), true);
    SetActive(bg_kuang, true);
    UIResourceMgr::singleton()->LoadWebRawImage(bigImage, picture);
}

void ActivityBigImage::ShowLayout(const std::string& path, bool packagedOtherwise) {
    SetActive(bg_kuang, false);
    // An empty path is never tried as a layout and goes straight to the warning.
    if (!path.empty() && AddGameInstance(path, bigImage->node()))
        return;
    MyLog::LogWarning((packagedOtherwise ? LogQuote(path) : "act.bgImageUrl.url:" + LogQuote(path)) +
                      ",该路径不存在此活动预设体");
    // The activity's own layout has no fallback; a path from the table is tried once more as a
    // packaged picture, with the frame turned back on.
    if (!packagedOtherwise)
        return;
    SetActive(bg_kuang, true);
    UIResourceMgr::singleton()->LoadWebRawImage(bigImage, WebResource::MakePackageResouce(path));
}

void ActivityBigImage::ClickImage() {
    if (act && act->JumpType == ActivityJumpEnum::Url)
        OpenJumpUrl(*act);
    else if (act && act->JumpType == ActivityJumpEnum::JumpToFunc && act->systemSwitchID != -1)
        SwitchToSystem(act->systemSwitchID);
    // Runs whether or not a jump took place, so a press also closes a picture that leads nowhere.
    if (const Ref<ActivityBigImageUI> window = node()->GetAbove<ActivityBigImageUI>())
        window->OnClickImage();
}

} // namespace game::activity
