/*
 * Switches a label and its outline between their own look and grey. The own look is stored once,
 * before the first change, and switching back reads it from there.
 */
#include "ui/effects/TextGray.h"

#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "ui/ColorUtils.h"
#include "ui/effects/UIEffectMgr.h"

namespace game {

void TextGray::Remember() {
    // The first call wins, whether it comes from OnCreate or SetGray. A later capture could store
    // the grey as the colour to restore.
    if (std::exchange(remembered, true))
        return;
    if (const auto txt = node()->Get<Label>()) {
        sColor = txt->color();
        sMaterial = txt->material();
    }
    if (const auto outline = node()->Get<Outline>())
        outlineColor = outline->color();
}

void TextGray::SetGray(bool b) {
    Remember(); // on an inactive node the component has not been created yet
    if (const auto txt = node()->Get<Label>()) {
        txt->SetColor(b ? ColorUtils::GrayColor : sColor);
        if (!b)
            txt->SetMaterial(sMaterial);
        else if (const auto manager = UIEffectMgr::singleton())
            txt->SetMaterial(manager->GrayMaterial());
    }
    if (const auto outline = node()->Get<Outline>())
        outline->SetColor(b ? ColorUtils::OutLineGrayColor : outlineColor);
}

} // namespace game
