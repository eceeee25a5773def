/*
 * Turns buff and skill data into an icon with a short text, and a tap on the icon into the right
 * window. What was last set decides the tap: a grid holding a group opens the list at once, while
 * a single buff or skill waits for the end of the frame and then passes the grid and its data to
 * the tip. A tip window is found by name and used again if open, so grids of one kind share it.
 * Grids may be refilled at any time, so the setters also undo what an earlier use left behind.
 */
#include "battle/hud/BuffGrid.h"

#include "base/Class.h"
#include "battle/hud/GridTips.h"
#include "battle/replay/api/Windows.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/tables/BattleTexts.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

#include <string>

namespace game::hud {
namespace {

// An icon name that stands for no picture; SetData hides the icon for it.
constexpr const char* NoIcon = "buffDefault";

// The icon named in the text row comes first. Without a positive name id, a table, a row or a name
// in that row, the definition's own icon is used, which may be empty as well.
std::string IconNameOf(const battle::BuffActionData& definition) {
    if (definition.m_NameID > 0)
        if (const Ref<battle::BuffMsg_s_Table> texts = battle::BuffMsg_s_Table::singleton())
            if (const Ref<battle::BuffMsg_s_ITEM> row = texts->GetItemByID(definition.m_NameID);
                row && !row->iconName.empty())
                return row->iconName;
    return definition.m_Icon;
}

void ScaleKeepingZ(const Ref<Node>& node, float x, float y) {
    const Vector3 now = node->localScale();
    if (now.x != x || now.y != y)
        node->SetLocalScale({x, y, now.z});
}

// Zero for a missing node, which SetWH takes as a size it cannot scale.
Vector2 SizeOf(const Ref<Node>& rect) {
    return rect ? rect->rect().size() : Vector2{};
}

/// The tip window of that name, open already or opened now.
template <class T>
Ref<T> TipWindow(const char* name) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    // Looking for an open window first lets a tap on another grid move the tip there. The result
    // is null when the window is not of type T, so callers test it.
    if (Ref<T> open = ui->FindView<T>(name))
        return open;
    return As<T>(ui->Open(name));
}

} // namespace

// Null when the node is not below a window, as with a grid that has been detached into the pool.
Ref<Canvas> WindowCanvasOf(const Ref<Node>& node) {
    const Ref<View> view = node ? node->GetAbove<View>() : nullptr;
    return view ? view->RootCanvas() : nullptr;
}

// A buff

void BuffGrid::Describe(Class<BuffGrid>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BuffGrid::icon>();
    c.Field<&BuffGrid::count>();
    c.Field<&BuffGrid::rect>();
    c.Field<&BuffGrid::bTipsVisible>();
    c.Method<&BuffGrid::OnClick>();
}

// A template cannot give `rect` (that attribute places a node of its own), so the grid's node is its rectangle.
void BuffGrid::OnCreate() {
    if (!rect)
        rect = node();
    if (icon)
        EventTriggerListener::Get(icon->node())->onClick = Bind(this, [this] { OnClick(); });
}

// May still be null before the first frame or outside a window; the tips then look the canvas up
// themselves.
void BuffGrid::OnStart() {
    canvas = WindowCanvasOf(node());
}

// Unusable data is ignored and the grid goes on showing what it had.
void BuffGrid::SetData(const Ref<battle::NewBuffData>& data) {
    if (!icon || !data || !data->baseData)
        return;
    IData = data;
    // A grid that is used again by position may have been a group before.
    showBuffs.Clear();
    const std::string name = IconNameOf(*data->baseData);
    // The icon is switched on again here because an earlier buff without a picture may have hidden
    // it.
    if (!name.empty() && name != NoIcon) {
        SetActive(icon->node(), true);
        UIResourceMgr::singleton()->LoadBuffImg(icon, name);
    } else {
        SetActive(icon->node(), false);
    }
}

// IData is left as it was: while the group is not empty, OnClick does not get as far as reading
// it.
void BuffGrid::SetBuffs(const std::string& iconName, const BuffGroup& buffs) {
    if (icon) {
        SetActive(icon->node(), true);
        UIResourceMgr::singleton()->LoadBuffImg(icon, iconName);
    }
    showBuffs = buffs;
    SetCountVisible(false);
}

// A tip routine still waiting for the end of the frame then finds no data and opens nothing.
void BuffGrid::LetGo() {
    IData = nullptr;
    showBuffs.Clear();
}

void BuffGrid::SetCountText(const std::string& text) {
    if (count && count->text() != text)
        count->SetText(text);
}

void BuffGrid::SetCountVisible(bool visible) {
    if (count && count->node()->active() != visible)
        count->node()->SetActive(visible);
}

void BuffGrid::SetPos(float x, float y) {
    if (rect && rect->anchoredPosition() != Vector2{x, y})
        rect->SetAnchoredPosition({x, y});
}

void BuffGrid::SetScale(float x, float y) {
    ScaleKeepingZ(node(), x, y);
}

// Sizes the grid by scaling, not by changing its rectangle: 60 by 20 on a rectangle of 40 by 40
// gives the scales 1.5 and 0.5. A rectangle without area is left alone, as it would mean dividing
// by zero.
void BuffGrid::SetWH(float w, float h) {
    const Vector2 size = SizeOf(rect);
    if (size.x > 0 && size.y > 0)
        SetScale(w / size.x, h / size.y);
}

// Closes the tip by its window name, whichever grid opened it; the grid itself stays.
void BuffGrid::Destory() {
    UIMgr::singleton()->Close(replay::BuffGridTipName);
}

void BuffGrid::OnClick() {
    // The list of a group opens without regard to bTipsVisible, which holds back only the single
    // tip.
    if (isGroup()) {
        if (const Ref<BuffGridsUI> list = As<BuffGridsUI>(UIMgr::singleton()->Open(replay::BuffGridsUIName)))
            list->SetData(this);
        return;
    }
    StartRoutine(OpenTipAtFrameEnd());
}

// The tap that opened the tip ends before the tip takes the pointer.
Routine BuffGrid::OpenTipAtFrameEnd() {
    co_await EndOfFrame();
    // Tested after the wait, because the grid may have been emptied or given another buff since
    // the tap.
    if (!bTipsVisible || !IData)
        co_return;
    if (const Ref<BuffGridTip> tip = TipWindow<BuffGridTip>(replay::BuffGridTipName))
        tip->SetData(this, IData);
}

// A skill

void SkillGrid::Describe(Class<SkillGrid>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SkillGrid::icon>();
    c.Field<&SkillGrid::nameText>();
    c.Field<&SkillGrid::rect>();
    c.Field<&SkillGrid::bTipsVisible>();
    c.Method<&SkillGrid::OnClick>();
}

void SkillGrid::OnCreate() {
    if (!rect)
        rect = node();
    if (icon)
        EventTriggerListener::Get(icon->node())->onClick = Bind(this, [this] { OnClick(); });
}

void SkillGrid::OnStart() {
    canvas = WindowCanvasOf(node());
}

void SkillGrid::SetData(const Ref<battle::NewSkillData>& data) {
    if (!icon || !data || !data->baseData)
        return;
    IData = data;
    const int id = data->baseData->m_ID;
    if (const Ref<battle::ISkillMsg> texts = battle::BattlePublic::GetSkillMsgData(id))
        SetText(nameText, texts->I_name());
    // The picture is named after the skill's id, so skill 1203 loads "1203".
    UIResourceMgr::singleton()->LoadSkillImg(icon, std::to_string(id));
}

void SkillGrid::SetPos(float x, float y) {
    if (rect)
        rect->SetAnchoredPosition({x, y});
}

void SkillGrid::SetScale(float x, float y) {
    const Vector3 now = node()->localScale();
    node()->SetLocalScale({x, y, now.z});
}

// The same scaling rule as for a buff grid.
void SkillGrid::SetWH(float w, float h) {
    const Vector2 size = SizeOf(rect);
    if (size.x > 0 && size.y > 0)
        SetScale(w / size.x, h / size.y);
}

void SkillGrid::Destory() {
    UIMgr::singleton()->Close(replay::SkillGridTipName);
}

void SkillGrid::OnClick() {
    StartRoutine(OpenTipAtFrameEnd());
}

Routine SkillGrid::OpenTipAtFrameEnd() {
    co_await EndOfFrame();
    // As with a buff, what counts is the state at the end of the frame, not at the tap.
    if (!bTipsVisible || !IData)
        co_return;
    if (const Ref<SkillGridTip> tip = TipWindow<SkillGridTip>(replay::SkillGridTipName))
        tip->SetData(this, IData);
}

} // namespace game::hud
