#pragma once

// The arena's request rules: whether a challenge may start, whether a player of the ranking may be liked, and whether
// a motto may be saved. Each is a function of the state it reads, the time and the values, so that the arena's
// windows ask it to offer or refuse, its logic before it sends, and the server with the state it keeps:
//
//     if (!ChallengeWaitOver(now, waitUntil))
//         ...                                      // the window's tip, or the server's refusal
//
// What only the server can tell (who stands where, the challenges and likes it spends, the team it fights) it checks
// beside them.

#include "base/Text.h"

#include <string_view>

namespace game::arena {

// A challenge.

/// Whether the wait after a lost challenge is over at that clock second: at the second it ends, or without a wait
/// (-1).
inline bool ChallengeWaitOver(int now, int waitUntil) {
    return waitUntil == -1 || now >= waitUntil;
}

/// Whether so many challenges left today allow one more.
inline bool HasChallengesLeft(int challenges) {
    return challenges > 0;
}

// A like.

/// Whether the ranking offers a like of the player at that place: another player's, up to the last place that may
/// be liked.
inline bool MayBeLiked(int place, bool mine, int lastLikedPlace) {
    return !mine && place >= 1 && place <= lastLikedPlace;
}

/// Whether so many likes left today allow one more.
inline bool HasLikesLeft(int likes) {
    return likes > 0;
}

/// Whether one player may like another again who has had so many of his likes today.
inline bool MayLikeAgain(int given, int mostForOnePlayer) {
    return given < mostForOnePlayer;
}

// A motto.

/// Whether the motto fits its length, counted in 16-bit units.
inline bool MottoFits(std::string_view motto, int longest) {
    return Length16(motto) <= longest;
}

} // namespace game::arena
