#pragma once

// Components through which a clip switches and spawns nodes.

#include "engine/scene/Component.h"

namespace game {

/// The flag that an AniActive mirrors onto this node.
class AniChildActive final : public Component {
public:
    static void Describe(Class<AniChildActive>& c);

    bool m_active = true;
};

/// Keeps each listed node active or not, as its flag says.
class AniActive final : public Component {
public:
    static void Describe(Class<AniActive>& c);

    List<Ref<AniChildActive>> m_actives;

private:
    void OnUpdate() override;
};

/// Spawns and removes copies by id; each entry has at most one.
class AniAddEvent final : public Component {
public:
    static void Describe(Class<AniAddEvent>& c);

    struct AddData {
        static void Describe(Class<AddData>& c);

        int m_id = 0;
        Ref<Node> m_parent;
        Ref<Node> m_child; // what is copied
        Weak<Node> m_newObj;
    };

    void AddObj(int id);
    void RemoveObj(int id);

    List<AddData> m_list;
};

} // namespace game
