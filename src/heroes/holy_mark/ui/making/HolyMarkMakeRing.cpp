// The ring of make modes of the making window.

#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/ui/making/HolyMarkMakeUI.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/input/MoveEventNode.h"

#include <cmath>

namespace game::holy_mark {
namespace {

constexpr const char* MenuItemPath = "UI/HolyMark/MakeMenuItem";
// In degrees. The closing turn slows as it nears the middle and might never meet it exactly, so
// this near counts as arrived.
constexpr float SnapDistance = 0.5f;

} // namespace

// The joined order sets the places on the ring, common modes first. The parameter has no effect.
void HolyMarkMakeUI::InitHolyMarkMake(int) {
    List<int> modes = Values::Get().HolyMark_CommonList;
    modes.AddRange(Values::Get().HolyMark_SpecialList);
    InitHolyMarkList(modes);
}

// Goes through holyMarkLv, so that list must be filled before the ring is built. If mark levels 1,
// 2 and 3 need player levels 10, 20 and 40, a player of level 25 gets 2; one of level 5 gets -1.
int HolyMarkMakeUI::GetHolyUnlockMaxLv(int mod) const {
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    const int playerLevel = Player::Me()->baseInfo()->level;
    int best = -1;
    for (const int lv : holyMarkLv)
        if (const Ref<makemark_ITEM> row = makes ? makes->GetMakeMarkItemByLvAndMod(lv, mod) : nullptr;
            row && row->player_lv <= playerLevel && lv > best)
            best = lv;
    return best;
}

void HolyMarkMakeUI::InitHolyMarkList(const List<int>& menuList) {
    if (menuList.IsEmpty() || !Content)
        return;
    while (allMakeMenuList.Count() < menuList.Count())
        allMakeMenuList.Add(AddWidget<MakeMenuItem>(MenuItemPath, Content));
    // It does not matter which widget goes, since those that stay are given their modes anew
    // below.
    while (allMakeMenuList.Count() > menuList.Count())
        DeleteInstance(allMakeMenuList.RemoveAt(0)->node());
    holyMarkItems.Clear();
    for (int i = 0; i < menuList.Count(); ++i) {
        const int level = GetHolyUnlockMaxLv(menuList[i]);
        allMakeMenuList[i]->Init(menuList[i], level == -1 ? 1 : level);
        holyMarkItems.Add({allMakeMenuList[i]->node(), menuList[i]});
    }
    m_moveDatas.Clear();
    const int count = holyMarkItems.Count();
    // Spreads the modes evenly from 0 degrees: of eight, the third starts at 360 / 8 * 2 = 90.
    for (int i = 0; i < count; ++i)
        m_moveDatas.Add(
            {holyMarkItems[i].trans, 360.0f / static_cast<float>(count) * static_cast<float>(i), holyMarkItems[i].id});
}

// The pointer leads into m_moveDatas itself, so it must not be kept once InitHolyMarkList refills
// the list. An unknown id gives null.
EllipseCarousel::MoveNodeData* HolyMarkMakeUI::GetMoveDataById(int id) {
    for (EllipseCarousel::MoveNodeData& data : m_moveDatas)
        if (data.id == id)
            return &data;
    return nullptr;
}

void HolyMarkMakeUI::SetTarAngle(int tarIndex) {
    const EllipseCarousel::MoveNodeData* target = GetMoveDataById(tarIndex);
    if (!target) {
        MyLog::LogError("HolyMarkMakeUI m_moveDatas not find id={0}", tarIndex);
        return;
    }
    // Worked out before the loop, which moves the target's own angle too. One turn for all cards
    // keeps their spacing.
    const float turn = midAngle - target->angle;
    for (EllipseCarousel::MoveNodeData& data : m_moveDatas)
        data.angle += turn;
    SelectChange(tarIndex);
}

void HolyMarkMakeUI::GetCloseToAngle(bool isEnd) {
    float best = FLT_MAX;
    for (const EllipseCarousel::MoveNodeData& data : m_moveDatas) {
        const float distance = std::abs(midAngle - data.angle);
        // Of two cards equally near, the later in the list wins.
        if (distance <= best) {
            closeTarIndex = data.id;
            best = distance;
        }
    }
    if (isEnd)
        isCloseTarIndex = true;
}

// Both drag areas share the same state. Touching either stops a closing turn, and letting go
// starts one towards the nearest card. The start clears the movement so that the previous drag's
// cannot turn the ring.
void HolyMarkMakeUI::AttachDrag(const Ref<MoveEventNode>& area) {
    if (!area)
        return;
    area->onStart = [this](const PointerEvent&) {
        isCloseTarIndex = false;
        _mouseMoveing = true;
        _moveOffsetPos = {};
    };
    area->onMove = [this](Vector3 movement) {
        isCloseTarIndex = false;
        _moveOffsetPos = movement;
        GetCloseToAngle(false);
        // The selection follows while the finger still moves; SelectChange returns at once if the
        // mode is unchanged.
        if (closeTarIndex > 0)
            SelectChange(closeTarIndex);
    };
    area->onEnd = [this](const PointerEvent&) {
        _mouseMoveing = false;
        GetCloseToAngle(true);
    };
}

void HolyMarkMakeUI::OnUpdate() {
    const float seconds = GameTime::delta();
    // The closing turn changes the angles first, so that UpdatePos places the cards by them in the
    // same frame.
    UpdateCloseTarIndex(seconds);
    UpdatePos(seconds);
}

void HolyMarkMakeUI::UpdateCloseTarIndex(float seconds) {
    if (!isCloseTarIndex || closeTarIndex == -1)
        return;
    const EllipseCarousel::MoveNodeData* target = GetMoveDataById(closeTarIndex);
    if (!target) {
        MyLog::LogError("HolyMarkMakeUI UpdateCloseTarIndex not find id={0}", closeTarIndex);
        return;
    }
    const float angle = target->angle;
    if (std::abs(angle - midAngle) <= SnapDistance) {
        isCloseTarIndex = false;
        SelectChange(target->id);
        closeTarIndex = -1;
        return;
    }
    // The signed way to the middle. The second case goes down through 0: if midAngle were 270 and
    // midUpAngle 90, a card at 60 would get -150 and end at -90, which is the same place as 270.
    float step;
    if (midUpAngle <= angle && angle <= midAngle)
        step = midAngle - angle;
    else if (0 <= angle && angle <= midUpAngle)
        step = -(midUpAngle + angle);
    else
        step = -(angle - midAngle);
    // A share of what remains, so the turn eases out: at speed 5 a frame of 0.02 seconds covers a
    // tenth of the way.
    for (EllipseCarousel::MoveNodeData& data : m_moveDatas)
        data.angle += step * seconds * colseRatateSpeed;
}

void HolyMarkMakeUI::CalculRange() {
    for (const EllipseCarousel::MoveNodeData& data : m_moveDatas) {
        m_rangeX.SetValue(data.moveTransform->localPosition().x);
        m_rangeY.SetValue(data.moveTransform->localPosition().y);
    }
}

void HolyMarkMakeUI::UpdatePos(float seconds) {
    EllipseCarousel::PlaceAndTurn(m_moveDatas, m_centerPos, m_xWidth, m_yHeight,
                                  _mouseMoveing ? EllipseCarousel::DragDelta(_moveOffsetPos, seconds, moveSpeed) : 0);
    for (const EllipseCarousel::MoveNodeData& data : m_moveDatas) {
        CalculRange();
        // Both extents are divisors below, so a ring without width or height keeps its scales.
        if (m_rangeX.isZero() || m_rangeY.isZero())
            continue;
        const float half = m_rangeX.AllValue() / 2;
        const Vector3 at = data.moveTransform->localPosition();
        // Weighs how low a card lies against how near the middle it is. With yEffRate 0.6, the
        // lowest middle place gives 0.6 + 0.4 = 1 and the highest middle place 0 + 0.4. A
        // scaleRate of 0.5 to 1 turns 0.4 into a scale of 0.7.
        const float t = (m_rangeY.max - at.y) / m_rangeY.AllValue() * yEffRate +
                        (half - std::abs(at.x - (m_rangeX.min + half))) / half * (1 - yEffRate);
        const float scale = scaleRate.x + (scaleRate.y - scaleRate.x) * t;
        data.moveTransform->SetLocalScale({scale, scale, 0});
        UIEffectMgr::singleton()->ShowBrightness(data.moveTransform, blurRate.x + (blurRate.y - blurRate.x) * t);
    }
    // Restack gets a copy, so m_moveDatas keeps its own order.
    List<EllipseCarousel::MoveNodeData> order = m_moveDatas;
    EllipseCarousel::Restack(order);
    if (!Content)
        return;
    const Values& values = Values::Get();
    const int count = Content->childCount();
    for (int i = 0; i < count; ++i) {
        const Ref<MakeMenuItem> item = Content->children()[i]->Get<MakeMenuItem>();
        if (!item)
            continue;
        // Read after Restack, because the last child is taken as the front card; that one alone
        // shows the effect.
        if (i == count - 1)
            item->ShowEff();
        else
            item->HideEff();
        item->SetEffectDepth(i < values.HolyMarkMarkDepthChangeFlag ? values.HolyMarkMakeMinDepth
                                                                    : values.HolyMarkMakeMaxDepth);
    }
}

void HolyMarkMakeUI::RefreshMenuItem() {
    for (const Ref<MakeMenuItem>& item : allMakeMenuList)
        if (item)
            item->SetSelect(item->mType == curSelectIndex);
}

// Leaves out the chosen mode, whose card SelectChange refreshes with the chosen level once it is
// in front.
void HolyMarkMakeUI::RefreshOtherHolyMark() {
    for (const Ref<MakeMenuItem>& item : allMakeMenuList)
        if (item && item->mType != curSelectIndex)
            item->Refresh();
}

} // namespace game::holy_mark
