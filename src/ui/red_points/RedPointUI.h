#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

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
    /// The serial of the item of a list whose count the badge shows now, 0 for none. A cell that shows another item
    /// hands its badge on to that item's check rather than making a new one.
    std::uint64_t holder = 0;
};

} // namespace game
