/*
 * Places the tip windows beside the grid that was tapped and closes them when that grid goes away.
 * A grid hands itself and its data to SetData, which writes the texts first and then has the
 * window measured and placed, since the height follows from the text. From then on the window
 * holds on to the grid: it closes when the grid is destroyed or is no longer active in the tree.
 * The list of a group follows the same path but fills itself with new grids, whose taps open the
 * single tip.
 */
#include "battle/hud/GridTips.h"

#include "base/Class.h"
#include "battle/hud/BuffGrid.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IRoundSequencer.h"
#include "battle/replay/api/Windows.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "battle/stage/DestoryConnect.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/pointer/PassEvents.h"
#include "ui/tweens/UITween.h"

namespace game::hud {
namespace {

constexpr int StartsInRounds = 3065;
constexpr float FadeSeconds = 1;
constexpr float TypeSeconds = 1;

// 0 when there is no field or sequencer, so a buff with a later start still counts as not begun.
int CurrentRound() {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<replay::IRoundSequencer> rounds = field ? field->sequencer() : nullptr;
    return rounds ? rounds->nowRound() : 0;
}

Vector2 SizeOf(const Ref<Node>& node) {
    return node ? node->rect().size() : Vector2{};
}

} // namespace

// Goes from world to screen and back into the canvas, with the same camera both ways. Without a
// canvas or a hit on its plane the result is the origin.
Vector2 GridCanvasPoint(const Node& grid, const Ref<Canvas>& canvas) {
    if (!canvas)
        return {};
    const Ref<Camera> camera = canvas->camera();
    const Vector2 screen = WorldToScreen(grid.position(), camera);
    return ScreenToLocal(*canvas->node(), screen, camera).value_or(Vector2{});
}

// The result is the frame's upper left corner, with y upwards and the origin in mid-canvas. Take a
// grid of 40 by 40, a frame of 200 by 100 and `half` of (480, 320). At (300, 0) the start is (320,
// 20); 520 passes the right edge, so x becomes 80 and the frame ends at the grid's left side. At y
// -280 the frame would reach down to -360, so y becomes -160 and it stands on the grid's top.
Vector2 TipPlace(Vector2 gridPoint, Vector2 gridSize, Vector2 frameSize, Vector2 half) {
    Vector2 place = gridPoint + gridSize * 0.5f;
    if (place.x + frameSize.x > half.x)
        place.x = gridPoint.x - gridSize.x * 0.5f - frameSize.x;
    if (place.y - frameSize.y < -half.y)
        place.y = gridPoint.y + frameSize.y + gridSize.y * 0.5f;
    return place;
}

// Both tips

void GridTipView::Describe(Class<GridTipView>& c) {
    c.Base<View>();
    c.Field<&GridTipView::msg>();
    c.Field<&GridTipView::rect>();
    c.Field<&GridTipView::bg1>();
    c.Field<&GridTipView::itemName>();
    c.Field<&GridTipView::offsetY>();
    c.Field<&GridTipView::bg>();
}

namespace {

// A template cannot give `rect` (that attribute places a node of its own): the panel is the child named so.
Ref<Node> PanelOf(const View& view, const Ref<Node>& given) {
    return given ? given : view.node()->Find("rect");
}

} // namespace

void GridTipView::OnCreate() {
    View::OnCreate();
    rect = PanelOf(*this, rect);
}

void GridTipView::OnStart() {
    View::OnStart();
    UITween::FadeIn(node(), FadeSeconds);
    if (bg)
        // The same tap reaches what lies below, so another grid can be tapped straight away.
        bg->node()->GetOrAdd<PassClickEvent>()->onClick.Add(this, [this](const Ref<Node>&) { Close(); });
}

// The message must already hold its full text. Its height sets the background's height, and the
// background is then measured as the frame, so these steps cannot change places.
void GridTipView::Place(const Ref<Node>& grid, const Ref<Node>& gridRect, const Ref<Canvas>& gridCanvas) {
    if (msg) {
        msg->node()->SetSize(1, msg->preferredHeight());
        if (bg1)
            bg1->node()->SetSize(1, msg->node()->size().y + static_cast<float>(offsetY));
    }
    if (!grid || !rect)
        return;
    const Vector2 half = RootCanvas() ? SizeOf(RootCanvas()->node()) * 0.5f : Vector2{};
    const Vector2 frame = bg1 ? SizeOf(bg1->node()) : SizeOf(rect);
    rect->SetAnchoredPosition(
        TipPlace(GridCanvasPoint(*grid, gridCanvas), SizeOf(gridRect ? gridRect : grid), frame, half));
    // The typing effect starts last, after the height has been taken from the whole text.
    if (msg)
        UITween::TextWriter(msg, TypeSeconds);
    WatchGrid(grid);
}

void GridTipView::WatchGrid(const Ref<Node>& grid) {
    // Setting the same grid again must not add a second handler.
    if (watched.Lock() == grid)
        return;
    watched = grid;
    stage::DestoryConnect::Of(grid)->Connect.Add(this, [this](const Ref<Node>& gone) {
        // Grids watched earlier keep their handlers, so one that is no longer shown must not close
        // the tip. A window already closing is left alone.
        if (hasClose() || GridNode() != gone)
            return;
        ForgetGrid();
        Close();
    });
}

// Catches a grid that is hidden but not destroyed, as when its buff ends and it goes to the pool.
void GridTipView::UpdateView(const FrameTimer&) {
    const Ref<Node> grid = GridNode();
    if (grid && !grid->activeInTree())
        Close();
}

// A buff's tip

void BuffGridTip::Describe(Class<BuffGridTip>& c) {
    c.Base<GridTipView>();
}

Ref<Node> BuffGridTip::GridNode() const {
    return buffGrid ? buffGrid->node() : nullptr;
}

void BuffGridTip::SetData(const Ref<BuffGrid>& grid, const Ref<battle::NewBuffData>& data) {
    buffGrid = grid;
    newBuffData = data;
    if (data && data->baseData)
        SetText(itemName, data->GetName());
    // Writes the message before Place measures it.
    RoundTip();
    if (grid)
        Place(grid->node(), grid->rectNode(), grid->rootCanvas() ? grid->rootCanvas() : WindowCanvasOf(grid->node()));
}

void BuffGridTip::RoundTip() {
    if (!newBuffData || !newBuffData->baseData)
        return;
    const int round = CurrentRound();
    // Runs at each update, so the text is made anew only for another buff or another round.
    if (newBuffData == lastShowBuffData && nowRound == round)
        return;
    lastShowBuffData = newBuffData;
    nowRound = round;
    // With a start in round 5, round 3 puts a notice of 2 rounds before the tip; from round 5 on
    // the tip stands alone.
    if (round >= newBuffData->startRound)
        SetText(msg, newBuffData->GetTip());
    else
        SetText(msg, ClientText(StartsInRounds, newBuffData->startRound - round) + newBuffData->GetTip());
}

void BuffGridTip::UpdateView(const FrameTimer& ft) {
    RoundTip();
    GridTipView::UpdateView(ft);
}

// A skill's tip

void SkillGridTip::Describe(Class<SkillGridTip>& c) {
    c.Base<GridTipView>();
}

Ref<Node> SkillGridTip::GridNode() const {
    return buffGrid ? buffGrid->node() : nullptr;
}

void SkillGridTip::SetData(const Ref<SkillGrid>& grid, const Ref<battle::NewSkillData>& data) {
    buffGrid = grid;
    // A skill's texts do not depend on the round, so they are set once here, before Place needs
    // the height.
    if (data && data->baseData)
        if (const Ref<battle::ISkillMsg> texts = battle::BattlePublic::GetSkillMsgData(data->baseData->m_ID)) {
            SetText(itemName, texts->I_name());
            SetText(msg, texts->I_tip());
        }
    if (grid)
        Place(grid->node(), grid->rectNode(), grid->rootCanvas() ? grid->rootCanvas() : WindowCanvasOf(grid->node()));
}

// A group's buffs

void BuffGridsUI::Describe(Class<BuffGridsUI>& c) {
    c.Base<View>();
    c.Field<&BuffGridsUI::root>();
    c.Field<&BuffGridsUI::rect>();
    c.Field<&BuffGridsUI::offsetY>();
    c.Field<&BuffGridsUI::bg>();
}

void BuffGridsUI::OnCreate() {
    View::OnCreate();
    rect = PanelOf(*this, rect);
}

void BuffGridsUI::OnStart() {
    View::OnStart();
    if (bg)
        EventTriggerListener::Get(bg->node())->onClick = Bind(this, [this] { Close(); });
}

void BuffGridsUI::SetData(const Ref<BuffGrid>& grid) {
    buffGrid = grid;
    if (!grid)
        return;
    if (rect) {
        const Ref<Canvas> canvas = grid->rootCanvas() ? grid->rootCanvas() : WindowCanvasOf(grid->node());
        const Ref<Node> gridRect = grid->rectNode() ? grid->rectNode() : grid->node();
        // Starts from the grid's upper right corner like a tip, then shifts by offsetY; it does
        // not switch sides at the canvas edge.
        Vector2 place = GridCanvasPoint(*grid->node(), canvas) + SizeOf(gridRect) * 0.5f;
        place.y += static_cast<float>(offsetY);
        rect->SetAnchoredPosition(place);
    }
    if (!root)
        return;
    // Opened again for another group, it lists that group alone.
    ClearChildren(root);
    for (const auto& [definition, buff] : grid->buffs()) {
        const Ref<Node> made = resources()->AddGameInstanceAsSubObject(BuffGrid::Template, root);
        if (const Ref<BuffGrid> shown = made ? made->Get<BuffGrid>() : nullptr) {
            shown->SetData(buff);
            // The group carries one buff per definition and no counts, so there is no number to
            // show.
            shown->SetCountVisible(false);
        }
    }
}

void BuffGridsUI::UpdateView(const FrameTimer&) {
    // A reference that is not null but tests false is a grid destroyed since it was set, which
    // closes the list. A list that was given no grid stays open.
    if (!buffGrid.IsNull() && (!buffGrid || !buffGrid->node()->activeInTree()))
        Close();
}

} // namespace game::hud
