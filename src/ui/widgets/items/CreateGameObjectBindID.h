#pragma once

#include "base/List.h"
#include "base/Value.h"
#include "engine/scene/Component.h"

namespace game {

/// What a node was made for; set by whoever adds it.
class CreateGameObjectBindData final : public Component {
public:
    int m_id = 0;
    Value m_data;

private:
    void OnDestroy() override { m_data = nullptr; }
};

/// Makes copies of templates that are known by number.
class CreateGameObjectBindID final : public Component {
public:
    struct IDData {
        static void Describe(Class<IDData>& c);

        int m_id = 0;
        Ref<Node> m_gameObject;
    };

    static void Describe(Class<CreateGameObjectBindID>& c);

    /// Under this node unless a parent is given. Null for an unknown id.
    Ref<Node> CreateGameObject(int id, const Value& data, const Ref<Node>& parent = {});

    List<IDData> m_list;
};

} // namespace game
