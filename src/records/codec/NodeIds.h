#pragma once

// The GUID members that name the nodes of a record tree, such as a skill's actions and impacts. A record made by its
// constructor has a new one; a record that the reader makes draws none, since the read then gives it the one that
// the data holds, and only one that the data leaves without gets a new one when its read ends.

#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

class ClassInfo;

/// The starting value of a record's GUID member: the text of a new Guid, or null while the reader makes the record.
NullableString NewNodeId();

} // namespace game

namespace game::codec::NodeIds {

namespace detail {
extern constinit thread_local size_t waiting;
void GiveWaiting(size_t from);
} // namespace detail

/// Where the read of one value begins.
inline size_t Mark() {
    return detail::waiting;
}

/// Gives a new GUID to each object made since the mark that the read left without one.
inline void Settle(size_t mark) {
    if (detail::waiting != mark)
        detail::GiveWaiting(mark);
}

/// An object of the class for the reader to fill, with what its constructor made: those of them that end up without a
/// GUID get one at the next Settle of an earlier mark.
Ref<Object> MakeToRead(const ClassInfo& info);

/// An object of the class, and what its constructor made, without GUIDs: for a copy that sets every listed field.
Ref<Object> MakeToCopy(const ClassInfo& info);

} // namespace game::codec::NodeIds
