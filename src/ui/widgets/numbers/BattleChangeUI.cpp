#include "ui/widgets/numbers/BattleChangeUI.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Label.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// Whose parts a spot should not cover: those of every window seen below the pop-up, of the one on top that the player
/// works in, or of the tips and boxes shown over the windows.
enum class Shown { Below, OnTop, Tips };

/// What a spot should not cover: on the screen, the boxes of the shown texts, as far as their characters go, and of the
/// icons and buttons of some windows. A window under a full-screen one is not seen. Backgrounds, panels and frames,
/// several times the size of the pop-up, may lie under it.
List<Rect> ShownParts(float largest, Shown which, const View& self) {
    const Ref<UIMgr> windows = UIMgr::singleton();
    List<Ref<Window>> chosen;
    if (const Ref<Window> top = windows->normalTopWindow(); top && which == Shown::OnTop)
        chosen.Add(top);
    else
        chosen = windows->windows();
    List<Rect> parts;
    for (const Ref<Window>& window : chosen) {
        const Ref<View> view = window->view();
        if (!view || view.get() == &self || window->isClosing() ||
            (window->res()->depthType == DepthType::Top) != (which == Shown::Tips) || !view->node()->activeInTree() ||
            !view->IsVisible())
            continue;
        for (const Ref<Graphic>& graphic : view->node()->GetAllBelow<Graphic>()) {
            if (!IsSeen(*graphic))
                continue;
            const Ref<Label> label = As<Label>(graphic);
            const List<Rect> drawn =
                label ? label->BoxesOf(0, std::numeric_limits<int>::max()) : List<Rect>{graphic->node()->rect()};
            for (const Rect& local : drawn)
                if (const Rect box = ScreenRectOf(*graphic->node(), local);
                    box.width > 0 && box.height > 0 && box.width * box.height <= largest)
                    parts.Add(box);
        }
    }
    return parts;
}

} // namespace

void BattleChangeUI::Describe(Class<BattleChangeUI>& c) {
    c.Base<View>();
    c.Field<&BattleChangeUI::BattleNumberRunTween>();
    c.Field<&BattleChangeUI::BattleUpNumberRunTween>();
    c.Field<&BattleChangeUI::BattleDownNumberRunTween>();
    c.Field<&BattleChangeUI::BattleUp>();
    c.Field<&BattleChangeUI::BattleDown>();
    c.Field<&BattleChangeUI::plate>();
    c.Field<&BattleChangeUI::spots>();
    c.Field<&BattleChangeUI::WaitNumberRunTweenTime>();
    c.Field<&BattleChangeUI::NumberRunTweenTime>();
    c.Field<&BattleChangeUI::WaitDisappearTime>();
}

void BattleChangeUI::SetData(int64_t preBattle, int64_t curBattle) {
    StopRoutine(counting);
    const bool down = curBattle < preBattle;
    SetActive(BattleUp, !down);
    SetActive(BattleDown, down);
    const Ref<UINodeNumberRunTween> difference = down ? BattleDownNumberRunTween : BattleUpNumberRunTween;
    BattleNumberRunTween->SetNumber(preBattle);
    difference->SetNumber(down ? preBattle - curBattle : curBattle - preBattle);
    counting = StartRoutine(Count(curBattle, difference));
    // A change that comes while the pop-up shows restarts it where it is.
    if (!placed)
        Place(false);
    placed = true;
}

void BattleChangeUI::Place(bool onlyOffWhatItCovers) {
    if (!plate || !spots || spots->childCount() == 0)
        return;
    constexpr float LargerThanParts = 3;
    constexpr float Gap = 4; // pixels kept clear around the pop-up
    const Rect own = ScreenRectOf(*plate);
    const float largest = own.width * own.height * LargerThanParts;
    const auto covers = [&](const List<Rect>& parts, const Rect& at) {
        const Rect around{at.x - Gap, at.y - Gap, at.width + 2 * Gap, at.height + 2 * Gap};
        return parts.Exists([&](const Rect& part) { return part.Overlaps(around); });
    };
    // A tip or a box over the windows is never covered where a spot is clear of it. Over a pop-up the page that it
    // shades is still seen: a spot clear of both comes first, then one clear of the pop-up and of the title bar of the
    // pages, whose currencies may be what the change has just spent, then one clear of the pop-up alone. A page that
    // leaves no spot free gives up its title bar's currencies before its buttons below it, and then everything.
    const List<Rect> tips = ShownParts(largest, Shown::Tips, *this);
    const List<Rect> topParts = ShownParts(largest, Shown::OnTop, *this);
    const List<Rect> allParts = ShownParts(largest, Shown::Below, *this);
    const Rect screen = ScreenRectOf(*spots);
    float barBottom = screen.y + screen.height;
    for (const Ref<Node>& spot : spots->children())
        if (const Rect at = ScreenRectOf(*spot); at.center().y > screen.center().y)
            barBottom = std::min(barBottom, at.y - Gap);
    List<Rect> clearOfTheBar = topParts, belowTheBar;
    for (const Rect& part : allParts) {
        if (part.y + part.height > barBottom)
            clearOfTheBar.Add(part);
        if (part.y < barBottom)
            belowTheBar.Add(part);
    }
    List<List<Rect>> levels{allParts, clearOfTheBar, topParts, belowTheBar, {}};
    for (List<Rect>& parts : levels)
        for (const Rect& tip : tips)
            parts.Add(tip);
    // The first level at which a spot is clear, and that spot; where even the tips alone cover every spot, the first.
    int best = 0, spot = 0;
    for (;; ++best) {
        spot =
            spots->children().FindIndex([&](const Ref<Node>& at) { return !covers(levels[best], ScreenRectOf(*at)); });
        if (spot >= 0 || best + 1 == int(levels.Count()))
            break;
    }
    spot = std::max(spot, 0);
    if (onlyOffWhatItCovers) {
        // Once shown it moves only to a spot that covers less than where it is, so that it does not wander.
        int now = 0;
        while (now < int(levels.Count()) && covers(levels[now], own))
            ++now;
        if (best >= now)
            return;
    }
    plate->SetPosition(spots->children()[spot]->position());
}

void BattleChangeUI::UpdateView(const FrameTimer&) {
    // What lies below may change while the pop-up counts, as a tab that brings a currency of its own to the title bar.
    if (placed)
        Place(true);
}

Routine BattleChangeUI::Count(int64_t curBattle, Ref<UINodeNumberRunTween> difference) {
    co_await Seconds(WaitNumberRunTweenTime);
    BattleNumberRunTween->RunTween(curBattle);
    difference->RunTween(int64_t{0});
    co_await Seconds(NumberRunTweenTime);
    SetActive(BattleUp, false);
    SetActive(BattleDown, false);
    co_await Seconds(WaitDisappearTime);
    Close();
}

BattleChangeMgr::BattleChangeMgr() {
    UIMgr::singleton()->RegUI(UIConfig(BattleChangeUI::UIName, "UI/Common/BattleChangeUI").MakeTop());
}

void BattleChangeMgr::CreateBattleChangeUI(int64_t preBattle, int64_t curBattle) {
    if (preBattle == curBattle)
        return;
    if (!curBattleChangeUI || curBattleChangeUI->hasClose())
        curBattleChangeUI = As<BattleChangeUI>(UIMgr::singleton()->Open(BattleChangeUI::UIName));
    if (curBattleChangeUI)
        curBattleChangeUI->SetData(preBattle, curBattle);
}

} // namespace game
