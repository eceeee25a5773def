#pragma once

#include "engine/scene/Component.h"

namespace game {

class Image;
class Label;

/// One badge: the number if `showText` is set, or else the plain dot.
class RedPointUI final : public Component {
public:
    static void Describe(Class<RedPointUI>& c);

    /// The badge is hidden unless the count is above 0.
    void ShowCount(int count);

    Ref<Label> m_text;
    Ref<Image> m_img;
    bool showText = false;
};

} // namespace game
