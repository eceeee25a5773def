/*
 * Joins a toggle to what a tab shows and reports. SetData puts it into the bar's group and takes
 * the click event; from then on a change of the toggle swaps the selected and unselected looks and
 * raises that event. The derived button also moves its red point between two places.
 */
#include "ui/widgets/tabs/ITabSimpleBtn.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/controls/Toggle.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/widgets/tabs/TabMgr.h"

namespace game {

void ITabSimpleBtn::Describe(Class<ITabSimpleBtn>& c) {
    c.Base<UIItemWidget>();
    c.Abstract();
    c.Field<&ITabSimpleBtn::selectGo>();
    c.Field<&ITabSimpleBtn::unSelectGo>();
    c.Field<&ITabSimpleBtn::selectName>();
    c.Field<&ITabSimpleBtn::unSelectName>();
    c.Field<&ITabSimpleBtn::icon>();
    c.Field<&ITabSimpleBtn::redPointParent>();
    c.Field<&ITabSimpleBtn::tog>();
    c.Method<&ITabSimpleBtn::OnValueChanged>();
}

void ITabSimpleBtn::SetData(const Ref<ToggleGroup>& toggleGroup, const Event<>& onClickCallBack) {
    OnClickCallBack = onClickCallBack;
    if (tog)
        tog->SetGroup(toggleGroup);
}

void ITabSimpleBtn::SetIcon(const Ref<Sprite>& sprite) {
    // Without a sprite the present icon stays as it is, shown or hidden.
    if (!icon || !sprite)
        return;
    icon->SetSprite(sprite);
    SetActive(icon, true);
}

void ITabSimpleBtn::SetIcon(const std::string& path) {
    if (path.empty())
        return;
    SetPicture(icon, path);
    SetActive(icon, true);
}

void ITabSimpleBtn::SetName(const std::string& str) {
    SetText(selectName, str);
    SetText(unSelectName, str);
}

void ITabSimpleBtn::Select() {
    // The look and the event follow from OnValueChanged, which the toggle calls.
    tog->SetOn(true);
}

void ITabSimpleBtn::OnValueChanged(bool isOn) {
    SetActive(selectGo, isOn);
    SetActive(unSelectGo, !isOn);
    // The selected tab takes no taps, so it can't be switched off or clicked again until another
    // one is selected.
    SetInteractable(tog, !isOn);
    if (isOn)
        OnClickCallBack.Raise();
}

void ITabSimpleBtn::RegRedPoint(RedPointEnum::PointType type, int id) {
    if (type == RedPointEnum::PointType::None || !redPointParent)
        return;
    // An id of 0 is a real one and gets the anchor with an id below.
    if (id < 0)
        return redPointParent->Add<RedPointParent>()->SetPointType(type);
    const Ref<RedPointParentID> anchor = redPointParent->Add<RedPointParentID>();
    anchor->SetPointType(type);
    anchor->SetID(id);
}

void ITabSimpleBtn::RegSystemOpenClient(int systemOpenID) {
    // Kept even when it is not positive, since the tab list reads it to tell whether the tab is
    // open.
    m_systemID = systemOpenID;
    if (systemOpenID > 0)
        TabMgr::singleton()->AddSystemOpenClient.Raise(node(), systemOpenID);
}

void TabSimpleBtn::Describe(Class<TabSimpleBtn>& c) {
    c.Base<ITabSimpleBtn>();
    c.Field<&TabSimpleBtn::selectRedPoint>();
    c.Field<&TabSimpleBtn::unSelectRedPoint>();
}

void TabSimpleBtn::OnValueChanged(bool isOn) {
    // This raises the click event too, so its handlers run before the red point has moved.
    ITabSimpleBtn::OnValueChanged(isOn);
    if (!redPointParent || !selectRedPoint || !unSelectRedPoint)
        return;
    redPointParent->SetParent(isOn ? selectRedPoint : unSelectRedPoint);
    redPointParent->SetLocalPosition({});
}

} // namespace game
