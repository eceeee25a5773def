/*
 * Runs two number tweens, one for the value and one for its change, and redraws the change label
 * on each step. Every setter first calls Find, which also sets `addText`, then records the change
 * and its threshold with Remember, because the tween callbacks read both later. The change tween
 * counts a magnitude only; ProgressCallBack takes the sign from `value`.
 */
#include "heroes/holy_mark/ui/tips/UIProsCommonText.h"

#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/widgets/text/TextImage.h"

namespace game::holy_mark {
namespace {

constexpr int GainText = 2605;
constexpr int LossText = 2606;
/// Below any change, so that with the change always visible even 0 is shown.
constexpr double AlwaysShown = -0.00000001;

int64_t Magnitude(int64_t v) {
    return v < 0 ? -v : v;
}

} // namespace

void UIProsCommonText::Describe(Class<UIProsCommonText>& c) {
    c.Base<UIItemWidget>();
}

std::optional<UIProsCommonText::Parts> UIProsCommonText::Find() {
    if (node()->childCount() == 0)
        return std::nullopt;
    const Ref<Node> child = node()->Child(0);
    Parts parts{node()->Get<UINodeNumberRunTween>(), child->Get<UINodeNumberRunTween>()};
    const Ref<Label> changeText = child->Get<Label>();
    // The number's label is checked although it is not returned, since ProgressCallBack needs it
    // to place the change.
    if (!parts.main || !parts.change || !changeText || !node()->Get<Label>())
        return std::nullopt;
    addText = changeText;
    return parts;
}

void UIProsCommonText::Remember(int64_t v, bool bChangeVisible) {
    value = v;
    // With the change always visible the threshold lies just under 0, so a change of 0 passes the
    // test; otherwise 0 is not above 0 and stays hidden. A change of -20 passes in both cases, as
    // its magnitude is compared.
    atleast = bChangeVisible ? 0 : AlwaysShown;
}

void UIProsCommonText::InstallCallbacks(UINodeNumberRunTween& change) {
    // Callbacks are set only where none exist, so repeated setter calls do not replace them. They
    // hold no figures of their own and pick up each new change from the members.
    if (!change.progressLongCallback)
        change.progressLongCallback = Bind(this, [this](int64_t shown) { ProgressCallBack(shown); });
    if (!change.endCallback)
        change.endCallback = Bind(this, [this](const Ref<UINodeBaseTween>& tween) { EndCallBack(tween); });
}

void UIProsCommonText::SetData(int64_t text, int64_t v, bool bChangeVisible) {
    const std::optional<Parts> parts = Find();
    if (!parts)
        return;
    parts->main->RunTween(text);
    // The change restarts from 0 for each new value, unlike in SetDataNew, where a visible change
    // goes on from what it shows.
    parts->change->SetNumber(int64_t{0});
    Remember(v, bChangeVisible);
    if (static_cast<double>(Magnitude(v)) <= atleast) {
        SetActive(addText, false);
        return;
    }
    SetActive(addText, true);
    InstallCallbacks(*parts->change);
    parts->change->RunTween(Magnitude(v));
}

void UIProsCommonText::SetDataNew(int64_t text, int64_t v, bool bChangeVisible) {
    const std::optional<Parts> parts = Find();
    if (!parts)
        return;
    parts->main->RunTween(text);
    Remember(v, bChangeVisible);
    ShowChange(*parts->change, v, true);
}

void UIProsCommonText::OnlySetDataNew(int64_t text, int64_t v, bool bChangeVisible) {
    const std::optional<Parts> parts = Find();
    if (!parts)
        return;
    parts->main->SetNumber(text);
    Remember(v, bChangeVisible);
    ShowChange(*parts->change, v, false);
}

void UIProsCommonText::ShowChange(UINodeNumberRunTween& change, int64_t v, bool countOn) {
    InstallCallbacks(change);
    if (static_cast<double>(Magnitude(v)) > atleast) {
        if (addText->node()->active()) {
            if (countOn)
                change.RunTween(Magnitude(v));
            else
                change.SetNumber(Magnitude(v));
        } else {
            SetActive(addText, true);
            // The sign in `v` does no harm here, because ProgressCallBack formats the magnitude.
            change.SetNumber(v);
        }
    } else {
        change.SetNumber(int64_t{0});
        SetActive(addText, false);
    }
}

void UIProsCommonText::ProgressCallBack(int64_t curV) {
    const Ref<Label> number = node()->Get<Label>();
    if (!number || !addText)
        return;
    // The number's box is fitted to its text first, and the change is then put at x equal to that
    // width. A number 120 wide places the change at x = 120.
    number->node()->SetSize(0, number->preferredWidth());
    // The sign is decided by the whole change, not by the step shown: for `value` -20, a step of 7
    // already uses LossText. A change of 0 counts as a gain.
    const std::string shown =
        ClientText(atleast <= static_cast<double>(value) ? GainText : LossText, static_cast<float>(Magnitude(curV)));
    SetText(addText, shown);
    if (const Ref<TextImage> pictures = addText->node()->Get<TextImage>())
        pictures->UpdateContent(shown);
    addText->node()->SetSize(0, addText->preferredWidth());
    Vector3 place = addText->node()->localPosition();
    place.x = number->preferredWidth();
    addText->node()->SetLocalPosition(place);
}

void UIProsCommonText::EndCallBack(const Ref<UINodeBaseTween>& tween) {
    // The last redraw uses the stored change, so the label ends on the exact figure. Tweens of
    // another type are ignored.
    if (As<UINodeNumberRunTween>(tween))
        ProgressCallBack(value);
}

} // namespace game::holy_mark
