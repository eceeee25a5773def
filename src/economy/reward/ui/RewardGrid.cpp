/*
 * Fills and runs the box of one reward table row. Setting data keeps the id and the row and loads
 * the pictures; the state setter later reads that row, so data goes first. A tap passes the veto,
 * then the contents tip, then the listeners.
 */
#include "economy/reward/ui/RewardGrid.h"

#include "economy/reward/Tables.h"
#include "economy/reward/ui/RewardGridTip.h"
#include "engine/animation/Animation.h"
#include "ui/pictures/IconPath.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/OpenView.h"

namespace game::reward {

void RewardGrid::Describe(Class<RewardGrid>& c) {
    c.Base<RewardGridBase>();
    c.Field<&RewardGrid::frameBg>();
    c.Field<&RewardGrid::frameBorder>();
    c.Field<&RewardGrid::animation>();
    c.Field<&RewardGrid::childItemRoot>();
    c.Field<&RewardGrid::objUnavailable>();
    c.Field<&RewardGrid::objAvailable>();
    c.Field<&RewardGrid::objRecieved>();
}

void RewardGrid::OnlySetData(int id) {
    tmpID = id;
    row = RewardTable::Find(id);
}

void RewardGrid::SetData(int id) {
    OnlySetData(id);
    // An unknown id leaves the pictures as they were, though the id and the null row are already
    // stored.
    if (!row)
        return;
    SetIcon(IconPath(row->iconset, row->iconimg));
    if (frameBg && !row->frameset.empty())
        UIResourceMgr::singleton()->LoadQualityItemImg(frameBg, row->frameset);
    if (frameBorder && !row->frameimg.empty())
        UIResourceMgr::singleton()->LoadQualityItemImg(frameBorder, row->frameimg);
}

void RewardGrid::SetRewardState(RewardState state) {
    SetActive(objUnavailable.Lock(), state == RewardState::Unavailable);
    SetActive(objAvailable.Lock(), state == RewardState::Available);
    SetActive(objRecieved.Lock(), state == RewardState::Recieved);
    // The received picture comes from the same icon set as the normal one; a row without one keeps
    // its icon.
    if (state == RewardState::Recieved && row && !row->iconimgRecived.empty())
        SetIcon(IconPath(row->iconset, row->iconimgRecived));
}

void RewardGrid::SetRewardObject(const Ref<Node>& unavailable, const Ref<Node>& available, const Ref<Node>& received) {
    objUnavailable = unavailable;
    objAvailable = available;
    objRecieved = received;
}

void RewardGrid::SetClickCallBack(ClickCallBack callback) {
    // Clearing first also drops listeners added straight to clickAction. ShowTaken passes null
    // here to end the tap handling.
    clickAction.Clear();
    clickAction.Add(this, std::move(callback));
}

void RewardGrid::SetAnimated(bool on) {
    if (animation)
        animation->SetEnabled(on);
}

void RewardGrid::OnlyShowIcon() {
    ShowCountText(false);
    ShowBg(false);
    ShowBoard(false);
}

void RewardGrid::OnPointerClick(const PointerEvent&) {
    if (!checkClick.IsEmpty() && !checkClick.Raise(this))
        return;
    // A negative id names no row to list, so the tip is skipped, but the listeners still hear the
    // tap.
    if (bPreview && tmpID >= 0)
        if (const auto tip = FindOrOpenView<RewardGridTip>(RewardGridTip::UIName))
            tip->SetData(*this, tmpID);
    clickAction.Raise(this);
}

} // namespace game::reward
