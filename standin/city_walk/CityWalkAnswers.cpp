#include "standin/city_walk/CityWalkAnswers.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "framework/BaseRandom.h"
#include "framework/SubtractiveRandom.h"
#include "framework/time/Clock.h"
#include "heroes/hero/api/RelationTables.h"
#include "records/city_walk/Remote.h"
#include "records/hero/Remote.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/api/OptionRows.h"
#include "social/city_walk/api/SocialRows.h"
#include "social/city_walk/api/ValueRows.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/ClientRows.h"

#include <algorithm>
#include <map>
#include <string>

namespace game::standin {
namespace {

using namespace city_walk;
using ItemType = backpack::BackPackEnum::ItemType;

constexpr Guid CityWalkLogicId{"FFC7E5C0-BED0-4B29-B90E-950F85866BB1"};

constexpr std::pair<int, int> Placed[] = {{1001, 1}, {1002, 2}, {1003, 3}, {1004, 5}};
constexpr int Gifts[][2] = {{101, 12}, {102, 5}, {103, 3}, {104, 1}};
constexpr int LastFoodType = 6;
/// The action points of each event kind, from gossip to the finger game, and their defaults.
constexpr std::pair<int, int> Costs[] = {
    {rows::XiaoHaoXingDongLi_XianLiao, rows::EventCostOtherwise},
    {rows::XiaoHaoXingDongLi_TanXin, rows::EventCostOtherwise},
    {rows::XiaoHaoXingDongLi_QinTing, rows::EventCostOtherwise},
    {rows::XiaoHaoXingDongLi_MeiShi, rows::EventCostOtherwise},
    {rows::XiaoHaoXingDongLi_YueHui, rows::EventCostOtherwise},
    {rows::XiaoHaoXingDongLi_SongLi, rows::EventCostOtherwise},
    {rows::XiaoHaoXingDongLi_CaiQuan, rows::FingerGameCostOtherwise},
};

/// The kind of an event row as the client reads it, from 1 to 7; 0 for none, and for a row that the client would not
/// build.
int KindOf(const Ref<social_ITEM>& row) {
    const int kind = row ? static_cast<int>(row->type) : 0;
    return kind >= 1 && kind <= 7 ? kind : 0;
}

/// The seed of a round's hand, and of the tool's pose in it: the game's number and the round's.
uint64_t HandSeed(int game, int round) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(game)) << 32 | static_cast<uint32_t>(round)) * 2;
}

} // namespace

CityWalkAnswers::CityWalkAnswers(GameServer& server) : Answers(server), db(Save<CityWalkPublicDatas>(CityWalkLogicId)) {
    for (const auto [hero, place] : Placed)
        db->cityHeros.Add(Place(hero, place));
    db->FigerEnergy = StartingEnergy();

    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    backpack->AddKind(ItemType::Item_Gift, "item_gift");
    for (const auto& [gift, count] : Gifts)
        backpack->Stock(ItemType::Item_Gift, gift, count);

    gate.On(ICityWalkServer::EnterHeroEvent,
            [this](eCityEvent kind, int heroID, int tableId) { return EnterHeroEvent(kind, heroID, tableId); });
    gate.On(ICityWalkServer::EnterOption, [this](int position) { EnterOption(position); });
    gate.On(ICityWalkServer::SendGiftToHero, [this](int heroID, int giftID, int count) {
        // The keepsake that the gift brings is weighed with it, before the gift is taken.
        return this->server.Get<RewardAnswers>()->Fits(GiftKeepsakes(heroID, {{giftID, count}})) &&
                       TakeGifts({{giftID, count}})
                   ? GiveGift(heroID, giftID, Favour(heroID, {{giftID, count}}).Get(giftID))
                   : nullptr;
    });
    gate.On(ICityWalkServer::SendGiftsToHero, [this](int heroID, Dict<int, int> gifts) {
        // All of them or none: a refused gift leaves the others in the bag.
        if (!this->server.Get<RewardAnswers>()->Fits(GiftKeepsakes(heroID, gifts)) || !TakeGifts(gifts))
            return std::optional<List<Ref<SendGiftResult>>>();
        std::optional<List<Ref<SendGiftResult>>> results(std::in_place);
        const Dict<int, int> favour = Favour(heroID, gifts);
        for (const auto& [giftID, count] : gifts)
            results->Add(GiveGift(heroID, giftID, favour.Get(giftID)));
        return results;
    });
    gate.On(ICityWalkServer::FingerPlayWithHero,
            [this](int heroID, FingerPlayPose pose) { return FingerRound(heroID, pose); });
    gate.On(ICityWalkServer::UseFingerPlayTools,
            [this](int heroID, FingerPlayTools tool) { return UseFingerTool(heroID, tool); });
    gate.On(ICityWalkServer::RenShu, [this] { return GiveUpFinger(); });
    // The client's end of a game whose last round has paid; a game left unfinished ends without its gains.
    gate.On(ICityWalkServer::OverRunEvent, [this] { finger.reset(); });
    gate.On(ICityWalkServer::TongXunHero, [this](int heroID, int placeID) { return TongXunHero(heroID, placeID); });
    gate.On(ICityWalkServer::SignItem, [this](int id) { db->NowSignItemID = id; });
    ReadHeroPeriods();
    gate.onPoll.Add(this, [this] { FollowHeroPeriods(); });
}

void CityWalkAnswers::OnTableSet(const std::string& name) {
    if (name == "value" || name == "period")
        ReadHeroPeriods();
}

void CityWalkAnswers::ReadHeroPeriods() {
    heroPeriods.Clear();
    for (const auto& [key, otherwise] :
         {std::pair(rows::PeriodID_CityHero_Morning, rows::PeriodID_CityHero_MorningOtherwise),
          std::pair(rows::PeriodID_CityHero_Noon, rows::PeriodID_CityHero_NoonOtherwise),
          std::pair(rows::PeriodID_CityHero_Night, rows::PeriodID_CityHero_NightOtherwise)})
        if (std::optional<PeriodSchedule> period = PeriodSchedule::Of(server, Value(key, otherwise)))
            heroPeriods.Add(std::move(*period));
    // Periods read anew take their turns from the time reached, drawing none for what they had passed already.
    if (followingTurns)
        TurnsFrom(server.Reached());
}

void CityWalkAnswers::TurnsFrom(DateTime at) {
    followingTurns = true;
    lastTurn = LatestTurn(at);
    nextTurn = NextTurn(at);
}

void CityWalkAnswers::FollowHeroPeriods() {
    // The latest begin of the three periods by the latest time that the clock has reached: a clock set back draws
    // nothing, and one that leaps over several turns draws once, for the last. Until the next begin nothing can turn.
    if (!nextTurn)
        return;
    const DateTime reached = server.Reached();
    if (reached < *nextTurn)
        return;
    const std::optional<DateTime> latest = LatestTurn(reached);
    nextTurn = NextTurn(reached);
    if (!latest || (lastTurn && *latest <= *lastTurn))
        return;
    lastTurn = latest;
    DrawHeroes(static_cast<uint64_t>(TimeInfo(*latest).totalSecondL));
}

std::optional<DateTime> CityWalkAnswers::LatestTurn(DateTime at) const {
    std::optional<DateTime> latest;
    for (const PeriodSchedule& period : heroPeriods)
        if (const std::optional<DateTime> began = period.LastBegun(at); began && (!latest || *began > *latest))
            latest = began;
    return latest;
}

std::optional<DateTime> CityWalkAnswers::NextTurn(DateTime at) const {
    std::optional<DateTime> next;
    for (const PeriodSchedule& period : heroPeriods)
        if (const std::optional<DateTime> begins = period.NextBegins(at); begins && (!next || *begins < *next))
            next = begins;
    return next;
}

void CityWalkAnswers::DrawHeroes(uint64_t turn) {
    // The candidates are the player's heroes for whom the city has its talks (a row of the dialogue table), in the
    // order of that table, and the places those of the city's place table.
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    List<int> heroes;
    for (const int id : server.Table("dialogue").ids())
        if (owned && owned->Find(id))
            heroes.Add(id);
    const List<int> places = server.Table("scene_meet").ids();
    const CityHeroLimits limits{.city = Value(rows::CityHerosMaxCount, rows::CityHerosMaxCountOtherwise),
                                .drawnAtPlace =
                                    Value(rows::RefreshMaxHero_AtSameScene, rows::RefreshMaxHero_AtSameSceneOtherwise),
                                .atPlace = Value(rows::PlaceMaxHeroCount, rows::PlaceMaxHeroCountOtherwise)};
    // The turn (its begin's second) seeds the draw, so that the same turn comes out the same.
    const BaseRandom::Seeded seeded(turn);
    const SampleTable& social = server.Table("social");
    List<Ref<CityEventHeroData>> city;
    for (const PlacedHero& drawn : DrawCityHeroes(heroes, places, limits)) {
        const Ref<CityEventHeroData> hero = Place(drawn.heroID, drawn.placeID);
        List<HeroEventRow> eventRows;
        for (const Ref<HeroAction>& action : hero->events) {
            const Ref<social_ITEM> row = ClientRow<social_ITEM>(social, action->id);
            const int kind = KindOf(row);
            const bool kindRare = kind >= 1 && Value(rows::RareFlagOfKind(kind), rows::IsRareOtherwise[kind - 1]) == 1;
            eventRows.Add({action->id, kindRare || (row && row->rare == 1)});
        }
        const List<int> kept = DrawHeroEvents(eventRows);
        hero->events.RemoveAll([&](const Ref<HeroAction>& action) { return !kept.Contains(action->id); });
        city.Add(hero);
    }
    // A new city: no hero has done an event of it, nor been listened to, and the hero brought by phone has gone. The
    // calls are counted by the period, so its price starts again from the first.
    db->cityHeros = city;
    db->AlreadyListenForHeros.Clear();
    gate.Push(ICityWalkClient::SetAllHeros, std::optional(city));
    db->TongXunCount = 0;
    gate.Push(ICityWalkClient::ResetTongXunCount);
}

Ref<CityEventHeroData> CityWalkAnswers::Place(int heroID, int placeID) {
    const auto hero = New<CityEventHeroData>();
    hero->heroId = heroID;
    hero->placeId = placeID;
    const SampleTable& social = server.Table("social");
    for (const int id : social.ids())
        if (social.Int(id, "hero_id") == heroID) {
            const auto action = hero->events.Add(New<HeroAction>());
            action->id = id;
            action->type = ActionTableType::Social;
        }
    // The place's spots name content types; every dish or date of those types is a choice.
    const SampleTable& spots = server.Table("meet_place");
    const SampleTable& contents = server.Table("content");
    for (const int spot : spots.ids()) {
        if (spots.Int(spot, "scene_id") != placeID)
            continue;
        const int type = spots.Int(spot, "type");
        for (const int content : contents.ids())
            if (contents.Int(content, "type") == type)
                (type <= LastFoodType ? hero->FoodContentList : hero->AppointmentContentList).Add(content);
    }
    return hero;
}

void CityWalkAnswers::BeforeSelection() {
    // The client keeps its copy of a game from the start that it asked for, and a new login has none: it cannot go on
    // with the game, nor give it up, so the game ends here, without its gains, and its energy stays spent.
    finger.reset();
    // The first selection fixes the turns already taken: the city drawn at the start stands until the next.
    if (!followingTurns)
        TurnsFrom(server.Reached());
}

void CityWalkAnswers::PushOnSelection() {
    // A record leaves its zeros out, and a block that arrives without the energy has a new player's: once the last
    // game has taken it all, only the push tells the client that there is none.
    gate.Push(ICityWalkClient::ResetFingerPlayEnergyCount, db->FigerEnergy);
}

void CityWalkAnswers::OnNewDay(DateTime) {
    db->TongXunCount = 0;
    gate.Push(ICityWalkClient::ResetTongXunCount);
    db->FigerEnergy = StartingEnergy();
    gate.Push(ICityWalkClient::ResetFingerPlayEnergyCount, db->FigerEnergy);
}

void CityWalkAnswers::OnRefresh(int refreshId) {
    // The refresh rows of the morning's, noon's and afternoon's recoveries, the points that each gives back and the
    // limit that the window shows with them.
    const int recoveries[] = {Value(rows::XinDongLi_HuiFu_RefreshID_1, rows::XinDongLi_HuiFu_RefreshID_1Otherwise),
                              Value(rows::XinDongLi_HuiFu_RefreshID_2, rows::XinDongLi_HuiFu_RefreshID_2Otherwise),
                              Value(rows::XinDongLi_HuiFu_RefreshID_3, rows::XinDongLi_HuiFu_RefreshID_3Otherwise)};
    if (std::ranges::find(recoveries, refreshId) != std::end(recoveries))
        server.Get<MoneyAnswers>()->Refill(MoneyAnswers::Currency::CityWalkActionPoint,
                                           Value(rows::XinDongLi_HuiFuZhi, rows::XinDongLi_HuiFuZhiOtherwise),
                                           Value(rows::ActionPointHuiFuLimit, rows::ActionPointHuiFuLimitOtherwise));
    // The lock-one-finger tool fills up to its count at its refresh: a player who holds fewer gets the rest, and one
    // who holds as many or more, bought ones too, keeps them and gets none.
    if (refreshId == Value(rows::FingerPlayToolRefreshID, rows::FingerPlayToolRefreshIDOtherwise)) {
        const int count = Value(rows::FingerPlayToolHuiFuCount, rows::FingerPlayToolHuiFuCountOtherwise);
        server.Get<MoneyAnswers>()->Refill(MoneyAnswers::Currency::FingerPlayBanOnePose, count, count);
    }
}

Ref<CityEventHeroData> CityWalkAnswers::TongXunHero(int heroID, int placeID) {
    // The price rises with the calls of the period, the last from then on.
    const int last = static_cast<int>(std::size(rows::TongXunCost)) - 1;
    const int nth = std::clamp(db->TongXunCount, 0, last);
    const int price = Value(rows::TongXunCost[nth], rows::TongXunCostOtherwise[nth]);
    const auto currency =
        static_cast<MoneyAnswers::Currency>(Value(rows::TongXunMoneyType, rows::TongXunMoneyTypeOtherwise));
    // A new call replaces the hero that the last one brought, and the hero leaves where it stood; the heroes who stay
    // keep their room, so a call to a place that holds its most heroes (PlaceMaxHeroCount), or to a city that holds
    // its most (CityHerosMaxCount), is refused before it is paid.
    const auto leaves = [heroID](const Ref<CityEventHeroData>& hero) {
        return hero->isInviteHero || hero->heroId == heroID;
    };
    // Only a hero of the player's, to a place of the city.
    const Ref<HeroAnswers> owned = server.Get<HeroAnswers>();
    if (!owned || !owned->Find(heroID) || !server.Table("scene_meet").HasRow(placeID))
        return nullptr;
    int inCity = 0, atPlace = 0;
    for (const Ref<CityEventHeroData>& hero : db->cityHeros)
        if (!leaves(hero)) {
            ++inCity;
            atPlace += hero->placeId == placeID;
        }
    if (atPlace >= Value(rows::PlaceMaxHeroCount, rows::PlaceMaxHeroCountOtherwise) ||
        inCity >= Value(rows::CityHerosMaxCount, rows::CityHerosMaxCountOtherwise))
        return nullptr;
    if (!server.Get<MoneyAnswers>()->Spend(currency, price))
        return nullptr;
    db->cityHeros.RemoveAll(leaves);
    const Ref<CityEventHeroData> called = Place(heroID, placeID);
    called->isInviteHero = true;
    db->cityHeros.Add(called);
    db->TongXunCount += 1;
    return called;
}

bool CityWalkAnswers::TakeGifts(const Dict<int, int>& gifts) {
    // The client counts a gift over all its stacks, and the purse weighs it so; a count below 1 gives nothing.
    List<MoneyAnswers::Item> items;
    for (const auto& [giftID, count] : gifts) {
        if (count < 1 || !server.Table("item_gift").HasRow(giftID))
            return false;
        items.Add({ItemType::Item_Gift, giftID, count});
    }
    return server.Get<BackPackAnswers>()->Take(items);
}

bool CityWalkAnswers::Liked(int heroID, int giftID) const {
    const SampleTable& heroes = server.Table("hero");
    const SampleTable& keepsakes = server.Table("hero_keepsake");
    const int row = heroes.HasRow(heroID) ? heroes.Int(heroID, "hero_keepsake_id") : 0;
    return keepsakes.HasRow(row) &&
           keepsakes.Int(row, "gift_type") == server.Table("item_gift").Int(giftID, "gift_type");
}

int CityWalkAnswers::MoodNow(int heroID) const {
    const SampleTable& points = server.Table("refresh");
    const int refreshID = Value(rows::CityWalk_RefreshID, rows::CityWalk_RefreshIDOtherwise);
    if (!points.HasRow(refreshID))
        return -1;
    const TimeSpan refreshAt(points.Int(refreshID, "h"), points.Int(refreshID, "mn"), points.Int(refreshID, "s"));
    const int span = MoodSpanMinutes(Value(rows::XinQingZhouQi, rows::XinQingZhouQiOtherwise),
                                     Value(rows::XinQingFenDuanShu, rows::XinQingFenDuanShuOtherwise));
    // The day's moods, drawn as every client draws them.
    const DateTime now = Clock::Current().LocalNow();
    const SampleTable& bands = server.Table("mood_bonus");
    SubtractiveRandom random(MoodSeed(MoodDayStart(now, refreshAt)));
    List<int> bag;
    const auto band = [&](int id) -> std::optional<std::pair<int, int>> {
        if (!bands.HasRow(id))
            return std::nullopt;
        return std::pair(bands.Int(id, "mood_lower"), bands.Int(id, "mood_upper"));
    };
    const Dict<int, List<int>> day =
        DrawMoods(random, bag, server.Table("hero").ids(), MoodSpansPerDay(span), bands.Count(), band);
    return MoodAt(day, heroID, MoodSpanIndex(now, refreshAt, span));
}

Dict<int, int> CityWalkAnswers::Favour(int heroID, const Dict<int, int>& gifts) const {
    const SampleTable& table = server.Table("item_gift");
    List<GiftKind> kinds;
    for (const auto& [giftID, count] : gifts)
        kinds.Add(
            {.giftID = giftID, .love = table.Int(giftID, "love"), .liked = Liked(heroID, giftID), .count = count});
    // The bonus of the mood's level, by the bands' upper bounds in table order.
    const SampleTable& bands = server.Table("mood_bonus");
    List<int> uppers;
    for (const int id : bands.ids())
        uppers.Add(bands.Int(id, "mood_upper"));
    const int level = MoodLevel(uppers, MoodNow(heroID));
    double bonus = 0;
    const bool hasBonus = bands.HasRow(level) && TryParseDouble(bands.Text(level, "bonus"), bonus);
    return GiftShares(std::move(kinds), MoodBonus(hasBonus ? std::optional(bonus) : std::nullopt));
}

List<Reward> CityWalkAnswers::GiftKeepsakes(int heroID, const Dict<int, int>& gifts) const {
    // As GiveGift books them: the hero's first keepsake for each gift of a kind the hero likes.
    const SampleTable& heroes = server.Table("hero");
    const SampleTable& keepsakes = server.Table("hero_keepsake");
    const int row = heroes.HasRow(heroID) ? heroes.Int(heroID, "hero_keepsake_id") : 0;
    List<Reward> brought;
    for (const auto& [giftID, count] : gifts)
        if (Liked(heroID, giftID) && keepsakes.Int(row, "keepsake1_id") > 0)
            brought.Add(
                Reward{eRewardType::BackPack, ToNumber(ItemType::Item_Normal), keepsakes.Int(row, "keepsake1_id"), 1});
    return brought;
}

Ref<SendGiftResult> CityWalkAnswers::GiveGift(int heroID, int giftID, int favour) {
    // A gift of the kind the hero likes brings the hero's first keepsake.
    const SampleTable& heroes = server.Table("hero");
    const SampleTable& keepsakes = server.Table("hero_keepsake");
    const int row = heroes.HasRow(heroID) ? heroes.Int(heroID, "hero_keepsake_id") : 0;
    const bool liked = Liked(heroID, giftID);
    const auto result = New<SendGiftResult>();
    if (liked && keepsakes.Int(row, "keepsake1_id") > 0) {
        result->keepItem = New<KeepSake>();
        result->keepItem->resID = keepsakes.Int(row, "keepsake1_id");
        result->keepItem->count = 1;
        // The client shows it as an item of the backpack, which it is.
        server.Get<RewardAnswers>()->Book(
            {Reward{eRewardType::BackPack, ToNumber(ItemType::Item_Normal), result->keepItem->resID, 1}});
    }
    // The answer tells the favour that the hero's total took, which an int's bound may make less than the gift's.
    result->relationValue = Gain(heroID, favour, 0);
    return result;
}

int CityWalkAnswers::StartingEnergy() const {
    return StartingFingerEnergy(Value(rows::CaiQuan_XingDongLi_Limit, rows::CaiQuan_XingDongLi_LimitOtherwise),
                                Value(rows::GuideFingPlayNumber, rows::GuideFingPlayNumberOtherwise));
}

int CityWalkAnswers::Value(int key, int fallback) const {
    return server.Value(key, fallback);
}

bool CityWalkAnswers::EnterHeroEvent(eCityEvent kind, int heroID, int tableId) {
    Ref<CityEventHeroData> hero;
    for (const Ref<CityEventHeroData>& placed : db->cityHeros)
        if (placed->heroId == heroID)
            hero = placed;
    const bool talk =
        kind == eCityEvent::Gossip || kind == eCityEvent::Heart_to_heart_talk || kind == eCityEvent::Listen_for;
    // A talk asked for replaces the answer that an earlier one still waited for, accepted or not.
    if (talk)
        talkHero = 0;
    const int n = static_cast<int>(kind);
    if (!hero || n < 1 || n > 7 || hero->overEvents.Contains(kind))
        return false;
    // A talk is one that the hero brought to the city this turn, of the kind asked, or the tutorial's topic, which the
    // guide hero offers besides its own.
    if (talk) {
        bool brought = kind == eCityEvent::Gossip && heroID == Value(rows::GuideHero, rows::GuideHeroOtherwise) &&
                       tableId == Value(rows::GuideTalkSocialID, rows::GuideTalkSocialIDOtherwise);
        for (const Ref<HeroAction>& action : hero->events)
            brought |= action->id == tableId && KindOf(ClientRow<social_ITEM>(server.Table("social"), tableId)) == n;
        if (!brought)
            return false;
    }
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    const int points = Value(Costs[n - 1].first, Costs[n - 1].second);
    const bool meal = kind == eCityEvent::Delicious_food || kind == eCityEvent::Appointment;
    const SampleTable& contents = server.Table("content");
    if (meal && !contents.HasRow(tableId))
        return false;
    // Read checked: a price of no number would read as 0, and the meal would cost nothing.
    const std::optional<int> price = meal ? contents.Number(tableId, "price") : 0;
    if (!price)
        return false;
    const std::optional<std::pair<int, int>> mealGains = meal ? MealGains(kind, heroID, tableId) : std::nullopt;
    // The event is paid for its gains, so the keepsakes that its heart-up would bring are weighed before anything is
    // taken, and an event whose keepsake could not be booked whole is refused: a meal's grade, each answer of a
    // talk's topic, a finger game's win and its loss.
    List<int> hearts;
    if (mealGains)
        hearts.Add(mealGains->second);
    else if (kind == eCityEvent::Gossip || kind == eCityEvent::Heart_to_heart_talk)
        hearts = AnswerHearts(tableId);
    else if (kind == eCityEvent::FingerPlay)
        hearts = {Value(rows::FingerResultWin_HeartUpValue, rows::FingerResultWin_HeartUpValueOtherwise),
                  Value(rows::FingerResultLose_HeartUpValue, rows::FingerResultLose_HeartUpValueOtherwise)};
    if (!HeartKeepsakesFit(heroID, hearts))
        return false;
    // Both or neither; a price below 0, from a row of the tables, is refused.
    const List<MoneyAnswers::Cost> costs{{MoneyAnswers::Currency::CityWalkActionPoint, points},
                                         {MoneyAnswers::Currency::Gold, *price}};
    const int energyPerGame = Value(rows::CaiQuan_XingDongLi_Limit, rows::CaiQuan_XingDongLi_LimitOtherwise);
    if ((kind == eCityEvent::FingerPlay && !FingerEnergyPays(db->FigerEnergy, energyPerGame)) ||
        !purse->SpendSilently(costs))
        return false;
    if (kind != eCityEvent::SendGift && kind != eCityEvent::FingerPlay)
        hero->overEvents.Add(kind);
    if (kind == eCityEvent::FingerPlay) {
        // The game takes its energy as it begins, and the menu's gauge shows what is left.
        db->FigerEnergy = FingerEnergyAfterGame(db->FigerEnergy, energyPerGame);
        gate.Push(ICityWalkClient::ResetFingerPlayEnergyCount, db->FigerEnergy);
        finger = FingerGame{
            .heroID = heroID,
            .hearts = {.player = Value(rows::FingerPlayMaxFailedCount, rows::FingerPlayMaxFailedCountOtherwise),
                       .hero = Value(rows::FingerPlayHeroRewardBoxCount, rows::FingerPlayHeroRewardBoxCountOtherwise)},
            .game = fingerGames++};
        DrawHand();
    }

    if (kind == eCityEvent::Gossip || kind == eCityEvent::Heart_to_heart_talk) {
        const SampleTable& social = server.Table("social");
        talkHero = heroID;
        talkOptions = social.HasRow(tableId) ? social.Int(tableId, "option_id") : 0;
    } else if (kind == eCityEvent::Listen_for) {
        db->AlreadyListenForHeros.Add(heroID);
    } else if (mealGains) {
        Gain(heroID, mealGains->first, mealGains->second);
    }
    return true;
}

std::optional<std::pair<int, int>> CityWalkAnswers::MealGains(eCityEvent kind, int heroID, int contentID) const {
    // The hero grades the kind of dish or date, and the grade gives the gains.
    const bool food = kind == eCityEvent::Delicious_food;
    const int type = server.Table("content").Int(contentID, "type");
    const SampleTable& grades = server.Table("evaluate");
    const std::string column = food ? Format("foodtype{0}", type) : Format("datingtype{0}", type - LastFoodType);
    const int grade = grades.HasRow(heroID) && grades.HasColumn(column) ? grades.Int(heroID, column) : 0;
    const SampleTable& gains = server.Table("evaluate_talk_reward");
    if (grade < 1 || grade > 4 || !gains.HasRow(heroID))
        return std::nullopt;
    return std::pair(gains.Int(heroID, Format(food ? "favour_value_food{0}" : "favour_value_dating{0}", grade)),
                     gains.Int(heroID, Format(food ? "money_value_food{0}" : "money_value_dating{0}", grade)));
}

List<int> CityWalkAnswers::AnswerHearts(int socialID) const {
    // The answers as the client lists them, read as EnterOption reads them.
    const SampleTable& social = server.Table("social");
    const Ref<option_ITEM> options =
        social.HasRow(socialID) ? ClientRow<option_ITEM>(server.Table("option"), social.Int(socialID, "option_id"))
                                : nullptr;
    List<int> hearts;
    if (options)
        for (const OptionItemData& answer : options->OptionItems)
            hearts.Add(answer.heartUpValue);
    return hearts;
}

void CityWalkAnswers::EnterOption(int position) {
    // The answer is its place among the answers that the client lists, which leave out a group without a talk: the
    // row is read as the client reads it.
    const Ref<option_ITEM> options = talkHero ? ClientRow<option_ITEM>(server.Table("option"), talkOptions) : nullptr;
    if (!options || position < 0 || position >= options->OptionItems.Count())
        return;
    const OptionItemData& answer = options->GetOptionItemDataByIndex(position);
    Gain(talkHero, answer.liking_value, answer.heartUpValue);
    talkHero = 0;
}

Ref<FingerPlayResultData> CityWalkAnswers::FingerRound(int heroID, FingerPlayPose pose) {
    if (!finger || finger->heroID != heroID || !FingerRoundOpen(finger->hearts))
        return nullptr;
    const auto result = New<FingerPlayResultData>();
    result->heroFinger = finger->hand;
    result->playResult = JudgeFinger(pose, finger->hand);
    finger->toolUsed = false;
    // The client ends the game after this answer without waiting for the server again, so the gains come with it.
    if (const FingerEnd end = TakeFingerHeart(finger->hearts, result->playResult); end != FingerEnd::GoesOn) {
        EndFinger(end == FingerEnd::Won);
        return result;
    }
    finger->round += 1;
    DrawHand();
    return result;
}

Ref<UseFingerToolsResult> CityWalkAnswers::UseFingerTool(int heroID, FingerPlayTools tool) {
    // One tool a round, in a round still to be played of the game under way.
    if (!finger || finger->heroID != heroID || !FingerRoundOpen(finger->hearts) ||
        tool != FingerPlayTools::LockOneFinger || finger->toolUsed)
        return nullptr;
    if (!server.Get<MoneyAnswers>()->Spend(MoneyAnswers::Currency::FingerPlayBanOnePose, 1))
        return nullptr;
    finger->toolUsed = true;
    const auto result = New<UseFingerToolsResult>();
    // The hand was drawn before the tool was asked, and the tool names one of the other two.
    const BaseRandom::Seeded seeded(HandSeed(finger->game, finger->round) + 1);
    result->relationPos = LockedPose(finger->hand);
    return result;
}

std::optional<FingerPlayPose> CityWalkAnswers::HandToCome() const {
    return finger ? std::optional(finger->hand) : std::nullopt;
}

void CityWalkAnswers::DrawHand() {
    // The hand of each round is drawn as the round before ends, before the player shows a pose or asks the tool. It
    // reads the weights of the same hand again and of another (FingerPlaySamePoseValue, FingerPlayDifferentPoseValue);
    // the hero's hearts left at which a win is judged (FingerPlayWinJudgeHeroLeftHeartCount) and the wins that must
    // come (MustWinFingerCount) would judge the round by the player's pose, which this draw cannot see, so the server
    // reads neither.
    const BaseRandom::Seeded seeded(HandSeed(finger->game, finger->round));
    finger->hand =
        DrawFingerHand(finger->round == 0 ? std::nullopt : std::optional(finger->hand),
                       Value(rows::FingerPlaySamePoseValue, rows::FingerPlaySamePoseValueOtherwise),
                       Value(rows::FingerPlayDifferentPoseValue, rows::FingerPlayDifferentPoseValueOtherwise));
}

bool CityWalkAnswers::GiveUpFinger() {
    if (!finger)
        return false;
    EndFinger(false);
    return true;
}

void CityWalkAnswers::EndFinger(bool won) {
    const int heroID = finger->heroID;
    finger.reset();
    // The hero's game is over, as the client marks it at its end.
    for (const Ref<CityEventHeroData>& placed : db->cityHeros)
        if (placed->heroId == heroID && !placed->overEvents.Contains(eCityEvent::FingerPlay))
            placed->overEvents.Add(eCityEvent::FingerPlay);
    Gain(heroID,
         won ? Value(rows::FingerResultWin_RelationValue, rows::FingerResultWin_RelationValueOtherwise)
             : Value(rows::FingerResultLose_RelationValue, rows::FingerResultLose_RelationValueOtherwise),
         won ? Value(rows::FingerResultWin_HeartUpValue, rows::FingerResultWin_HeartUpValueOtherwise)
             : Value(rows::FingerResultLose_HeartUpValue, rows::FingerResultLose_HeartUpValueOtherwise));
}

int CityWalkAnswers::Gain(int heroID, int favour, int heart) {
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    int taken = 0;
    // A gain is added as its row gives it, a fall below 0 too, kept to an int's range, and the favour pushed is what
    // changed, so that the client's own addition ends where the server's does.
    if (favour != 0) {
        Ref<hero::CityRelationData> held;
        for (const Ref<hero::CityRelationData>& relation : heroes->heroes->HeroRelationMsges)
            if (relation->heroId == heroID)
                held = relation;
        const int before = held ? held->relationNum : 0;
        const int after = hero::AddRelationGain(before, favour);
        if (held)
            held->relationNum = after;
        else
            heroes->SetRelation(heroID, after);
        taken = after - before;
        if (taken != 0)
            gate.Push(hero::IHeroClient::AddHeroRelationValue, heroID, taken);
    }
    if (heart != 0) {
        Ref<hero::HeartUpValueData> held;
        for (const Ref<hero::HeartUpValueData>& value : heroes->heroes->HeroHeartUpValueMsges)
            if (value->heroId == heroID)
                held = value;
        const int before = held ? held->heartUpValue : 0;
        const int after = hero::AddRelationGain(before, heart);
        if (held)
            held->heartUpValue = after;
        else
            heroes->SetHeart(heroID, after);
        gate.Push(hero::IHeroClient::SetHeroHeartUpValue, heroID, after);
        // An event that is paid for has weighed these before it took anything, and refused what would not be booked
        // whole. Here the gain has happened, and it stands: a keepsake that the books would refuse all the same (the
        // bag filled up since) is not booked, and nothing keeps it owed.
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        if (const List<Reward> due = HeartKeepsakes(heroID, before, after); !due.IsEmpty() && rewards->Fits(due))
            rewards->Book(due);
    }
    return taken;
}

int CityWalkAnswers::HeartOf(int heroID) const {
    for (const Ref<hero::HeartUpValueData>& value : server.Get<HeroAnswers>()->heroes->HeroHeartUpValueMsges)
        if (value->heroId == heroID)
            return value->heartUpValue;
    return 0;
}

bool CityWalkAnswers::HeartKeepsakesFit(int heroID, const List<int>& hearts) const {
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const int before = HeartOf(heroID);
    for (const int heart : hearts)
        if (!rewards->FitsPaid(HeartKeepsakes(heroID, before, hero::AddRelationGain(before, heart))))
            return false;
    return true;
}

List<Reward> CityWalkAnswers::HeartKeepsakes(int heroID, int before, int after) const {
    // Each level that the heart-up passes pays, again after a fall, as the visit's pop-up shows it.
    if (after <= before)
        return {};
    // The levels of the heartbeat rows, their needs summed in the order of the levels.
    const SampleTable& beats = server.Table("heartbeat");
    std::map<int, int> needs;
    for (const int id : beats.ids())
        needs[beats.Int(id, "heartbeat_level")] = beats.Int(id, "heartbeat_value");
    if (needs.empty())
        return {};
    const int top = needs.rbegin()->first;
    const auto levelOf = [&](int value) {
        int level = 1, sum = 0;
        for (const auto& [at, need] : needs) {
            if (value < (sum += need))
                break;
            ++level;
        }
        return std::min(level, top);
    };
    int full = 0;
    for (const auto& [at, need] : needs)
        full += need;
    // The keepsake of the level just completed, and once the gauge is full that of its last level, as the visit
    // shows them.
    const SampleTable& heroes = server.Table("hero");
    const SampleTable& keepsakes = server.Table("hero_keepsake");
    const int row = heroes.HasRow(heroID) ? heroes.Int(heroID, "hero_keepsake_id") : 0;
    const auto keepsake = [&](int level) {
        const std::string column = Format("keepsake{0}_id", level);
        return keepsakes.HasRow(row) && keepsakes.HasColumn(column) ? keepsakes.Int(row, column) : 0;
    };
    List<Reward> paid;
    if (const int reached = levelOf(after); reached > levelOf(before))
        if (const int id = keepsake(reached - 1); id > 0)
            paid.Add(Reward{eRewardType::BackPack, ToNumber(ItemType::Item_Normal), id, 1});
    if (before < full && after >= full)
        if (const int id = keepsake(levelOf(after)); id > 0)
            paid.Add(Reward{eRewardType::BackPack, ToNumber(ItemType::Item_Normal), id, 1});
    return paid;
}

} // namespace game::standin
