/*
 * Clones a template into ten cards named "0" to "9", spreads them round an ellipse and turns them
 * one step per button press. The order of objList holds the state of the ring: the card at index
 * halfSize is in front. A turn moves one card from one end of the list to the other, then
 * setPosition and setDeeps run again over the whole list.
 */
#include "heroes/holy_mark/ui/making/HolyMarkCardMove.h"

#include "heroes/holy_mark/ui/making/HolyMarkMakeItem.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/layout/EllipseCarousel.h"

namespace game::holy_mark {
namespace {

constexpr int CardCount = 10;
constexpr float FrontScale = 1.5f;
constexpr float ScaleSeconds = 0.3f;
constexpr float MoveSeconds = 1;

} // namespace

void HolyMarkCardMove::Describe(Class<HolyMarkCardMove>& c) {
    c.Base<Component>();
    c.Field<&HolyMarkCardMove::markTemplateItem>();
    c.Field<&HolyMarkCardMove::CardMoveCircle>();
    c.Field<&HolyMarkCardMove::startAngle>();
    c.Field<&HolyMarkCardMove::moveSpeed>();
    c.Method<&HolyMarkCardMove::OnLeftBtnClick>();
    c.Method<&HolyMarkCardMove::RightBtnClick>();
}

void HolyMarkCardMove::OnEnable() {
    Component::OnEnable();
    init();
}

void HolyMarkCardMove::init() {
    // Without CardMoveCircle, A and B keep their defaults of 200 and 70.
    if (CardMoveCircle) {
        A = CardMoveCircle->size().x;
        B = CardMoveCircle->size().y;
        const Vector3 centre = CardMoveCircle->position();
        screenCenterPos = {centre.x, centre.y};
    }
    // In whole numbers (10 - 1) / 2 is 4, so index 4 is the front, with four cards before it and
    // five after, 36 degrees apart.
    halfSize = (CardCount - 1) / 2;
    deltaAngle = 360.0f / CardCount;
    for (int i = 0; i < CardCount; ++i) {
        // A card already found by name is neither cloned nor listed again, so a second enabling
        // adds none.
        Ref<Node> card = node()->FindBelow(std::to_string(i));
        if (!card && markTemplateItem) {
            card = markTemplateItem->Clone(node());
            card->SetActive(true);
            card->SetLocalPosition({1, 1, 1});
            card->SetLocalScale({1, 1, 1});
            card->SetName(std::to_string(i));
            objList.Add(card);
        }
        if (card)
            if (const Ref<HolyMarkMakeItem> item = card->Get<HolyMarkMakeItem>())
                item->InitData(i + 1, {});
    }
    for (int i = 0; i < objList.Count(); ++i) {
        setPosition(i, false);
        setDeeps(i);
    }
}

void HolyMarkCardMove::setPosition(int index, bool userTweener) {
    if (index < 0 || index >= objList.Count())
        return;
    const Ref<Node>& card = objList[index];
    // startAngle belongs to the front card. Index 2 lies 36 * (4 - 2) = 72 degrees before it,
    // index 7 lies 108 after it.
    float angle = startAngle;
    float scale = 1;
    if (index < halfSize)
        angle -= deltaAngle * static_cast<float>(halfSize - index);
    else if (index > halfSize)
        angle += deltaAngle * static_cast<float>(index - halfSize);
    else
        scale = FrontScale;
    UITween::ScaleTo(card, ScaleSeconds, Vector3{scale, scale, 1});
    if (const Ref<HolyMarkMakeItem> item = card->Get<HolyMarkMakeItem>())
        item->Select(index == halfSize);
    const Vector2 place = EllipseCarousel::Place(screenCenterPos, A, B, angle);
    const Vector3 target{place.x, place.y, card->position().z};
    if (userTweener)
        UITween::Move(card, card->position(), target, MoveSeconds);
    else
        card->SetPosition(target);
}

void HolyMarkCardMove::setDeeps(int index) {
    // Run in rising order, this puts indices 5 to 9 one after another into place 4, each pushing
    // the earlier ones back. With no other children the order ends as 0 1 2 3 9 8 7 6 5 4, the
    // front card last.
    if (index >= 0 && index < objList.Count())
        objList[index]->SetSiblingIndex(std::min(index, halfSize));
}

void HolyMarkCardMove::OnLeftBtnClick() {
    if (objList.IsEmpty())
        return;
    // The card at index 5 thereby becomes the front one.
    objList.Add(objList.RemoveAt(0));
    for (int i = 0; i < objList.Count(); ++i) {
        setPosition(i, true);
        setDeeps(i);
    }
}

void HolyMarkCardMove::RightBtnClick() {
    if (objList.IsEmpty())
        return;
    objList.Insert(0, objList.RemoveLast());
    for (int i = 0; i < objList.Count(); ++i) {
        setPosition(i, true);
        setDeeps(i);
    }
}

} // namespace game::holy_mark
