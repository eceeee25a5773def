/*
 * Adds banners, links and the skip toggle to the shared notice window. The tabs and each selection
 * read the live list of INoticeLogic, not the one in the window data, which supplies only the tab
 * to select and whether to play the opening. A selection arrives in ShowNotice, which remembers
 * the notice for GotoLink and swaps the banner.
 */
#include "social/notice/ui/GameNoticeUI.h"

#include "base/Parse.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Device.h"
#include "framework/log/MyLog.h"
#include "resources/sets/ResourceMgr.h"
#include "shell/player/Player.h"
#include "social/notice/api/INoticeLogic.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::notice {

void GameNoticeUI::Describe(Class<GameNoticeUI>& c) {
    c.Base<NoticeView>();
    c.Field<&GameNoticeUI::img_notice>();
    c.Field<&GameNoticeUI::btn_link>();
    c.Field<&GameNoticeUI::toggleSkipPop>();
    c.Field<&GameNoticeUI::uINodeBaseTween>();
}

void GameNoticeUI::CreateImp() {
    // This and the default banner must be set before BuildTabs: it reads list(), and selecting the
    // first tab already leads to ShowNotice and ShowBanner.
    notices = GetPlayerLogic<INoticeLogic>();
    defaultBanner = img_notice->sprite();
    const Ref<NoticeWindowData> data = Data<NoticeWindowData>();
    BuildTabs(data->guid);
    if (data->openAnim)
        for (const Ref<UINodeBaseTween>& tween : uINodeBaseTween)
            tween->RunTween();
}

void GameNoticeUI::OnStart() {
    NoticeView::OnStart();
    btn_link->onClick.Add<&GameNoticeUI::GotoLink>(this);
    // Before the listener: the value is that of the login, and sending it again would undo a later choice.
    toggleSkipPop->SetOn(GetPlayerLogic<INoticeLogic>()->isSkipped());
    toggleSkipPop->onValueChanged.Add<&GameNoticeUI::SkipChange>(this);
}

// Checked on each update, so a guide that starts while the window is open closes it as well.
void GameNoticeUI::OnUpdate() {
    if (INoticeLogic::IsGuideShowing())
        Close();
}

const List<Ref<NoticeInfo>>& GameNoticeUI::list() const {
    return notices->GetNotice();
}

void GameNoticeUI::ShowNotice(const Ref<NoticeInfo>& info) {
    NoticeView::ShowNotice(info);
    curInfo = info;
    ShowBanner(*info);
    // The button needs both a link type and a target; either one alone leaves it hidden.
    SetActive(btn_link, NoticeLinkType{info->linktype} > NoticeLinkType::None && !info->linkTo.empty());
}

void GameNoticeUI::ShowBanner(const NoticeInfo& info) {
    // Done before the checks below, so that a template banner goes away even if the new notice has
    // no banner at all.
    DeleteInstance(std::exchange(curHeadInstance, nullptr).Lock());
    const bool hasBanner = NoticeMType{info.mtype} == NoticeMType::Game && info.image && !info.image->url.empty();
    SetActive(img_notice, hasBanner);
    if (!hasBanner)
        return;

    // A template hangs under this same node, so the node stays active and only its own image is
    // switched off.
    img_notice->SetEnabled(!info.image->isPrefab);
    if (info.image->isPrefab) {
        curHeadInstance =
            ResourceMgr::singleton()->AddGameInstanceAsSubObject(info.image->url.str(), img_notice->node());
    } else {
        // Until the picture has arrived, which it may never do, the last notice's would stay.
        img_notice->SetSprite(defaultBanner);
        const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
        pictures->LoadWebImage(img_notice, info.image, pictures->LANGUAGE_PATH() + "NoticeBanner/twitter");
    }
}

void GameNoticeUI::GotoLink() {
    if (!curInfo)
        return;
    const std::string linkTo = curInfo->linkTo;
    const NoticeLinkType kind{curInfo->linktype};
    if (kind == NoticeLinkType::UrlLink) {
        Device::Current().OpenAddress(linkTo);
    } else if (kind == NoticeLinkType::Plugin) {
        int switchId = 0;
        // "12" switches to system 12 and closes the window; "shop" is logged and the window stays
        // open. A web address leaves it open too.
        if (!TryParseInt(linkTo, switchId)) {
            MyLog::LogError("GameNoticeUI-GotoLink:{0} is not a system switch id", linkTo);
            return;
        }
        SystemSwitchMgr::singleton()->SwitchToSystem(switchId);
        Close();
    }
}

void GameNoticeUI::SkipChange(bool isOn) {
    GetPlayerLogic<INoticeLogic>()->OnClickCheck(isOn);
}

} // namespace game::notice
