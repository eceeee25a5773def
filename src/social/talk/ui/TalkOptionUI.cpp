/*
 * Fills one option button from its data and raises the option's id when it is clicked. Init stores
 * the data before Show reads it, and Show does not test it for null, so the option must exist.
 * Parts of the layout may be absent; each is tested before use.
 */
#include "social/talk/ui/TalkOptionUI.h"

#include "base/Class.h"
#include "economy/money/api/MoneyIconUI.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Label.h"

namespace game::talk {
namespace {

constexpr float GreyAlpha = 0.5f;

} // namespace

void TalkOptionUI::Describe(Class<TalkOptionUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TalkOptionUI::txt>();
    c.Field<&TalkOptionUI::specialSign>();
    c.Field<&TalkOptionUI::ContentRoot>();
    c.Field<&TalkOptionUI::cg>();
    c.Field<&TalkOptionUI::costRoot>();
    c.Field<&TalkOptionUI::costType>();
    c.Field<&TalkOptionUI::costCount>();
    c.Method<&TalkOptionUI::OnClick>();
}

void TalkOptionUI::Init(const Ref<TalkOptionUIData>& option) {
    data = option;
    Show();
}

void TalkOptionUI::Show() {
    // A ready-made content object takes the place of the text, so the label is hidden.
    if (data->contentObj) {
        if (ContentRoot)
            data->contentObj->SetParent(ContentRoot);
        if (txt)
            txt->node()->SetActive(false);
    } else if (txt) {
        txt->node()->SetActive(true);
        txt->SetText(data->content);
    }
    if (specialSign)
        specialSign->SetActive(data->isRare);
    if (cg)
        cg->SetAlpha(data->isGray ? GreyAlpha : 1);
    if (costRoot)
        costRoot->SetActive(data->haveCost);
    // Without a cost the icon and count keep their old values, unseen under the hidden costRoot.
    if (!data->haveCost)
        return;
    if (costType)
        costType->ResetIcon(data->costMoneyType);
    if (costCount) {
        costCount->SetText(std::to_string(data->costCount));
        // An alpha of 0 means no colour was given, and the label keeps the one it has.
        if (data->costTxtColor.a > 0)
            costCount->SetColor(data->costTxtColor);
    }
}

void TalkOptionUI::OnClick() {
    // Before Init there is no data, and a click then does nothing.
    if (!data || data->isGray)
        return;
    onClick.Raise(data->id);
}

} // namespace game::talk
