/*
 * Shows one tip for its row's time: SetID stores that time, OnStart starts the timer from it, and
 * the timer ends in a fade that closes the window.
 */
#include "social/guide/ui/GuideTipUI.h"

#include "base/Class.h"
#include "social/guide/Tables.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {
namespace {

constexpr float FadeSeconds = 0.4f;

} // namespace

void GuideTipUI::Describe(Class<GuideTipUI>& c) {
    c.Base<View>();
    c.Field<&GuideTipUI::m_tip>();
}

void GuideTipUI::ShowTip(int id) {
    if (const auto view = As<GuideTipUI>(UIMgr::singleton()->Open(UIName)))
        view->SetID(id);
}

void GuideTipUI::SetID(int id) {
    const Ref<guideNodeTip_ITEM> row = guideNodeTip_Table::singleton()->GetItemByID(id);
    if (!row)
        return Close();
    // Without a text row the label keeps its old text and the tip still shows.
    if (const auto text = guideNodeTip_s_Table::singleton()->GetItemByID(id))
        SetText(m_tip, text->guideMsg);
    m_showTime = static_cast<float>(row->showTime);
    UITween::FadeIn(node(), FadeSeconds);
}

void GuideTipUI::OnStart() {
    // Needs SetID to have run, as m_showTime is 0 until then. At 0 no timer starts and the tip
    // stays until closed from elsewhere.
    if (m_showTime > 0)
        StartRoutine(ShowHide());
}

Routine GuideTipUI::ShowHide() {
    co_await Seconds(m_showTime);
    UITween::FadeOut(node(), FadeSeconds, Bind<&GuideTipUI::Close>(this));
}

} // namespace game::guide
