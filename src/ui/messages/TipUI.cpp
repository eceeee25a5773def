/*
 * Holds the tip window and the tips whose heights TipMgr stacks by.
 */
#include "ui/messages/TipUI.h"

namespace game {

namespace {

constexpr float RoomAroundText = 100;

} // namespace

void TipUI::Describe(Class<TipUI>& c) {
    c.Base<View>();
    c.Field<&TipUI::rootTrans>();
}

void TipItem::Describe(Class<TipItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TipItem::disTime>();
    c.Field<&TipItem::text>();
    c.Field<&TipItem::offeTop>();
}

void TipItem::InitUI(const std::string& txt) {
    SetText(text, txt);
}

// A text 40 high gives a background of 140 and, with the default offeTop of 10, a stack height of
// 150. A missing label counts as 0.
void TipItem::CalSize() {
    node()->SetSize(1, (text ? text->node()->size().y : 0) + RoomAroundText);
    height = node()->size().y + offeTop;
}

void TipItem::SetPos(float posY) {
    const Vector3 place = node()->localPosition();
    node()->SetLocalPosition({place.x, posY, place.z});
}

} // namespace game
