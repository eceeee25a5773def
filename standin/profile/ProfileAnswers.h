#pragma once

#include "economy/profile/api/RenameRules.h"
#include "records/profile/PlayerInitData.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// Level, experience, name, display model and battle value are those of the server's player; the rest of the profile
/// is in `saved`. A name of the rules' length and form that nobody holds, the player included, is accepted, for its
/// price, once the interval since the last rename has passed, and so is any portrait or frame. The risker rank is the
/// highest of the ladder whose condition the player meets, pushed at the selection and whenever it moves.
///
/// The player's battle value is that of the main line's team, as the client's team reckons it: each hero's from the
/// attributes and skills with which it fights, with the fetter skills that the team gives it. It is reckoned again
/// after every round of calls, so that it follows the team and the heroes, and pushed when it moved.
class ProfileAnswers final : public Answers {
public:
    static constexpr const char* TakenName = "Brann";
    /// The answer to a rename that the player cannot pay for, after the purse's own offer of diamonds: none of the
    /// codes of a name's refusal, so that the rename window keeps the name and the dialog as they are and shows no
    /// error.
    static constexpr NameCheckError Unpaid = static_cast<NameCheckError>(5);
    /// The answer to a rename before the days of the value table's interval have passed since the last one taken: none
    /// of those codes either, so that the window stays as it is, and nothing is charged.
    static constexpr NameCheckError TooSoon = static_cast<NameCheckError>(6);

    explicit ProfileAnswers(GameServer& server);

    void BeforeSelection() override;
    void PushOnSelection() override;
    /// A day begun in the game is a day of logging in too, in a row with the last one only where it is the next.
    void OnNewDay(DateTime today) override;
    /// A character named today has logged in on that day alone, and has spent no time in the game before.
    void OnNewCharacter(DateTime named) override;

    /// The battle value of a stored team's places, the first place being slot 1; a place whose hero the player does
    /// not own counts nothing.
    int64_t TeamBattleValue(const List<Guid>& places) const;
    /// The player's battle value as it stands now, without storing it.
    int64_t BattleValue() const;
    /// Adds to the player's experience, through as many levels as it reaches, and pushes the new level and the gain.
    /// At the top level it stops at the largest int, so that a grant is never refused for it.
    void GainExp(int64_t exp);
    /// The id of the last row of the risker ladder whose condition is met; 0 before the first.
    int Rank() const;

    const Ref<profile::PlayerInitData> saved = New<profile::PlayerInitData>();
    /// What the name rules hold against a name, by the bounds of the server's value table: the rename's and the new
    /// character's.
    profile::NameFault NameFaultOf(std::string_view name);

    /// The risker rank last pushed.
    int rank = 0;
    /// The days in a row on which the player has logged in, the stand-in's first among them: the day after the last
    /// one counted adds one as the player is selected on it or plays into it, and a later one starts again at one.
    int loginDays = 2;
    /// The seconds in the game before the last selection; each selection adds the time since the one before.
    int onlineSeconds = 1800;

private:
    /// A level and the experience gained in it.
    struct Progress {
        int level;
        int64_t exp;
    };
    /// Through as many levels as the experience reaches.
    Progress Levelled(Progress progress);
    void Rename(const std::string& name);
    /// Whether the days of the rename interval have not yet passed since the last rename, at `now`. A clock set back
    /// before that rename is inside it.
    bool TooSoonToRename(DateTime now);
    /// Stores the battle value and pushes it when it moved.
    void FollowBattleValue();
    /// Pushes the risker rank when it moved.
    void FollowRank();
    bool Wear(int& worn, int id);

    /// The first login in which the player was last selected: the battle value follows the heroes once the player is
    /// in the game (and the client's tables with it), and is pushed only to the player of that login.
    std::optional<int> selectedLogin;
    /// The last day counted in the login days, and when the player was last selected.
    DateTime lastLoginDay;
    std::optional<DateTime> selectedAt;
    /// When the last rename was taken, which no record carries: the server keeps it across logins. None before the
    /// first.
    std::optional<DateTime> renamedAt;
};

} // namespace game::standin
