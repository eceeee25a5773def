#pragma once

// The records are the classes that cross the wire, are saved as player data or fill the skill files. They are filed by
// feature. Those in common/, services/, player/, login/ and reward/ are shared by all and live in namespace game.
//
// A record holds data and self-contained operations only. Its header gives the members and their starting values; its
// folder's Records.cpp gives the field numbers, the subtype tags and the type keys. All of these are agreed with the
// servers, misspelt names and gaps in the numbering included. A zero, false or null is not written, so a member that
// starts at another value cannot arrive as one: changing a starting value changes the protocol.

namespace game {

class PublicSerializer;

/// Gives the model the keys of all records in these folders, of their enumerations and of their collections, and makes
/// the classes creatable by name. The rows of the table file and the message envelopes are added by their own layers.
/// Repeating it changes nothing.
void RegisterRecords(PublicSerializer& model);

} // namespace game
