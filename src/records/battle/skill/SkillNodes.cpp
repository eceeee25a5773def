/*
 * Walks the objects under a root through their class tables, so a new record class needs no code
 * here. ForEachNodeWhile visits a node, then hands each listed field to VisitHeld, which opens
 * lists and references and calls back for the objects found. Visited nodes are not remembered: one
 * held twice is visited twice, and a cycle would not end unless the visitor stops it.
 */
#include "records/battle/skill/SkillNodes.h"

#include "base/ClassInfo.h"
#include "records/codec/NodeIds.h"

namespace game::battle {
namespace {

const ClassInfo& ClassOfNode(const Object& node) {
    if (!node.GetClass())
        Throw(ErrorKind::InvalidOperation, node.ClassName() + " is not registered");
    return *node.GetClass();
}

void* FieldOf(const Object& node, const FieldInfo& field) {
    return field.Address(field.owner->Instance(node));
}

// Calls itself for list elements, so lists of lists are opened too; numbers and texts hold no node
// and end here.
void VisitHeld(const TypeInfo& type, const void* value, const std::function<bool(Object&)>& visit) {
    if (type.kind == TypeKind::List) {
        for (int i = 0; i < type.list->count(value); ++i)
            VisitHeld(*type.element, type.ElementAt(value, i), visit);
    } else if (type.kind == TypeKind::Ref) {
        if (Object* node = type.reference->get(value))
            ForEachNodeWhile(*node, visit);
    }
}

} // namespace

void ForEachNode(Object& root, const std::function<void(Object&)>& visit) {
    ForEachNodeWhile(root, [&](Object& node) {
        visit(node);
        return true;
    });
}

void ForEachNodeWhile(Object& root, const std::function<bool(Object&)>& visit) {
    // False cuts off just this branch; the nodes beside it are still visited.
    if (!visit(root))
        return;
    for (const FieldInfo* field : ClassOfNode(root).allFields)
        VisitHeld(*field->type, FieldOf(root, *field), visit);
}

// The pointer leads into the node itself, so writing through it changes the node's GUID.
NullableString* NodeId(Object& node) {
    const FieldInfo* field = ClassOfNode(node).FindField("GUID");
    return field ? static_cast<NullableString*>(FieldOf(node, *field)) : nullptr;
}

Ref<Object> ShallowCopy(const Object& node) {
    const ClassInfo& info = ClassOfNode(node);
    // Its GUID is the node's, as everything else listed.
    const Ref<Object> copy = codec::NodeIds::MakeToCopy(info);
    for (const FieldInfo* field : info.allFields)
        field->type->assign(FieldOf(*copy, *field), FieldOf(node, *field));
    return copy;
}

} // namespace game::battle
