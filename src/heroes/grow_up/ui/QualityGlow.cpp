/*
 * Picks a glow effect by quality and swaps glows on a badge, hiding the last one instead of
 * destroying it so that it can be shown again.
 */
#include "heroes/grow_up/ui/QualityGlow.h"

#include "engine/canvas/graphics/Image.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::grow_up {

const char* QualityGlow(int quality) {
    switch (quality) {
    case 5:
        return "Ui_ChuanShuoLiuGuang_Ty_01";
    case 4:
        return "Ui_ShiShiLiuGuang_Ty_01";
    // Qualities other than 4 and 5 share this effect.
    default:
        return "Ui_XiYouLiuGuang_Ty_01";
    }
}

void ShowQualityGlow(const Ref<Image>& image, int quality, int& lastQuality, Dict<int, Ref<Node>>& glows, Vector3 scale,
                     int depth) {
    if (!image || quality == lastQuality)
        return;
    // The old glow is looked up under the old quality, so this must happen before lastQuality is
    // overwritten.
    if (const Ref<Node> last = glows.Get(lastQuality))
        last->SetActive(false);
    lastQuality = quality;
    if (const Ref<Node> shown = glows.Get(quality)) {
        shown->SetActive(true);
        return;
    }
    if (const Ref<UIEffect> made = UIEffectMgr::singleton()->CreateEffect(QualityGlow(quality), image->node())) {
        made->node()->SetLocalScale(scale);
        made->SetDepth(depth);
        glows.Set(quality, made->node());
    }
}

} // namespace game::grow_up
