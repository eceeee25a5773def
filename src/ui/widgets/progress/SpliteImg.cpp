/*
 * Places separator images at the segment borders of a bar and keeps them in `m_childs` as a pool.
 * Each layout hides them all, shows as many as it needs and clones the template when the pool runs
 * short. OnUpdate repeats the layout with the stored maximum.
 */
#include "ui/widgets/progress/SpliteImg.h"

#include "base/Class.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace game {

void SpliteImg::Describe(Class<SpliteImg>& c) {
    c.Base<Component>();
    c.Field<&SpliteImg::m_oneValue>();
    c.Field<&SpliteImg::m_parent>();
    c.Field<&SpliteImg::m_spliteImg>();
    c.Field<&SpliteImg::m_leftOffset>();
    c.Field<&SpliteImg::m_rightOffset>();
    c.Field<&SpliteImg::m_childs>();
}

void SpliteImg::OnCreate() {
    // At the front, so that the template is used before any copy is made.
    if (m_spliteImg && !m_childs.Contains(m_spliteImg))
        m_childs.Insert(0, m_spliteImg);
}

float SpliteImg::UsableWidth() const {
    return m_parent ? m_parent->rect().width - m_leftOffset - m_rightOffset : 0;
}

void SpliteImg::SetMax(int max) {
    nowMax = max;
    // A unit of 0 gives no segments, and so no separators.
    const int q = m_oneValue == 0 ? 0 : max / m_oneValue;
    const int r = max - q * m_oneValue;
    const float width = UsableWidth();
    lastAllWidth = width;
    const float segment = q == 0 ? 0 : width / q;

    List<float> places;
    if (r >= 1) {
        for (int i = 1; i < q; ++i)
            places.Add(segment * i);
        if (q >= 1)
            places.Add(segment * (q - 1) + segment * r / m_oneValue);
    } else {
        // The right end gets none: 200 in units of 50 over a width of 400 gives 100, 200 and 300.
        for (int i = 1; i < q; ++i)
            places.Add(segment * i);
    }

    for (const Ref<Image>& child : m_childs)
        if (child)
            child->node()->SetActive(false);
    for (int i = 0; i < places.Count(); ++i) {
        Ref<Image> separator = i < m_childs.Count() ? m_childs[i] : nullptr;
        if (!separator) {
            if (!m_spliteImg || !m_parent)
                return;
            const Ref<Node> copy = m_spliteImg->node()->Clone(m_parent);
            separator = copy->Get<Image>();
            if (i < m_childs.Count())
                m_childs[i] = separator;
            else
                m_childs.Add(separator);
        }
        separator->node()->SetActive(true);
        separator->node()->SetLocalScale({1, 1, 1});
        separator->node()->SetAnchoredPosition3D({places[i] - 1, 0, 0});
    }
}

void SpliteImg::OnUpdate() {
    // Also catches a SetMax that came before the parent had its width. The tolerance ignores tiny
    // changes.
    if (std::abs(UsableWidth() - lastAllWidth) > 0.1f)
        SetMax(nowMax);
}

} // namespace game
