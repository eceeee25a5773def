#pragma once

// The dungeon's room rules: where in a room a player may place, move and take back heroes, when a room is full,
// when entering rooms is punished, which stages a room may be made on, and when a team may be readied. Each is a
// function of the state it reads, the time and the values, so that the room editor and the stage list ask it to offer
// or refuse, the dungeon's logic before it sends, and the server with the state it keeps:
//
//     if (RefusalOf(HeroPlacing{.pos = slot, .seat = me->PosInRoom, ...}) != PlaceRefusal::None)
//         ...                                      // the editor's tip, or the server's refusal
//
// What only the server can tell (whose heroes they are, the rooms and seats it keeps, the entries it counts, the
// challenges it spends) it checks beside them.

namespace game::dungeon {

/// Players of a room, and the heroes each places: a room's slots are 0 to 8, and each player's lane is the slots of
/// its seat, p, p + 3 and p + 6.
inline constexpr int RoomPlayers = 3;
inline constexpr int PlayerHeroes = 3;
inline constexpr int RoomSlots = RoomPlayers * PlayerHeroes;

/// Whether the slot is one of the lane of that seat.
inline bool InOwnLane(int pos, int seat) {
    return pos >= 0 && pos < RoomSlots && pos % RoomPlayers == seat;
}

/// Whether a room with so many players takes no more.
inline bool RoomFull(int players) {
    return players >= RoomPlayers;
}

// A hero placed in a room's slot.

struct HeroPlacing {
    /// The slot, and the seat of the player who places.
    int pos = 0;
    int seat = 0;
    /// The player has confirmed the team.
    bool confirmed = false;
    /// The hero is on hook in another room.
    bool onHookElsewhere = false;
};

enum class PlaceRefusal {
    None,
    /// No slot of a room.
    OutOfRange,
    /// The hero is on hook in another room.
    OnHook,
    /// The team is confirmed.
    Confirmed,
    /// The slot is of another player's lane.
    OtherLane,
};

/// Why the hero may not go to that slot, in the order in which the room editor asks; None when it may.
inline PlaceRefusal RefusalOf(const HeroPlacing& p) {
    if (p.pos < 0 || p.pos >= RoomSlots)
        return PlaceRefusal::OutOfRange;
    if (p.onHookElsewhere)
        return PlaceRefusal::OnHook;
    if (p.confirmed)
        return PlaceRefusal::Confirmed;
    if (!InOwnLane(p.pos, p.seat))
        return PlaceRefusal::OtherLane;
    return PlaceRefusal::None;
}

// Entering the rooms of a stage.

/// Whether the count of rooms entered starts again: so long after the last counted entry.
inline bool EntriesLapsed(int now, int lastEntry, int lapseSeconds) {
    return now >= lastEntry + lapseSeconds;
}

/// Whether the entry that makes the count so many starts the punishment.
inline bool EntryPunishes(int entries, int limit) {
    return entries > limit;
}

/// Whether entering is punished at that time; -1 for no punishment.
inline bool EntryPunished(int now, int punishUntil) {
    return punishUntil >= 0 && now < punishUntil;
}

// Rooms and teams.

/// Whether a room may be made on a stage that waits for that system; one below 1 is none.
inline bool StageOpen(int system, bool systemOpen) {
    return system < 1 || systemOpen;
}

/// Whether the owner of a room that he created may start it, with so many of its players readied (the owner, who
/// starts it, not yet among them) where it needs so many players in all.
inline bool EnoughReadied(int readied, int playersNeeded) {
    return readied >= playersNeeded - 1;
}

/// Whether a player with so many rooms on hook may take no more to battle, at his limit of them.
inline bool OnHookFull(int onHook, int limit) {
    return onHook >= limit;
}

/// Whether so many challenges left allow a team to be readied, which spends one as the room goes on hook.
inline bool HasChallengesLeft(int challenges) {
    return challenges > 0;
}

/// Whether the player may send that member out of the room: only its owner, and never himself.
inline bool MaySendOut(bool owner, bool himself) {
    return owner && !himself;
}

} // namespace game::dungeon
