/*
 * Clones the template listed under a number and attaches a CreateGameObjectBindData with that
 * number and the caller's data, so the copy carries what it was made for.
 */
#include "ui/widgets/items/CreateGameObjectBindID.h"

#include "engine/scene/Node.h"

namespace game {

void CreateGameObjectBindID::IDData::Describe(Class<IDData>& c) {
    c.Field<&IDData::m_id>();
    c.Field<&IDData::m_gameObject>();
}

void CreateGameObjectBindID::Describe(Class<CreateGameObjectBindID>& c) {
    c.Base<Component>();
    c.Field<&CreateGameObjectBindID::m_list>();
}

Ref<Node> CreateGameObjectBindID::CreateGameObject(int id, const Value& data, const Ref<Node>& parent) {
    // Entries without a node do not match, so an empty one cannot stand in for a filled one with
    // the same id.
    const Ref<Node> source =
        m_list.Find([&](const IDData& it) { return it.m_id == id && it.m_gameObject; }).m_gameObject;
    if (!source)
        return nullptr;
    const Ref<Node> copy = source->Clone(parent ? parent : node());
    const Ref<CreateGameObjectBindData> binding = copy->Add<CreateGameObjectBindData>();
    binding->m_id = id;
    binding->m_data = data;
    return copy;
}

} // namespace game
