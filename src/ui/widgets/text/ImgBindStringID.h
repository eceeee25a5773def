#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

class Label;
class Sprite;

/// Shows on its image the sprite that goes with a client string; at the start, with the one that `m_text` shows.
class ImgBindStringID final : public Component {
public:
    struct IDImg {
        static void Describe(Class<IDImg>& c);

        int m_id = 0;
        Ref<Sprite> m_sprite;
    };

    static void Describe(Class<ImgBindStringID>& c);

    /// An id without an entry changes nothing.
    void SetID(int id);

    Ref<Label> m_text;
    List<IDImg> m_list;

private:
    void OnStart() override;
};

} // namespace game
