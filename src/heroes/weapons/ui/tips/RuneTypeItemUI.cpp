/*
 * Draws the rows of the rune-type filter and hands their data to a loop list. InitOrReset wraps
 * each type and the click callback into one entry; a row's SetData unpacks such an entry for Show.
 * A tap gives the row itself to the callback, which can read the type from refRuneTypeData. The
 * sort button just stores its settings and sets its label.
 */
#include "heroes/weapons/ui/tips/RuneTypeItemUI.h"

#include "ui/widgets/lists/ALoopList.h"

namespace game::weapon {
namespace {

/// 3911 plus the button's type.
constexpr int ButtonTextBase = 3911;

} // namespace

// Takes the type from the table row of runeID and does not look at the runeTypeID field.
int RuneTypeItemData::type() const {
    const Ref<rune_attribute_ITEM> row = item();
    return row ? row->rune_type_id : -1;
}

void RuneTypeItemUI::Describe(Class<RuneTypeItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&RuneTypeItemUI::numberText>();
    c.Field<&RuneTypeItemUI::nameText>();
    c.Field<&RuneTypeItemUI::iconImage>();
    c.Field<&RuneTypeItemUI::descText>();
    c.Field<&RuneTypeItemUI::maskImg>();
    c.Method<&RuneTypeItemUI::OnClick>();
}

void RuneTypeItemUI::Show(const Ref<RuneTypeItemData>& data, Action<const Ref<RuneTypeItemUI>&> callback) {
    if (!data)
        return;
    refRuneTypeData = data;
    clickCB = std::move(callback);
    if (const Ref<rune_attribute_ITEM> row = data->item())
        SetPicture(iconImage, IconPath(row->iconset, row->iconimg));
    SetText(numberText, ClientText(CountText, data->number));
    SetText(nameText, data->name());
    SetText(descText, data->desc());
    // The mask is on only for a count of 0. OnClick itself does not look at the count.
    SetActive(maskImg, data->number == 0);
}

void RuneTypeItemUI::SetData(const Value& data, int) {
    // The type is tested before Get is called. A value of the right type can still hold a null
    // reference, hence the second check below.
    if (!data.Is<Ref<RuneTypeItemUIData>>())
        return;
    const Ref<RuneTypeItemUIData> entry = data.Get<Ref<RuneTypeItemUIData>>();
    if (entry)
        Show(entry->runeTypeData, entry->callback);
}

void RuneTypeItemUI::OnClick() {
    if (clickCB)
        clickCB(Ref<RuneTypeItemUI>(this));
}

void RuneTypeFilterTipsItemUI::Describe(Class<RuneTypeFilterTipsItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneTypeFilterTipsItemUI::runeTypeItemsRoot>();
    c.Field<&RuneTypeFilterTipsItemUI::maxHeight>();
    c.Field<&RuneTypeFilterTipsItemUI::runeTypeItemList>();
}

void RuneTypeFilterTipsItemUI::InitOrReset(const List<Ref<RuneTypeItemData>>& filterList,
                                           Action<const Ref<RuneTypeItemUI>&> callback) {
    if (!runeTypeItemsRoot || !runeTypeItemList)
        return;
    List<Ref<RuneTypeItemUIData>> entries;
    for (const Ref<RuneTypeItemData>& data : filterList) {
        const Ref<RuneTypeItemUIData> entry = entries.Add(New<RuneTypeItemUIData>());
        entry->runeTypeData = data;
        // Copied rather than moved, since every entry needs the callback.
        entry->callback = callback;
    }
    runeTypeItemList->SetData(entries, true);
}

void RuneTypeFilterTipsItemUI::OnLateUpdate() {
    // Tested on every late update, because the height can change after the list is filled. With
    // the default limit of 400, a panel 520 high is cut down and one of exactly 400 is left alone.
    if (node()->size().y > maxHeight)
        node()->SetSize(1, maxHeight);
}

void RuneTypeButtonItemUI::Describe(Class<RuneTypeButtonItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RuneTypeButtonItemUI::nameText>();
    c.Method<&RuneTypeButtonItemUI::OnClickBtn>();
}

void RuneTypeButtonItemUI::Init(ERuneButtonType type, EEnterType enterType, const Ref<Node>& parentTransform) {
    mType = type;
    mEnterType = enterType;
    mParentTransform = parentTransform;
    // The text ids follow the enum's numbers: Energy is 2, so its label is 3911 + 2 = 3913.
    // Renumbering the enum would change the labels.
    SetText(nameText, ClientText(ButtonTextBase + ToNumber(type)));
}

} // namespace game::weapon
