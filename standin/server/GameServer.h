#pragma once

// The stand-in for the game server: a gate, one player, and the answers of every feature.

#include "records/player/PlayerAsyncData.h"
#include "standin/gate/Gate.h"
#include "standin/server/SampleTable.h"

#include <functional>
#include <map>
#include <optional>

namespace game {
class ITimeItem;
}

namespace game::standin {

class Answers;

class GameServer final {
public:
    /// Reads the ids of the remote interfaces from the client's content. Port 0 lets the system choose.
    explicit GameServer(const std::string& contentFolder, int port = 0);
    GameServer(const GameServer&) = delete;
    ~GameServer();

    template <class Feature>
    Ref<Feature> Add() {
        const Ref<Feature> feature = New<Feature>(*this);
        features.Add(feature);
        return feature;
    }

    /// Null when that feature has not been added.
    template <class Feature>
    Ref<Feature> Get() const {
        return As<Feature>(features.Find(Is<Feature, Answers>));
    }

    /// Gives the player a new block of saved data for that logic.
    template <class Block>
    Ref<Block> Save(Guid logicId) {
        const Ref<Block> block = New<Block>();
        player->logicDatas.Set(logicId, block);
        return block;
    }

    /// A table of the content by its name, such as "item". It is read on first use.
    const SampleTable& Table(const std::string& name);
    /// Replaces a table by the text of its file, for every later read; the refresh table's schedules too, and the rows
    /// that answers have worked out of it.
    void SetTable(const std::string& name, const std::string& text);
    /// The text of a table's file, as SetTable last gave it or else as the content holds it, for an answer that reads
    /// the table through the client's rows.
    std::string TableText(const std::string& name) const;
    /// A row of the value table as the client reads it: its number, or `otherwise` where the row is missing or its
    /// cell holds no such number.
    int Value(int row, int otherwise);
    float FloatValue(int row, float otherwise);

    /// Moves the server's clock on by `span` and tells the client the new time, as at the selection; the polls that
    /// follow turn what the clock has passed. False, and the clock as it was, where the server runs without a clock
    /// that moves (no `moveClock`) or where the clock would pass LatestStart().
    bool MoveClockOn(TimeSpan span);

    /// Makes the character now, as the moment it is named, in place of the sample's lived-in player: its creation and
    /// its first login are now, and every feature drops the past of its starting state (`Answers::OnNewCharacter`).
    /// Called before the first selection; `doziv-standin --new-character` calls it at the start.
    void MakeNewCharacter();
    /// The answer to SelectPlayer: the time, the player, every feature's pushes in order, and the end.
    void PushSelection();
    /// While features are told of a midnight or a refresh, the time at which it fell; else the time of the last poll.
    DateTime Telling() const { return telling; }
    /// The latest time that the clock has reached since the selection: now, or the later time from which it was set
    /// back. What the clock comes to again, up to it, has been passed already.
    DateTime Reached() const;
    /// Whether a time of that row of the refresh table falls after `from` and at or before `to`; never for a row that
    /// defines no schedule.
    bool Refreshes(int refreshId, DateTime from, DateTime to) const;
    /// The next time of that row of the refresh table that the clock has still to pass, at or before `until`; none
    /// where none falls by then, or for a row that defines no schedule. A time that a clock set back comes to again
    /// has been passed.
    std::optional<DateTime> NextRefresh(int refreshId, DateTime until) const;
    /// The latest time of that row of the refresh table at or before `at`, looking back a year at most; none where
    /// none fell in it, or for a row that defines no schedule.
    std::optional<DateTime> LastRefresh(int refreshId, DateTime at) const;

private:
    const Ref<Gate> ownGate;

public:
    Gate& gate = *ownGate;
    const Ref<PlayerAsyncData> player;
    /// The client's content, as given.
    const std::string contentFolder;
    /// Moves on the clock that the server reads, given by whoever runs it.
    std::function<void(TimeSpan)> moveClock;

private:
    /// Tells every feature, once per poll, that the clock has passed midnight since the last poll, and which rows of
    /// the refresh table it has passed, in the order in which they fell; each once, however the clock is set back.
    void CheckClock();
    /// Whether the clock has gone on to a day after the latest that it reached.
    bool CheckNewDay(DateTime now);

    const std::string tableFolder;
    std::map<std::string, SampleTable> tables;
    std::map<std::string, std::string> setTexts;
    List<Ref<Answers>> features;
    DateTime today;
    /// The rows of the refresh table that define a schedule, by id, as the client's clock follows them.
    Dict<int, Ref<ITimeItem>> schedules;
    /// The latest time that a poll has seen since the selection, and before it the time of the last poll: what falls
    /// at or before it has been told.
    DateTime passedUntil;
    DateTime telling;
    bool selected = false;
};

/// Adds the answers of all features, in the order of their pushes. Defined in standin/Features.cpp.
void AddFeatures(GameServer& server);

} // namespace game::standin
