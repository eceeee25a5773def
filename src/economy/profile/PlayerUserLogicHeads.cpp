/*
 * Decides which portraits and frames the player may use, which are worn and which deserve a red
 * point. Grants arrive through SetInitData or UpdateHeadData and are kept by row id, and
 * CheckCanUse weighs them against the row's condition and the clock. CalculateHeadShowsRedPoints
 * stores the outcome in HeadIShowLookState, which the callbacks from RegisterHeadRedPoints read,
 * so an expiry or a new grant shows there only after the next calculation.
 */
#include "economy/profile/PlayerUserLogic.h"
#include "economy/profile/Portraits.h"
#include "economy/profile/Values.h"
#include "framework/time/TimeMgr.h"
#include "records/common/AsyncValue.h"
#include "records/profile/Remote.h"
#include "ui/red_points/RedPointManager.h"

namespace game::profile {
namespace {

// Replaces an earlier grant of the same id, so a renewed one simply takes the new end. It serves
// both grant types because both name their id field HeadImgID.
template <class Grant>
void StoreGrant(Dict<int, Ref<Grant>>& owned, int id, int endTime) {
    const Ref<Grant> grant = New<Grant>();
    grant->HeadImgID = id;
    grant->EndSecond = endTime;
    owned.Set(id, grant);
}

template <class Grant>
std::optional<int> EndOf(const Dict<int, Ref<Grant>>& owned, int id) {
    const Ref<Grant> grant = owned.Get(id);
    return grant ? std::optional(grant->EndSecond) : std::nullopt;
}

} // namespace

Ref<Headportrait_ITEM> PlayerUserLogic::HeadRow(int id) const {
    const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(id);
    if (!row)
        MyLog::LogError("HeadPortrait item is null,id:{0},ply；{1}", id, guid());
    return row;
}

// A type other than Portrait is looked up among the frames.
std::optional<int> PlayerUserLogic::GrantEnd(int type, int id) const {
    return type == HeadType::Portrait ? EndOf(HeadImgOwnList, id) : EndOf(HeadFrameOwnList, id);
}

int PlayerUserLogic::GetUseEndSecond(int type, int id) const {
    return GrantEnd(type, id).value_or(-1);
}

bool PlayerUserLogic::CheckHeadImgCanUse(int id) const {
    return CheckCanUse(HeadType::Portrait, id);
}

bool PlayerUserLogic::CheckHeadFrameCanUse(int id) const {
    return CheckCanUse(HeadType::Frame, id);
}

bool PlayerUserLogic::CanUse(const Headportrait_ITEM& row) const {
    return row.isPortrait() ? CheckHeadImgCanUse(row.id) : CheckHeadFrameCanUse(row.id);
}

// The condition comes first and binds even a row that everybody owns. After it, InitHave of 1 is
// enough, and other rows need a grant that has not run out.
bool PlayerUserLogic::CheckCanUse(int type, int id) const {
    const Ref<Headportrait_ITEM> row = HeadRow(id);
    if (!row || (row->usage_condition >= 1 && !IsMet(row->usage_condition)))
        return false;
    if (row->InitHave == 1)
        return true;
    const std::optional<int> end = GrantEnd(type, id);
    // An end below 1 never expires, and the end second itself still counts: at second 1000 a grant
    // ending at 1000 is usable and one ending at 999 is not.
    return end && (*end < 1 || *end >= TimeMgr::singleton()->totalSecond());
}

void PlayerUserLogic::UpdateHeadData(int id, int endTime) {
    const Ref<Headportrait_ITEM> row = HeadRow(id);
    if (row && row->isPortrait())
        StoreGrant(HeadImgOwnList, id, endTime);
    else if (row)
        StoreGrant(HeadFrameOwnList, id, endTime);
}

// Does not raise OnHeadShowChange itself; OnInfoChange does that when the player info reports the
// change.
void PlayerUserLogic::WearHeadShow(int id) {
    using enum eAsyncPlayerStateType;
    if (const Ref<Headportrait_ITEM> row = HeadRow(id))
        baseInfo()->ChangeValue(row->isPortrait() ? HeadImage : HeadFrame, AsyncValueInt::make(id));
}

void PlayerUserLogic::OnInfoChange(const Ref<PlayerInfo>&, eAsyncPlayerStateType changeType,
                                   const Ref<AsyncValueBase>& value) {
    // The cast relies on these two kinds of change carrying an AsyncValueInt, as WearHeadShow
    // makes them.
    if (changeType == eAsyncPlayerStateType::HeadImage || changeType == eAsyncPlayerStateType::HeadFrame)
        OnHeadShowChange.Raise(Cast<AsyncValueInt>(value)->v);
}

void PlayerUserLogic::RegisterHeadRedPoints() {
    const Ref<RedPointManager> points = RedPointManager::singleton();
    if (!points)
        return;
    // The counts come from the items, which count only while their type has a check.
    points->AddRedData(PointType::HeadIcon_Select, this, [] { return 0; });
    points->AddRedData(PointType::HeadFrame_Select, this, [] { return 0; });
    // The id is copied into the callback because row is gone once the loop moves on. Rows of other
    // types get no red point.
    for (const Ref<Headportrait_ITEM>& row : Headportrait_Table::singleton()->items())
        if (row->isPortrait() || row->isFrame())
            points->AddRedChildData(row->isPortrait() ? PointType::HeadIcon_Select : PointType::HeadFrame_Select,
                                    row->id, false, this, [this, id = row->id] { return GetRedPoint(id); });
}

void PlayerUserLogic::CalculateHeadShowsRedPoints() {
    const Values& values = Values::Get();
    for (const Ref<Headportrait_ITEM>& row : Headportrait_Table::singleton()->items()) {
        // The default portrait and frame count as known, so they do not show as new.
        const bool known = row->id == values.InitHeadIconID || row->id == values.InitHeadFrameID ||
                           AlreadyLookHeadShowList.Contains(row->id);
        HeadIShowLookState.Set(row->id, !known && CanUse(*row));
    }
}

// Marks a usable row as looked at, tells the server the first time only, and clears the red point.
// A row that is not usable yet is left unmarked, so it can still show a red point once it becomes
// usable.
void PlayerUserLogic::ClickHeadShow(int id) {
    if (!AlreadyLookHeadShowList.Contains(id)) {
        const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(id);
        if (!row || !CanUse(*row))
            return;
        AlreadyLookHeadShowList.Add(id);
        SendR(IPlayerUserServer::LookHeadShow, id);
    }
    HeadIShowLookState.Set(id, 0);
}

} // namespace game::profile
