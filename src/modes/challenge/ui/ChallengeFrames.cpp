/*
 * Fills the generic frames that surround the mode's own widgets. Each InitUI stores the node it
 * was given, clears its content root, creates a widget by path and passes the node on to the
 * IChallengeCommonUIItem found there. A section frame reads the lock state once while filling, and
 * Enter later acts on that stored copy. A chapter frame also hands its widget a callback bound to
 * itself, through which the same frame is filled again.
 */
#include "modes/challenge/ui/ChallengeFrames.h"

#include "base/Format.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/graphics/Image.h"
#include "modes/challenge/api/ChallengeCommonPublicPlugin.h"
#include "modes/challenge/api/IChallengeCommonLogic.h"
#include "modes/challenge/api/IChallengeCommonUIItem.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/red_points/RedPointParent.h"

namespace game::challenge {
namespace {

// The trial field's widgets, named by path alone.
constexpr const char* SectionWidgetPath = "UI/TrialField/TrialFieldSectionItemUI";
constexpr const char* StageWidgetPath = "UI/TrialField/TrialFieldStageItemUI";

bool IsLocked(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) {
    return GetPlayerLogic<IChallengeCommonLogic>()->IsLock(type, node);
}

} // namespace

void SectionUIItem::Describe(Class<SectionUIItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SectionUIItem::contentRoot>();
    c.Field<&SectionUIItem::backgroundImg>();
    c.Field<&SectionUIItem::LockObj>();
    c.Field<&SectionUIItem::redPointParent>();
    c.Method<&SectionUIItem::Enter>();
}

void SectionUIItem::InitUI(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& data,
                           NodeAction _action) {
    RegRedPointParentID(RedPointEnum::PointType::TrialFieldChapterItem, data->id);
    // Named by its section, so that a walk through the screens can find it.
    node()->SetName(Format("Section{0}", data->id));
    // An empty action is accepted: Enter tests it before calling.
    action = std::move(_action);
    Data = data;
    isLocked = IsLocked(type, data);
    SetActive(LockObj, isLocked);
    // Reset before the widget is made, so a refill that produces no widget does not leave Enter
    // talking to the previous one.
    challengeCommonUIItem = nullptr;
    if (contentRoot) {
        DestroySubTrans(contentRoot);
        const Ref<Node> made = AddGameInstance(SectionWidgetPath, contentRoot);
        if (const Ref<IChallengeCommonUIItem> hosted = made ? made->Get<IChallengeCommonUIItem>() : nullptr) {
            challengeCommonUIItem = hosted;
            // A section's widget gets an empty callback, unlike a chapter's, which can ask for a
            // refill.
            hosted->InitUI(data, {});
        }
    }
    if (const Ref<IChallengeSection> row = ChallengeCommonPublicPlugin::singleton()->GetSectionTemplate(type, data->id);
        row && backgroundImg)
        UIResourceMgr::singleton()->LoadImg_Path(backgroundImg, row->I_pic_name(), UIResourceMgr::CHALLENGECOMMON_PATH);
}

void SectionUIItem::RegRedPointParentID(RedPointEnum::PointType type, int id) {
    if (!redPointParent)
        return;
    // GetOrAdd reuses the anchor of an earlier fill, so a refilled frame changes its id instead of
    // collecting a second anchor.
    const Ref<RedPointParentID> anchor = redPointParent->GetOrAdd<RedPointParentID>();
    anchor->SetPointType(type);
    anchor->SetID(id);
}

void SectionUIItem::Enter() {
    if (!Data)
        return;
    // A locked section never runs the action; without a hosted widget the press simply does
    // nothing.
    if (isLocked) {
        if (challengeCommonUIItem)
            challengeCommonUIItem->ShowLockTips(Data);
        return;
    }
    if (action)
        action(Data);
}

void ChapterUIItem::Describe(Class<ChapterUIItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ChapterUIItem::contentRoot>();
    c.Field<&ChapterUIItem::RewardContent>();
}

void ChapterUIItem::InitUI(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>&,
                           const Ref<ChallengeCommonTemplate>& data) {
    const Ref<IChallengeChapter> row = ChallengeCommonPublicPlugin::singleton()->GetChapterTemplate(type, data->id);
    // Leaves before anything is cleared, so a chapter without a row keeps the content and Data of
    // its last fill.
    if (!row)
        return;
    Data = data;
    DestroySubTrans(contentRoot);
    DestroySubTrans(RewardContent);
    // The frame asks the trial field whatever the type is.
    bool grey = false;
    if (const auto trials =
            GetPlayerLogic<IChallengeCommonLogic>()->GetDataInterface(eChallengeCommonFightType::Training))
        grey = trials->GrayRewardGridChapters().Contains(data->id);
    const Ref<Node> made = contentRoot ? AddGameInstance(StageWidgetPath, contentRoot) : nullptr;
    const List<int> rewards = row->I_rewards_show();
    if (!rewards.IsEmpty() && !grey && RewardContent)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewards, RewardContent, true);
    challengeCommonUIItem = nullptr;
    if (const Ref<IChallengeCommonUIItem> hosted = made ? made->Get<IChallengeCommonUIItem>() : nullptr) {
        challengeCommonUIItem = hosted;
        hosted->InitUI(data, Bind<&ChapterUIItem::RefreshAfterGetReward>(this));
    }
    // Depends on the reward list alone: a grey chapter with three rewards gets no grids, yet its
    // reward root is still switched on.
    SetActive(RewardContent, !rewards.IsEmpty());
}

void ChapterUIItem::RefreshAfterGetReward(const Ref<ChallengeCommonTemplate>& data) {
    // The null section is fine because InitUI leaves that parameter unnamed and unread. The refill
    // clears the content root, including the widget made there before, and gives the new widget a
    // fresh callback.
    InitUI(eChallengeCommonFightType::Training, nullptr, data);
}

} // namespace game::challenge
