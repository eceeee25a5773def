#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

class Image;

/// Separators across a bar, one for every `m_oneValue` units of its maximum. A remainder shortens the last segment.
/// It lays itself out again when the bar's width changes.
class SpliteImg final : public Component {
public:
    static void Describe(Class<SpliteImg>& c);

    void SetMax(int max);
    /// The maximum of the last layout.
    int NowMax() const { return nowMax; }

    int m_oneValue = 50;
    Ref<Node> m_parent;
    /// The template, and the first separator.
    Ref<Image> m_spliteImg;
    float m_leftOffset = 0;
    float m_rightOffset = 0;
    List<Ref<Image>> m_childs;

private:
    void OnCreate() override;
    void OnUpdate() override;
    float UsableWidth() const;

    float lastAllWidth = 0;
    int nowMax = 0;
};

} // namespace game
