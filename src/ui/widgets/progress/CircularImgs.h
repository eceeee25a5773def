#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

class Image;
class Label;

/// A ring chart of images with a clockwise fill, which sweep one after another.
class CircularImgs final : public Component {
public:
    static void Describe(Class<CircularImgs>& c);

    /// One percentage for each image.
    void SetData(const List<int>& vs);

    List<Ref<Image>> m_imgs;
    /// There may be fewer than images.
    List<Ref<Label>> m_txts;
    /// The seconds of a full circle.
    float m_effectTime = 1;
};

} // namespace game
