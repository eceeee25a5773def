/*
 * Lets objects be made for reading or copying without drawing GUIDs that would be replaced anyway.
 * MakeToRead and MakeToCopy construct with a flag set, under which NewNodeId gives null and
 * counts. Only if that count moved does MakeToRead search the new object for null GUID members and
 * list them. After the read, GiveWaiting fills those that are still null. The flag, count and list
 * are thread-local, so an object must be made and settled on one thread.
 */
#include "records/codec/NodeIds.h"

#include "base/ClassInfo.h"
#include "base/Guid.h"

#include <vector>

namespace game {

namespace {

// While the reader makes a record, and how many GUIDs were left out meanwhile.
thread_local bool making = false;
thread_local int leftOut = 0;

struct Waiting {
    Ref<Object> owner; // keeps the text below alive
    NullableString* id;
};

std::vector<Waiting>& WaitingList() {
    thread_local std::vector<Waiting> list;
    return list;
}

// Null unless the class has a stored GUID field of kind NullableString, so the caller gets an
// address it can fill later.
NullableString* NodeIdOf(Object& node) {
    const ClassInfo* info = node.GetClass();
    const FieldInfo* field = info ? info->FindField("GUID") : nullptr;
    if (!field || field->IsProperty() || field->type->kind != TypeKind::NullableString)
        return nullptr;
    return static_cast<NullableString*>(field->Address(field->owner->Instance(node)));
}

void ListWaiting(Object& node);

void ListWaitingIn(const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::List) {
        for (int i = 0; i < type.list->count(value); ++i)
            ListWaitingIn(*type.element, type.ElementAt(value, i));
    } else if (type.kind == TypeKind::Ref) {
        if (Object* held = type.reference->get(value))
            ListWaiting(*held);
    }
}

/// The node and what it holds, as its constructor left them.
void ListWaiting(Object& node) {
    // An object reached twice is listed twice. That is harmless, because GiveWaiting checks for
    // null again and keeps the first GUID.
    if (NullableString* id = NodeIdOf(node); id && id->IsNull()) {
        WaitingList().push_back({Ref<Object>(&node), id});
        // Mirrors the size of the list, which Mark and Settle compare without touching the list
        // itself.
        codec::NodeIds::detail::waiting = WaitingList().size();
    }
    if (const ClassInfo* info = node.GetClass())
        for (const FieldInfo* field : info->allFields)
            if (!field->IsProperty())
                ListWaitingIn(*field->type, field->Address(field->owner->Instance(node)));
}

Ref<Object> MakeWithoutIds(const ClassInfo& info) {
    // Restores the former flag even when the constructor throws; otherwise later objects on this
    // thread would get no GUID.
    struct Making {
        Making() : outer(making) { making = true; }
        ~Making() { making = outer; }
        const bool outer;
    } scope;
    return info.Create();
}

} // namespace

NullableString NewNodeId() {
    if (making) {
        ++leftOut;
        return {};
    }
    return Guid::NewGuid().ToString();
}

namespace codec {

constinit thread_local size_t NodeIds::detail::waiting = 0;

void NodeIds::detail::GiveWaiting(size_t from) {
    std::vector<Waiting>& list = WaitingList();
    for (size_t i = from; i < list.size(); ++i)
        if (list[i].id->IsNull())
            *list[i].id = Guid::NewGuid().ToString();
    // Entries below `from` belong to reads still under way: with 5 listed and a mark of 2, entries
    // 2 to 4 are settled and 2 remain.
    list.resize(from);
    waiting = from;
}

Ref<Object> NodeIds::MakeToRead(const ClassInfo& info) {
    const int before = leftOut;
    Ref<Object> made = MakeWithoutIds(info);
    if (leftOut != before) {
        leftOut = before;
        ListWaiting(*made);
    }
    return made;
}

Ref<Object> NodeIds::MakeToCopy(const ClassInfo& info) {
    const int before = leftOut;
    Ref<Object> made = MakeWithoutIds(info);
    leftOut = before;
    return made;
}

} // namespace codec

} // namespace game
