/*
 * Fills one banner from an activity and reacts to a tap on it. SetData stores the activity and the
 * row of its kind, then either places an instance under the image or loads a picture into the
 * image. OnClick works from that stored pair and does nothing while either of the two is null.
 */
#include "economy/activity/ui/board/ActivityMainGrid.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/activity/ui/ActivityLinks.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "records/common/WebResource.h"
#include "resources/sets/ResourceSet.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::activity {

void ActivityMainGrid::Describe(Class<ActivityMainGrid>& c) {
    c.Base<Component>();
    c.Field<&ActivityMainGrid::acImage>();
}

void ActivityMainGrid::SetData(const Ref<BaseActivity>& ac, const Ref<ResourceSet>& resources) {
    if (!ac || !acImage)
        return;
    mActivity = ac;
    // The old sprite goes first, so a banner whose row is not found is left without a picture.
    acImage->SetSprite(nullptr);
    template_ = Activity_Table::GetItemByType(ac->type);
    if (!template_)
        return MyLog::LogWarning("ActivityMainGrid-SetData Activity by type {0} is null", ac->type);

    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    const Ref<WebResource>& banner = ac->scrollImageUrl;
    Ref<Node> made;
    // An own prefab wins whatever the kind. An own plain picture counts only for the kind
    // Activity; for other kinds it is passed over and the row's mainBordImg is used.
    if (banner && banner->isPrefab) {
        made = ShowLayout(banner->url, *resources);
        if (!made) {
            MyLog::LogWarning(LogQuote(banner->url) + ",该路径不存在此活动预设体");
            return pictures->LoadWebImage(acImage, banner);
        }
    } else if (template_->activityType() == EActivityShoweType::Activity && banner) {
        return pictures->LoadWebImage(acImage, banner);
    } else {
        made = ShowLayout(template_->mainBordImg, *resources);
        if (!made) {
            MyLog::LogWarning(template_->mainBordImg + ",该路径不存在预设体");
            return pictures->LoadWebImage(acImage, WebResource::MakePackageResouce(template_->mainBordImg));
        }
    }
    acImage->SetAlpha(0); // only the instance shows
}

Ref<Node> ActivityMainGrid::ShowLayout(const std::string& path, ResourceSet& resources) const {
    // An empty path gives null, which sends SetData to its picture fallback.
    return path.empty() ? nullptr : resources.AddGameInstanceAsSubObject(path, acImage->node());
}

void ActivityMainGrid::OnClick() {
    if (!mActivity || !template_)
        return;
    // The kind Activity jumps by its own record, other kinds by the row: mainLink 0 opens the
    // activity by type, mainLink 12 switches to system 12.
    if (template_->activityType() == EActivityShoweType::Activity) {
        if (mActivity->JumpType == ActivityJumpEnum::JumpToFunc && mActivity->systemSwitchID > 0)
            SwitchToSystem(mActivity->systemSwitchID);
        else if (mActivity->JumpType == ActivityJumpEnum::Url)
            OpenJumpUrl(*mActivity);
    } else if (template_->mainLink < 1) {
        GetPlayerLogic<IActivityClientLogic>()->OpenActivity(mActivity->type);
    } else {
        SwitchToSystem(template_->mainLink);
    }
}

void ActivityMainGrid::OnPointerDown(const PointerEvent&) {
    MyLog::LogDebug("press down");
}

} // namespace game::activity
