#pragma once

// What the browser reads of a mode's rows. A mode's table rows, or wrappers of them, implement these; the "S" rows are
// the texts of the player's language.

#include "base/List.h"

#include <string>

namespace game::challenge {

class IChallengePiece {
public:
    virtual ~IChallengePiece() = default;
};

class IChallengeSPiece {
public:
    virtual ~IChallengeSPiece() = default;
};

class IChallengeSection {
public:
    virtual ~IChallengeSection() = default;

    virtual int I_belong_piece_id() const = 0;
    /// The player level that entering the section needs.
    virtual int I_unlock_lv() const = 0;
    /// Below "UI/Dynamic/ChallengeCommon/".
    virtual std::string I_pic_name() const = 0;
};

class IChallengeSSection {
public:
    virtual ~IChallengeSSection() = default;

    virtual std::string I_section_name() const = 0;
};

class IChallengeChapter {
public:
    virtual ~IChallengeChapter() = default;

    virtual int I_belong_section_id() const = 0;
    /// The chapter that must have been won first; -1 for none.
    virtual int I_unlock_chapter_id() const = 0;
    virtual int I_stage_ID() const = 0;
    /// The reward ids shown for the chapter.
    virtual List<int> I_rewards_show() const = 0;
};

/// No mode supplies it.
class IChallengeSChapter {
public:
    virtual ~IChallengeSChapter() = default;
};

} // namespace game::challenge
