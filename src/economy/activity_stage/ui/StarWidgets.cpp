/*
 * Switches a star between lit and unlit, and fills a condition line with its text and star.
 */
#include "economy/activity_stage/ui/StarWidgets.h"

#include "engine/canvas/graphics/Image.h"

namespace game::activity_stage {

void Star::Describe(Class<Star>& c) {
    c.Base<UIItemWidget>();
    c.Field<&Star::imgStarBg>();
    c.Field<&Star::starLightObjs>();
}

void Star::SetLight(bool light) {
    // The background is the unlit look, so it is switched opposite to the lit parts.
    if (imgStarBg)
        imgStarBg->SetEnabled(!light);
    SetActive(starLightObjs, light);
}

void StarMsg::Describe(Class<StarMsg>& c) {
    c.Base<UIItemWidget>();
    c.Field<&StarMsg::msgText>();
    c.Field<&StarMsg::star>();
}

void StarMsg::Init(const std::string& msg, bool light) {
    SetText(msgText, msg);
    if (const Ref<Star> shown = star ? star->Get<Star>() : nullptr)
        shown->SetLight(light);
}

} // namespace game::activity_stage
