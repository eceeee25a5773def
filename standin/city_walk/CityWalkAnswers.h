#pragma once

#include "records/city_walk/CityWalkPublicDatas.h"
#include "records/city_walk/Results.h"
#include "records/reward/Reward.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "standin/server/Answers.h"
#include "standin/server/Calendar.h"

#include <optional>

namespace game::standin {

/// The city: Brann (1001) in the square, Isolt (1002) in the old town, Wren (1003) in the park and Odo (1004) at the
/// theatre, each with all of its event rows and its place's dishes and dates as choices; the finger energy of a new
/// player; and the four sample gifts in the backpack. An event is accepted while its hero is there and the kind is not
/// over, for its action points (and a dish's or date's gold); its favour and heart-up are pushed as the hero answers
/// would. Gifts bring the favour that the gift panel previews at the hero's mood of the moment; one of the kind the
/// hero likes brings the hero's first keepsake, into the backpack; so does the heart-up, the keepsake of each heart
/// level that it completes, and of its last once full, again for a heart-up that has fallen and rises once more. An
/// event paid for its gains (a meal, a talk, a finger game) is refused, nothing taken, when a keepsake that they would
/// bring could not be booked whole; so is a gift whose keepsake could not. A finger game begins while the finger energy
/// pays for it, and takes it; it counts both sides' hearts as the client does, spends a held tool at most once a round,
/// and gives its gains, a win's or a loss's, in its answer to the round that takes the last heart of either side, or to
/// a give-up, which is a loss; the hero's game is then over. A game left unfinished at a selection ends there without
/// its gains, as the client starts without one. Action points come back at the three recoveries of the day that the
/// values name, and the lock-one-finger tool at its refresh.
///
/// The four heroes stand where they are until the first turn of the hero periods that the values name (morning, noon
/// and night); at each turn the city is drawn afresh from the player's heroes and pushed whole, with no event done and
/// nobody listened to, and the period's calls count again from the first. A call brings one of the player's heroes to
/// a place of the city that has room for it, within the city's most heroes, and stays until that turn; it then goes
/// with the others: the draw may bring it back, as any hero, at the place that it draws.
class CityWalkAnswers final : public Answers {
public:
    explicit CityWalkAnswers(GameServer& server);

    /// Forgets the finger game under way, which the client starting afresh does not have.
    void BeforeSelection() override;
    /// Tells the client the finger energy held, which the saved block cannot carry at 0.
    void PushOnSelection() override;
    /// Midnight gives back the day's calls and finger energy, and tells the client.
    void OnNewDay(DateTime) override;
    /// The morning's, noon's and evening's recoveries give back action points, up to their limit; the tool's refresh
    /// gives back the lock-one-finger tool.
    void OnRefresh(int refreshId) override;
    void OnTableSet(const std::string& name) override;

    /// A hero at a place, with its event rows and the place's choices, as the server would place it.
    Ref<city_walk::CityEventHeroData> Place(int heroID, int placeID);

    /// The hero's mood now, as every client draws it; -1 without one.
    int MoodNow(int heroID) const;

    /// The hero's hand drawn for the next round of the finger game under way; none without a game.
    std::optional<city_walk::FingerPlayPose> HandToCome() const;

    const Ref<city_walk::CityWalkPublicDatas> db;

private:
    bool EnterHeroEvent(city_walk::eCityEvent kind, int heroID, int tableId);
    void EnterOption(int position);
    /// The favour and heart-up that the hero's grade of a dish or date gives; none without a grade.
    std::optional<std::pair<int, int>> MealGains(city_walk::eCityEvent kind, int heroID, int contentID) const;
    /// The heart-up of each answer to a topic.
    List<int> AnswerHearts(int socialID) const;
    Ref<city_walk::CityEventHeroData> TongXunHero(int heroID, int placeID);
    /// Takes the gifts, gift id to count, from the bag, all of them or none: each a gift of the table, at least one of
    /// it, and held over all its stacks.
    bool TakeGifts(const Dict<int, int>& gifts);
    /// The keepsakes that the gifts bring the hero, weighed before the gifts are taken.
    List<Reward> GiftKeepsakes(int heroID, const Dict<int, int>& gifts) const;
    /// Whether the gift is of the kind that the hero likes.
    bool Liked(int heroID, int giftID) const;
    /// The favour that the gifts bring now, per kind, adding up to what the gift panel previews.
    Dict<int, int> Favour(int heroID, const Dict<int, int>& gifts) const;
    /// Gives the hero the favour of gifts taken, and the keepsake of a liked one.
    Ref<city_walk::SendGiftResult> GiveGift(int heroID, int giftID, int favour);
    /// The hero's heart-up now; 0 without one.
    int HeartOf(int heroID) const;
    /// The keepsakes that the heart-up from `before` to `after` brings: that of the level just completed, and once the
    /// gauge is full that of its last level, as the visit's pop-up shows them.
    List<Reward> HeartKeepsakes(int heroID, int before, int after) const;
    /// Whether the keepsakes that each of these heart-up gains would bring the hero now can be booked whole, each on
    /// its own, since an event ends in one of them.
    bool HeartKeepsakesFit(int heroID, const List<int>& hearts) const;
    /// Adds to the hero's favour and heart-up what a row gives, below 0 too, each within an int's range, and pushes
    /// both, with the keepsakes of the heart levels passed that can be booked whole; the favour that the total took.
    int Gain(int heroID, int favour, int heart);
    /// A round of the finger game under way; null for another hero or without a game.
    Ref<city_walk::FingerPlayResultData> FingerRound(int heroID, city_walk::FingerPlayPose pose);
    /// The lock-one-finger tool, one of the player's spent, in the game under way once a round; null otherwise.
    Ref<city_walk::UseFingerToolsResult> UseFingerTool(int heroID, city_walk::FingerPlayTools tool);
    /// The game under way given up, as a loss; false without one.
    bool GiveUpFinger();
    /// The game under way ends, with the gains of a win or a loss.
    void EndFinger(bool won);
    /// The finger energy of a new player, and of each new day: the games' worth of the values' energy per game.
    int StartingEnergy() const;
    int Value(int key, int fallback) const;
    /// The latest begin of a hero period at or before then; none before the first.
    std::optional<DateTime> LatestTurn(DateTime at) const;
    /// The first begin of a hero period after then; none where none comes.
    std::optional<DateTime> NextTurn(DateTime at) const;
    /// From then on: the turn taken by then has been drawn or passed, and the next is awaited.
    void TurnsFrom(DateTime at);
    /// Reads the hero periods from the values and the period table.
    void ReadHeroPeriods();
    /// Draws the city at a turn of the hero periods that the clock has reached since the last poll.
    void FollowHeroPeriods();
    /// Draws the city's heroes, their places and their events for a turn, and tells the client.
    void DrawHeroes(uint64_t turn);
    /// Draws the hero's hand for the next round of the game under way.
    void DrawHand();

    /// The answers of the talk under way: its hero and option row.
    int talkHero = 0;
    int talkOptions = 0;
    /// The hero periods. A turn is a begin of one of them, so that the turns are counted alike on every day of the
    /// year: the latest that the clock had reached, drawn or passed, and when the next one begins, by which time a
    /// poll asks again. Both none before the first selection, while the clock may still be set anywhere.
    List<PeriodSchedule> heroPeriods;
    bool followingTurns = false;
    std::optional<DateTime> lastTurn;
    std::optional<DateTime> nextTurn;
    /// Finger games begun, which with the round seed the hero's hands.
    int fingerGames = 0;
    /// The finger game under way: its hero and the hearts that each side has left.
    struct FingerGame {
        int heroID = 0;
        city_walk::FingerHearts hearts;
        /// Whether the round to come has had its tool.
        bool toolUsed = false;
        /// The game's number, the rounds played, and the hero's hand drawn for the round to come.
        int game = 0;
        int round = 0;
        city_walk::FingerPlayPose hand = city_walk::FingerPlayPose::Rock;
    };
    std::optional<FingerGame> finger;
};

} // namespace game::standin
