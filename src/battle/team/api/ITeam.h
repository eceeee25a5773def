#pragma once

// A team is nine slots, three rows of one front slot and two back slots behind it:
//
//     row index r = slot % 3 holds front slot r and back slots r + 3 and r + 6; row numbers are r + 1.
//
// A stored team is edited in place by the editor; an editing copy stands over battle data that a game mode gives.

#include "base/Callback.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "records/hero/DBHero.h"
#include "records/team/Enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game::team {

/// Where a slot stands, and where a hero may stand (a hero's `BattlePostion`).
enum class TeamPosition { Front = 1, back = 2, All = 3 };

/// The direction of a team switch in the editor.
enum class TeamExchangeType { NextTeam = 1, LastTeam = 2, None = 3, specific = 4 };

using HeroBattleDataExts = List<Ref<hero::HeroBattleDataExt>>;

/// The read side, which rule code uses too.
class ITeamPublic {
public:
    virtual ~ITeamPublic() = default;

    /// -1 for a temporary team and an editing copy.
    virtual int TeamID() const = 0;
    /// One entry per slot, null for an empty slot.
    virtual List<Ref<hero::IHeroPublic>> GetPublicHeros() = 0;
    /// The sum of the present entries' battle values.
    virtual int64_t TeamBattleValue() = 0;
    /// Whether a hero of that template stands in the team.
    virtual bool ContainHero(int heroID) = 0;
};

/// The editing side.
class ITeam : public ITeamPublic {
public:
    virtual int teamID() const = 0;
    virtual std::string TeamName() const = 0;
    /// Exactly one entry per slot, null for an empty slot.
    virtual List<Ref<hero::IHero>> Heros() = 0;
    /// Row numbers 1-3; others change nothing.
    virtual void ExchangeRow(int row_1, int row_2) = 0;
    /// The team's own array: writes go into the team.
    virtual List<Guid>& HeroIDArr() = 0;
    /// One entry per slot, null for an empty slot. A stored team rebuilds the same array on every call.
    virtual HeroBattleDataExts& GetHeroBattleDataExts() = 0;
    virtual void ExchangeHero(int boxId, int boxId2) = 0;
    virtual bool AddHero(int boxId, Guid newCardGuid) = 0;
    virtual void RemoveHero(int boxId) = 0;
    /// The slots that hold a hero.
    virtual int RealHerosCount() const = 0;
    /// The slots, empty ones included.
    virtual int HerosCount() = 0;
};

/// The shared team of a room of the multiplayer dungeon, which that dungeon's own editor changes.
class SpecilaTeamData : public Object {
public:
    SpecilaTeamData(std::optional<HeroBattleDataExts> team, int myPos, List<Ref<hero::IHero>> canEditHeros,
                    Action<const HeroBattleDataExts&> saveTeam, List<int> chuzhengList = {})
        : SaveTeam(std::move(saveTeam)) {
        if (!team) {
            MyLog::LogError("taem si null");
            return;
        }
        if (team->Count() != 9)
            MyLog::LogError("team.length:{0},not equal:{1}", team->Count(), 9);
        if (myPos < 0 || myPos > 3)
            MyLog::LogError("myPos:{0},not < 0 or >3", myPos);
        this->team = std::move(*team);
        this->myPos = myPos;
        canToBattleHeros = std::move(canEditHeros);
        this->chuzhengList = std::move(chuzhengList);
    }

    /// Replaces the entry; false, after an error line, for a position outside the team.
    bool AddHero(int pos, const Ref<hero::HeroBattleDataExt>& hero) {
        if (!Inside(pos))
            return false;
        team[pos] = hero;
        return true;
    }
    bool ExchangeHeroPos(int fromPos, int toPos) {
        if (!Inside(fromPos) || !Inside(toPos))
            return false;
        std::swap(team[fromPos], team[toPos]);
        return true;
    }

    HeroBattleDataExts team;
    /// The room's editor saves through it.
    Action<const HeroBattleDataExts&> SaveTeam;
    int myPos = 0;
    List<Ref<hero::IHero>> canToBattleHeros;
    List<int> chuzhengList;
    List<std::string> playerNames;

private:
    bool Inside(int pos) const {
        if (pos >= 0 && pos < team.Count())
            return true;
        MyLog::LogError("pos Error,pos:{0} not in team", pos);
        return false;
    }
};

} // namespace game::team
