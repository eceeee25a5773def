#include "ui/messages/MessageTip.h"

#include <algorithm>

#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/scene/GameTime.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

namespace game {

namespace {

constexpr float RowHeight = 60;
/// The level-up banner takes the top strip while it shows; the tips wait in the middle band meanwhile, above the
/// content of the panel that the level came with.
constexpr const char* LevelUpBanner = "PlayerLevelUp";
constexpr Vector2 MiddleAnchor{0.5f, 0.5f};
constexpr Vector2 MiddlePlace{0, 120};
/// The room that a tip keeps between itself and the items of the bar.
constexpr float BarGap = 8;

List<TipKeepsClear*>& ShownRows() {
    static List<TipKeepsClear*> rows;
    return rows;
}

struct Span {
    float left, right, bottom, top;
};

/// The node's rectangle as the screen shows it, in the coordinates of another node, which may lie on another canvas.
Span SpanIn(const Node& node, const Node& place) {
    const Rect screen = ScreenRectOf(node);
    const Ref<Camera> camera = CanvasCameraOf(place);
    const std::optional<Vector2> low = ScreenToLocal(place, {screen.x, screen.y}, camera);
    const std::optional<Vector2> high = ScreenToLocal(place, {screen.right(), screen.top()}, camera);
    if (!low || !high)
        return {0, 0, 0, 0};
    return {std::min(low->x, high->x), std::max(low->x, high->x), std::min(low->y, high->y), std::max(low->y, high->y)};
}

/// Adds the rectangles of the node's showing descendants, which a row's own rectangle may leave out or overstate.
void AddItems(const Node& node, const Node& place, List<Span>& items) {
    for (const Ref<Node>& child : node.children())
        if (child->activeInTree()) {
            items.Add(SpanIn(*child, place));
            AddItems(*child, place, items);
        }
}

} // namespace

void MessageTip::Describe(Class<MessageTip>& c) {
    c.Base<View>();
    c.Field<&MessageTip::msg>();
    c.Field<&MessageTip::modeNode>();
    c.Field<&MessageTip::showTime>();
    c.Field<&MessageTip::stayTime>();
    c.Field<&MessageTip::hideTime>();
}

bool MessageTip::CheckTipHave(const std::string& msg) {
    return MessageBoxMgr::singleton()->list.Exists([&](const auto& tip) { return tip && tip->showMsg == msg; });
}

void MessageTip::OnCreate() {
    const auto manager = MessageBoxMgr::singleton();
    if (!manager)
        return;
    const Node& place = *modeNode->parent();
    topAnchor = place.anchorMin();
    topPlace = place.anchoredPosition();
    manager->list.RemoveAll([](const auto& tip) { return !tip; });
    manager->list.Add(this);
    // The newest lies lowest and each older one a row above it. The stack hangs from the top strip, the oldest there,
    // so that every one of them is on the screen: the older ones keep their places and the new one comes below.
    const int rows = manager->list.Count();
    int rowsAbove = rows;
    for (const Weak<MessageTip>& tip : manager->list) {
        tip->modeNode->SetAnchoredPosition({0, RowHeight * static_cast<float>(--rowsAbove)});
        tip->rowsBelowTheTop = rows - 1;
        tip->KeepClearOfTheBanner();
    }
}

void MessageTip::SetData(const std::string& v) {
    showMsg = v;
    SetContent(msg, v);
    const auto fadeOut = [this] { UITween::FadeOut(node(), hideTime, Bind<&View::Close>(this))->SetDelay(stayTime); };
    UITween::FadeIn(node(), showTime, Bind(this, fadeOut));
    bornFrame = GameTime::frame();
}

void MessageTip::KeepClearOfTheBanner() {
    const auto windows = UIMgr::singleton();
    const bool bannerShows = windows && windows->Find(LevelUpBanner);
    Node& place = *modeNode->parent();
    place.SetAnchors(bannerShows ? MiddleAnchor : topAnchor, bannerShows ? MiddleAnchor : topAnchor);
    place.SetAnchoredPosition((bannerShows ? MiddlePlace : topPlace) -
                              Vector2{0, RowHeight * static_cast<float>(rowsBelowTheTop)});
    if (!bannerShows)
        KeepClearOfTheBar(place);
}

void MessageTip::KeepClearOfTheBar(Node& place) {
    const Span tip = SpanIn(*modeNode, place);
    const float middle = (tip.left + tip.right) / 2;
    float from = -1e9f;
    float to = 1e9f;
    bool blocked = false;
    for (const TipKeepsClear* row : TipKeepsClear::Shown()) {
        List<Span> items;
        AddItems(*row->node(), place, items);
        for (const Span& item : items) {
            if (item.top <= tip.bottom || item.bottom >= tip.top || item.right <= item.left)
                continue;
            if ((item.left + item.right) / 2 < middle)
                from = std::max(from, item.right + BarGap);
            else
                to = std::min(to, item.left - BarGap);
            blocked = blocked || (item.right > tip.left - BarGap && item.left < tip.right + BarGap);
        }
    }
    if (!blocked)
        return;
    // A bar too full for the tip leaves it in the middle, over the bar, where the rest of its stack keeps its rows.
    if (to - from < tip.right - tip.left)
        return;
    const Vector2 at = place.anchoredPosition();
    place.SetAnchoredPosition({at.x + (tip.left < from ? from - tip.left : to - tip.right), at.y});
}

void MessageTip::UpdateView(const FrameTimer&) {
    KeepClearOfTheBanner();
    // Windows that the raising step opens by itself (a match that tips a full room and enters the next, a fight's end
    // that tips and shows its result) keep the tip; the player's next tap or back key ends it.
    if (GameTime::frame() == bornFrame)
        return;
    if (!Input::Current().WasPointerPressed() && !Input::Current().WasKeyPressed(Key::Back))
        return;
    // Out of the list at once, so that the tap may raise the same text again while this one closes.
    if (const auto manager = MessageBoxMgr::singleton())
        manager->list.Remove(this);
    Close();
}

void MessageTip::DestroyImp() {
    View::DestroyImp();
    if (const auto manager = MessageBoxMgr::singleton())
        manager->list.Remove(this);
}

void TipKeepsClear::Describe(Class<TipKeepsClear>& c) {
    c.Base<Component>();
}

const List<TipKeepsClear*>& TipKeepsClear::Shown() {
    return ShownRows();
}

void TipKeepsClear::OnEnable() {
    if (!ShownRows().Contains(this))
        ShownRows().Add(this);
}

void TipKeepsClear::OnDisable() {
    ShownRows().Remove(this);
}

void MessageSmallTip::Describe(Class<MessageSmallTip>& c) {
    c.Base<View>();
    c.Field<&MessageSmallTip::msg>();
    c.Field<&MessageSmallTip::deleteTween>();
}

void MessageSmallTip::OnStart() {
    deleteTween->endCallback = Bind<&View::Close>(this);
}

} // namespace game
