/*
 * Keeps the tips that are up in MessageBoxMgr's list and stacks them by their order there.
 * OnCreate enters a tip and moves the stack; SetData then stores the text that CheckTipHave looks
 * for and starts the fades, the last of which closes the view. The small tip stays out of the
 * list.
 */
#include "ui/messages/MessageTip.h"

#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/tweens/UITween.h"

namespace game {

namespace {

constexpr float RowHeight = 60;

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
    // The loop below uses each entry without a check, so dead ones must go first.
    manager->list.RemoveAll([](const auto& tip) { return !tip; });
    manager->list.Add(this);
    // The newest at its place, each older one a row higher.
    int row = 0;
    // With three tips the newest gets 0, the next 60 and the oldest 120.
    for (int i = manager->list.Count() - 1; i >= 0; --i)
        manager->list[i]->modeNode->SetAnchoredPosition({0, RowHeight * static_cast<float>(row++)});
}

void MessageTip::SetData(const std::string& v) {
    showMsg = v;
    SetContent(msg, v);
    // With the default times a tip closes about 6 seconds after its text is set: 0.5 + 5 + 0.5.
    const auto fadeOut = [this] { UITween::FadeOut(node(), hideTime, Bind<&View::Close>(this))->SetDelay(stayTime); };
    UITween::FadeIn(node(), showTime, Bind(this, fadeOut));
}

void MessageTip::DestroyImp() {
    View::DestroyImp();
    // The others keep their rows until the next tip comes.
    if (const auto manager = MessageBoxMgr::singleton())
        manager->list.Remove(this);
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
