/*
 * Draws percentages as a ring by turning each image to where the one before it ends and filling it
 * with a delayed tween of its own. The shares are not scaled, so the ring closes only when they
 * add up to 100.
 */
#include "ui/widgets/progress/CircularImgs.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/log/MyLog.h"

namespace game {

void CircularImgs::Describe(Class<CircularImgs>& c) {
    c.Base<Component>();
    c.Field<&CircularImgs::m_imgs>();
    c.Field<&CircularImgs::m_txts>();
    c.Field<&CircularImgs::m_effectTime>();
}

void CircularImgs::SetData(const List<int>& vs) {
    if (vs.Count() != m_imgs.Count())
        return MyLog::LogError("CircularImgs datas and imgs Count not same!");
    // A late segment of the former chart would otherwise draw over the new one.
    Tween::KillAllOf(this);

    float begin = 0;
    for (int i = 0; i < vs.Count(); ++i) {
        const float share = vs[i] / 100.0f;
        const Ref<Image> image = m_imgs[i];
        const Ref<Label> label = m_txts.HasIndex(i) ? m_txts[i] : nullptr;
        image->SetFillAmount(0);
        // After a first share of 25, the second image is turned by -90 degrees.
        image->node()->SetLocalAngles({0, 0, -360 * begin});
        const auto sweep = [image, label, share, percent = vs[i]](float x) {
            image->SetFillAmount(share * x);
            if (label)
                label->SetText(Format("{0}%", RoundToInt(x * percent)));
        };
        // With one second for the circle, shares of 25 and 50 make the second wait 0.25 seconds
        // and sweep for 0.5. Driving it under `this` is what lets KillAllOf find it.
        Tween::Drive(this, m_effectTime * share, sweep)->SetDelay(m_effectTime * begin);
        begin += share;
    }
}

} // namespace game
