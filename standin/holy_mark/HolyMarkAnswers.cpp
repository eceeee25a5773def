/*
 * Serves the player's holy marks: it seeds a starting bag, then answers requests to make, feed,
 * refine, lock and wear marks. The mark records live in the backpack's items, while db keeps each
 * hero's slots, core level, luck and refine charges by guid. The wearer of a mark is therefore
 * written twice, in the mark's heroGuid and in the hero's holyMarkSlots, and the two must change
 * together. The requests that cost something check first, pay next and change records last, so a
 * refusal takes nothing. A refine waits in pending until SaveRefine puts its lines on the mark.
 */
#include "standin/holy_mark/HolyMarkAnswers.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/api/ValueRows.h"
#include "records/backpack/Remote.h"
#include "records/holy_mark/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::standin {

using namespace holy_mark;
using Result = HolyMarkEnum::eHolyMarkResult;
using backpack::BackPackEnum::ItemType;

namespace {

// These are MainType values of RewardEnumTranslate, as Kind returns them. Make sorts its costs by
// them, and Returned casts them to eRewardType, so they must keep the numbers of that enum.
constexpr int MoneyKind = 0;
constexpr int BackPackKind = 1;
// Returned counts a line of this colour or above as gold, and Refine wraps back to colour 1 after
// it.
constexpr int LastColour = 5;
constexpr int MadeRarity = 4;
constexpr int SeniorRarity = 5;
/// How many lines a new mark of each rarity has, from White on; the same as the making gives.
constexpr int LinesByRarity[] = {1, 1, 1, 2, 4};
/// The places of a template, each naming a kind of line.
constexpr int Places = 5;

struct StartingMark {
    int templateId;
    List<int> colours;
};

/// The two worn Gold marks come first.
const StartingMark StartingBag[] = {
    {10105, {5, 4, 3, 2}}, {10205, {4, 4, 3, 5}}, {10203, {2}},    {10403, {1}},    {10403, {3}},
    {10404, {3, 2}},       {10204, {3, 3}},       {20204, {4, 3}}, {20403, {2, 2}}, {20303, {1}},
};

} // namespace

// Each handler captures this, so the object has to live as long as the gate can call it. The stock
// is put in the bag without a push, as starting state rather than as a change.
HolyMarkAnswers::HolyMarkAnswers(GameServer& server) : Answers(server), db(Save<HolyMarkDatas>(HolyMarkLogicId)) {
    List<Ref<DBHolyMarkData>> marks;
    for (const StartingMark& mark : StartingBag)
        marks.Add(Stock(mark.templateId, mark.colours));
    // Wear writes both the mark and the hero's record, and does nothing when hero 1001 is not in
    // the roster. The indexes rely on the order of StartingBag.
    Wear(1001, 0, marks[0]);
    Wear(1001, 1, marks[1]);
    if (const Ref<hero::DBHeroData> hero = server.Get<HeroAnswers>()->Find(1001)) {
        const Ref<HolyMarkData> record = RecordOf(hero->dbhero->guid);
        record->level = 2;
        record->exp = 30;
    }
    db->luckyDic.Set(1, 150);

    // Every mark is a piece of its own.
    server.Get<BackPackAnswers>()->AddUniqueKind(ItemType::Item_HolyMark);
    // The backpack hands a reward or drop of this kind to the first function, which returns the
    // records it made, and asks the second whether an id can be given. The two must agree: an id
    // that the second accepts has to be one that Roll does not answer with null.
    server.Get<BackPackAnswers>()->OnGive(
        ItemType::Item_HolyMark,
        [this](int id, int count) {
            List<Ref<backpack::ItemData>> given;
            for (int piece = 0; piece < count; ++piece)
                if (const Ref<DBHolyMarkData> mark = Roll(id)) {
                    // Roll puts the mark in the bag silently, so the client hears of each piece
                    // here.
                    gate.Push(backpack::IBackPackClient::AddItem, Ref<backpack::ItemData>(mark));
                    given.Add(mark);
                }
            return given;
        },
        // Roll makes a mark of every template of the table.
        [this](int id) { return this->server.Table("holymark").HasRow(id); });

    gate.On(IHolyMarkServer::MakeHolyMark, std::bind_front(&HolyMarkAnswers::Make, this));
    gate.On(IHolyMarkServer::HolyCoreStrength, std::bind_front(&HolyMarkAnswers::Feed, this));
    gate.On(IHolyMarkServer::RefineHolyMark, std::bind_front(&HolyMarkAnswers::Refine, this));
    gate.On(IHolyMarkServer::SaveRefineHolyMark, std::bind_front(&HolyMarkAnswers::SaveRefine, this));
    gate.On(IHolyMarkServer::ChangeLockHolyMark, [this](Guid guid, bool bLock) {
        const Ref<DBHolyMarkData> mark = Mark(guid);
        if (!mark)
            return Result::Failed;
        mark->bLock = bLock;
        gate.Push(backpack::IBackPackClient::ChangeItem, Ref<backpack::ItemData>(mark));
        return Result::Success;
    });
    gate.On(IHolyMarkServer::EquipHolyMark, std::bind_front(&HolyMarkAnswers::Equip, this));
    gate.On(IHolyMarkServer::UnEquipHolyMark, std::bind_front(&HolyMarkAnswers::UnEquip, this));
    gate.On(IHolyMarkServer::OneKeyEquipHolyMark, std::bind_front(&HolyMarkAnswers::OneKeyEquip, this));
    gate.On(IHolyMarkServer::OneKeyUnEquipHolyMark, std::bind_front(&HolyMarkAnswers::OneKeyUnEquip, this));
    gate.On(IHolyMarkServer::RecordRefineUIState, [this] { db->isOpenRefineUI = true; });
    gate.On(IHolyMarkServer::RecordRefineUIStateOut, [this] { db->isOpenRefineUIOut = true; });
}

// The line kinds run 1 to 5 and start over, so four colours give kinds 1, 2, 3 and 4. They are
// placeholders for Roll, which overwrites them, and final for the starting bag and for Make.
Ref<DBHolyMarkData> HolyMarkAnswers::Stock(int templateId, List<int> colours) {
    const Ref<DBHolyMarkData> mark = New<DBHolyMarkData>();
    mark->UUID = Guid::NewGuid();
    mark->itemType = ItemType::Item_HolyMark;
    mark->templateID = templateId;
    mark->count = 1;
    mark->single = true;
    const SampleTable& marks = server.Table("holymark");
    // An unknown template still gives a mark, of quality 1, because the row is tested before it is
    // read.
    mark->quality =
        backpack::BackPackEnum::ItemQualityEnum{marks.HasRow(templateId) ? marks.Int(templateId, "rarity") : 1};
    for (int i = 0; i < colours.Count(); ++i) {
        const Ref<SubAttrData> line = New<SubAttrData>();
        line->subattr_id = i % 5 + 1;
        line->subattr_color_id = colours[i];
        mark->prosList.Add(line);
    }
    server.Get<BackPackAnswers>()->bag->items.Set(mark->UUID, mark);
    return mark;
}

Ref<DBHolyMarkData> HolyMarkAnswers::Roll(int templateId) {
    const SampleTable& marks = server.Table("holymark");
    if (!marks.HasRow(templateId))
        return nullptr;
    // The clamp keeps rarity - 1 inside LinesByRarity: a rarity of 7 counts as 5 and gives four
    // lines, one of 0 counts as 1 and gives one.
    const int rarity = std::clamp(marks.Int(templateId, "rarity"), 1, static_cast<int>(std::size(LinesByRarity)));
    const SampleTable& kinds = server.Table("subattr");
    const SampleTable& colours = server.Table("subattr_color");
    // The kind of value of the rare lines, which no new mark has.
    const int rare = server.Value(rows::RareSubAttrType, rows::RareKindOtherwise);
    // The first of the candidates that holds a roll over their weights; 0 when none weighs anything.
    const auto draw = [this](const List<std::pair<int, int>>& weighted) {
        int sum = 0;
        for (const auto& [id, weight] : weighted)
            sum += std::max(0, weight);
        // The distribution below needs an upper bound of at least 0, so a sum of 0 has to leave
        // first.
        if (sum == 0)
            return 0;
        // With weights 3, 0 and 5 the sum is 8 and the roll is 0 to 7. A roll of 4 leaves 1 after
        // the first, skips the second and falls below 0 at the third, which is drawn; rolls 0 to 2
        // draw the first. Weights of 0 or less are skipped here as they are in the sum, or the two
        // would not match.
        int left = std::uniform_int_distribution(0, sum - 1)(random);
        for (const auto& [id, weight] : weighted)
            if (weight > 0 && (left -= weight) < 0)
                return id;
        return 0;
    };
    // Colours stay in this list after a draw, so two lines of a mark may share one; kinds are
    // removed from theirs.
    List<std::pair<int, int>> shades;
    for (const int id : colours.ids())
        if (colours.Int(id, "rarity") <= rarity)
            shades.Add({id, colours.Int(id, "ratio_make")});
    // The kinds that the template's places take.
    List<std::pair<int, int>> open;
    for (int place = 1; place <= Places; ++place) {
        const int kind = marks.Int(templateId, Format("subattr{0}_type", place));
        // A kind that two places name enters once, so its weight is not doubled and it cannot be
        // drawn again after its removal.
        if (kinds.HasRow(kind) && kinds.Int(kind, "attrvalue_type") != rare &&
            !open.Exists([&](const std::pair<int, int>& taken) { return taken.first == kind; }))
            open.Add({kind, kinds.Int(kind, "ratio")});
    }
    List<int> lines, colourOf;
    // A template with fewer usable kinds than its rarity has lines ends early with a shorter mark:
    // two kinds at rarity 5 give two lines, not four.
    while (lines.Count() < LinesByRarity[rarity - 1]) {
        const int kind = draw(open);
        const int colour = draw(shades);
        if (kind == 0 || colour == 0)
            break;
        lines.Add(kind);
        colourOf.Add(colour);
        open.RemoveAll([&](const std::pair<int, int>& taken) { return taken.first == kind; });
    }
    // Stock makes one line per colour, in order, so line i of the mark takes kind i of the draw.
    const Ref<DBHolyMarkData> mark = Stock(templateId, colourOf);
    for (int i = 0; i < lines.Count(); ++i)
        mark->prosList[i]->subattr_id = lines[i];
    return mark;
}

void HolyMarkAnswers::Wear(int heroId, int pos, const Ref<DBHolyMarkData>& mark) {
    const Ref<hero::DBHeroData> hero = server.Get<HeroAnswers>()->Find(heroId);
    if (!hero)
        return;
    mark->heroGuid = hero->dbhero->guid;
    RecordOf(hero->dbhero->guid)->holyMarkSlots.Set(pos, mark->UUID);
}

// Asking for a record also creates it: a hero without one gets level 1 and no slots, stored in db
// at once, so that later changes to the returned record are kept.
Ref<HolyMarkData> HolyMarkAnswers::RecordOf(Guid heroGuid) {
    if (const Ref<HolyMarkData> record = db->allHeroHolyMarkData.Get(heroGuid))
        return record;
    const Ref<HolyMarkData> record = New<HolyMarkData>();
    record->level = 1;
    db->allHeroHolyMarkData.Set(heroGuid, record);
    return record;
}

// Slots and requests carry guids, and this turns one back into the shared record in the bag. A
// change made through the result is a change to the bag itself.
Ref<DBHolyMarkData> HolyMarkAnswers::Mark(Guid guid) const {
    return As<DBHolyMarkData>(server.Get<BackPackAnswers>()->bag->items.Get(guid));
}

// Position 0 stands for notch1_type and position 5 for notch6_type. An unknown hero gives an empty
// list, which makes the range check of the equips refuse every position without a test of its own.
List<int> HolyMarkAnswers::SlotTypes(Guid heroGuid) const {
    List<int> types;
    for (const auto& [id, hero] : server.Get<HeroAnswers>()->heroes->allHeroData)
        if (hero->dbhero->guid == heroGuid) {
            const SampleTable& heroes = const_cast<GameServer&>(server).Table("hero");
            for (int i = 1; i <= 6; ++i)
                types.Add(heroes.Int(hero->dbhero->cardId, "notch" + std::to_string(i) + "_type"));
        }
    return types;
}

// With a share of 0.5, a charge of 5 stones gives 2.5 and so 2, while 7 gives 3.5 and so 4. The
// clamp comes before the cast because a float beyond the range of int has no defined conversion.
int HolyMarkAnswers::ChargeGivenBack(Guid mark) const {
    // The share of the holy marks' values, rounded half to even as the mark's tip rounds it.
    const float share = server.FloatValue(rows::RefineConsumeMoneyReturnPercentage, rows::ReturnShareOtherwise) *
                        static_cast<float>(db->refineMarkChargeDic.Get(mark));
    return static_cast<int>(std::clamp<double>(std::nearbyint(static_cast<double>(share)), 0, 1e9));
}

// A result of 0 means that the player has no such hero; Feed and OneKeyEquip refuse on it.
int HolyMarkAnswers::HeroLevel(Guid heroGuid) const {
    for (const auto& [id, hero] : server.Get<HeroAnswers>()->heroes->allHeroData)
        if (hero->dbhero->guid == heroGuid)
            return hero->dbhero->level;
    return 0;
}

// An empty guid takes the mark off. The slots are left alone here, so each caller has to update
// holyMarkSlots as well.
void HolyMarkAnswers::SetWearer(const Ref<DBHolyMarkData>& mark, Guid heroGuid) {
    mark->heroGuid = heroGuid;
    gate.Push(backpack::IBackPackClient::ChangeItem, Ref<backpack::ItemData>(mark));
}

// The first row with the code wins. The -1 of an unknown code matches neither MoneyKind nor
// BackPackKind, so Make refuses a cost of it unless its count is 0, and Returned leaves it out.
std::pair<int, int> HolyMarkAnswers::Kind(int rewardType) {
    const SampleTable& kinds = server.Table("RewardEnumTranslate");
    for (const int id : kinds.ids())
        if (kinds.Int(id, "TargetType") == rewardType)
            return {kinds.Int(id, "MainType"), kinds.Int(id, "SubType")};
    return {-1, 0};
}

Ref<HolyMarkDataResult> HolyMarkAnswers::Answer(Guid heroGuid) {
    const Ref<HolyMarkDataResult> answer = New<HolyMarkDataResult>();
    answer->isSuccess = true;
    answer->holyMarkData = RecordOf(heroGuid);
    return answer;
}

Ref<MakeHolyMarkResult> HolyMarkAnswers::Make(int lv, int mod, bool isSenior) {
    // A refusal answers no success, and costs nothing: every rule is checked before anything is charged.
    const Ref<MakeHolyMarkResult> answer = New<MakeHolyMarkResult>();
    const SampleTable& makes = server.Table("makemark");
    // The loop runs on after a match, so the last matching row counts; the search for the template
    // below works the same way.
    int row = -1;
    for (const int id : makes.ids())
        if (makes.Int(id, "holymark_lv") == lv && makes.Int(id, "make_mod") == mod)
            row = id;
    if (row < 0 || makes.Int(row, "player_lv") > server.player->baseInfo->level)
        return answer;
    const int rarity = isSenior ? SeniorRarity : MadeRarity;
    const SampleTable& marks = server.Table("holymark");
    int templateId = -1;
    for (const int id : marks.ids())
        if (marks.Int(id, "level") == lv && marks.Int(id, "type") == mod && marks.Int(id, "rarity") == rarity)
            templateId = id;
    if (templateId < 0)
        return answer;
    // The price, then the materials, each as the row gives it: the purse weighs them together, so that a cost named
    // twice, or both kinds of diamonds, are paid in full or not at all, and one below 0 refuses the make. A cost of
    // another kind is none that the player could pay.
    List<MoneyAnswers::Cost> money;
    List<MoneyAnswers::Item> items;
    bool unpayable = false;
    const auto cost = [&](int rewardType, int id, int64_t count) {
        const auto [main, sub] = Kind(rewardType);
        if (main == MoneyKind)
            money.Add({MoneyAnswers::Currency{id}, count});
        else if (main == BackPackKind)
            items.Add({ItemType{sub}, id, count});
        else
            unpayable = unpayable || count != 0;
    };
    // Each cell read checked: one of no number would read as 0, and take nothing of it.
    const auto read = [&](const std::string& column) {
        // Once one cell has failed, unpayable stays set and later reads give 0 without looking at
        // the table. The callers test the flag before they use what they read.
        const std::optional<int> value = unpayable ? std::nullopt : makes.Number(row, column);
        unpayable = unpayable || !value;
        return value.value_or(0);
    };
    // The column names are put together from this stem: moneytype, moneyid and moneynum, or
    // senior_moneytype and so on for a senior make.
    const std::string price = isSenior ? "senior_money" : "money";
    const int priceType = read(price + "type");
    const int priceId = read(price + "id");
    const int priceCount = read(price + "num");
    if (!unpayable)
        cost(priceType, priceId, priceCount);
    for (int n = 1; n <= 4 && !unpayable; ++n) {
        const std::string group = std::to_string(n);
        // An item id of 0 or less marks an unused group, whose type and amount are then not read.
        if (const int item = read("item" + group); item > 0) {
            const int kind = read("itemtype" + group);
            const int amount = read("amount" + group);
            if (!unpayable)
                cost(kind, item, amount);
        }
    }
    // This is the last point that can refuse. Everything after it has been paid for and must go
    // through.
    if (unpayable || !server.Get<MoneyAnswers>()->SpendSilently(money, items))
        return answer;
    // The lines are fixed, not rolled: colours 4, 3, 3, 2 for a senior mark and 3, 2 for the
    // other. Their counts match LinesByRarity for rarities 5 and 4.
    const Ref<DBHolyMarkData> mark =
        Stock(templateId, rarity == SeniorRarity ? List<int>{4, 3, 3, 2} : List<int>{3, 2});
    gate.Push(backpack::IBackPackClient::AddItem, Ref<backpack::ItemData>(mark));

    int top = 0;
    const SampleTable& stars = server.Table("markstar");
    for (const int id : stars.ids())
        if (stars.Int(id, "holymark_lv") == lv)
            top = std::max(top, stars.Int(id, "luckvalue"));
    // Luck that reaches the highest luckvalue of the level starts again at 0. With 150 stored, a
    // gain of 20 and a top of 160, the sum of 170 becomes 0; with a top of 200 it stays 170. A
    // level without stars has a top of 0, so a luck of 0 or more is reset each time.
    int luck = db->luckyDic.Get(lv) + makes.Int(row, isSenior ? "senior_lucyvalue" : "lucyvalue");
    if (luck >= top)
        luck = 0;
    db->luckyDic.Set(lv, luck);
    answer->isSuccess = true;
    answer->holyMarkList.Add(mark);
    answer->lucky = luck;
    return answer;
}

// The marks must still be in the bag and have a row in the table, since they are read here without
// a test. Feed checks both first, and calls this before it takes the marks.
std::optional<List<Reward>> HolyMarkAnswers::Returned(const List<Guid>& list) {
    const SampleTable& marks = server.Table("holymark");
    const SampleTable& resolves = server.Table("resolve");
    List<Reward> returned;
    for (const Guid guid : list) {
        const Ref<DBHolyMarkData> mark = Mark(guid);
        const int level = marks.Int(mark->templateID, "level");
        int golds = 0;
        for (const Ref<SubAttrData>& line : mark->prosList)
            if (line->subattr_color_id >= LastColour)
                ++golds;
        for (const int id : resolves.ids())
            if (resolves.Int(id, "mark_level") == level &&
                resolves.Int(id, "mark_rarity") == static_cast<int>(mark->quality)) {
                // The number of gold lines picks the column group: none reads itemtype1, item1 and
                // amount1, while two read itemtype3, item3 and amount3.
                const std::string entry = std::to_string(golds + 1);
                const auto [main, sub] = Kind(resolves.Int(id, "itemtype" + entry));
                // The sum is made in 64 bits so that it can be compared with the int range at all:
                // 2,000,000,000 plus 500,000,000 passes 2,147,483,647 and refuses the whole list.
                const int64_t count = int64_t{resolves.Int(id, "amount" + entry)} + ChargeGivenBack(guid);
                if (count != ClampToInt(count))
                    return std::nullopt;
                if (main == MoneyKind || main == BackPackKind)
                    returned.Add({eRewardType{main}, sub, resolves.Int(id, "item" + entry), static_cast<int>(count)});
            }
    }
    return returned;
}

Ref<HolyCoreResult> HolyMarkAnswers::Feed(Guid heroGuid, const List<Guid>& list) {
    const Ref<HolyCoreResult> answer = New<HolyCoreResult>();
    answer->result = Result::Failed;
    const SampleTable& marks = server.Table("holymark");
    int64_t gain = 0;
    for (int i = 0; i < list.Count(); ++i) {
        // A mark is fed once: one named twice would be paid for twice and be gone at its second turn.
        const Ref<DBHolyMarkData> mark = Mark(list[i]);
        // IndexOf finds the first place of a guid, so in a list of A, B, A the third entry finds 0
        // instead of 2 and refuses the feeding. A worn mark is refused too, as its hero's slot
        // would be left naming a mark that is gone.
        if (!mark || !mark->heroGuid.IsEmpty() || !marks.HasRow(mark->templateID) || list.IndexOf(list[i]) != i)
            return answer;
        gain += marks.Int(mark->templateID, "exp");
    }
    // An empty list would otherwise pass as a feeding at price 0.
    if (list.IsEmpty() || HeroLevel(heroGuid) == 0)
        return answer;
    // What the marks give back is weighed whole, money and items, before the price or a mark is taken: a row that
    // the books cannot take whole refuses the feeding with nothing taken.
    const std::optional<List<Reward>> returned = Returned(list);
    if (!returned || !server.Get<RewardAnswers>()->FitsPaid(*returned))
        return answer;
    // At the price per mark of the holy marks' values, which the window shows.
    const MoneyAnswers::Currency currency{
        server.Value(rows::HolyCore_UnitConsumeMoneyType, rows::FeedCurrencyOtherwise)};
    // A price below 0 counts as 0, so feeding cannot pay the player. The 64-bit type carries over
    // to the product with the count.
    const int64_t price = std::max(server.Value(rows::HolyCore_UnitConsumeMoney, rows::FeedPriceOtherwise), 0);
    if (!server.Get<MoneyAnswers>()->Spend(currency, price * list.Count())) {
        answer->result = Result::NoMoney;
        return answer;
    }
    const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>();
    for (const Guid guid : list)
        bag->Take(Mark(guid), 1);
    server.Get<RewardAnswers>()->Book(*returned);
    const Ref<HolyMarkData> record = RecordOf(heroGuid);
    const SampleTable& levels = server.Table("holycore_lv");
    int top = 1;
    for (const int id : levels.ids())
        top = std::max(top, levels.Int(id, "level"));
    // The experience counts from the start of the current level, not in total. At level 2 with 30,
    // a gain of 90 makes 120; if level 2 asks for 100, the core reaches level 3 with 20 left. The
    // loop can pass several levels at once, and at the top level the rest stays on the record.
    record->exp += gain;
    while (record->level < top && levels.HasRow(record->level) && record->exp >= levels.Int(record->level, "exp")) {
        record->exp -= levels.Int(record->level, "exp");
        ++record->level;
    }
    answer->result = Result::Success;
    answer->level = record->level;
    answer->exp = record->exp;
    return answer;
}

// The locks are line indexes that keep their colour, and their number sets the price. The mark
// itself is untouched here; the result goes to pending, and a new refine replaces one that was not
// saved.
Ref<RefineHolyMarkResult> HolyMarkAnswers::Refine(Guid guid, const List<int>& locks) {
    const Ref<RefineHolyMarkResult> answer = New<RefineHolyMarkResult>();
    answer->result = Result::Failed;
    const Ref<DBHolyMarkData> mark = Mark(guid);
    const SampleTable& marks = server.Table("holymark");
    // Only a Gold mark is refined, and one line at least stays open.
    if (!mark || mark->quality != backpack::BackPackEnum::ItemQualityEnum::Gold || !marks.HasRow(mark->templateID) ||
        locks.Count() >= mark->prosList.Count())
        return answer;
    const SampleTable& shapes = server.Table("markshape");
    int shape = -1;
    for (const int id : shapes.ids())
        if (shapes.Int(id, "mark_level") == marks.Int(mark->templateID, "level"))
            shape = id;
    if (shape < 0)
        return answer;
    // One lock gives the stem money_num_2_, so the price of that refine is read from money_num_2_1
    // to money_num_2_4.
    const std::string entry = "money_num_" + std::to_string(locks.Count() + 1) + "_";
    // The order ties each currency to its column: the third currency is priced by column 4, and
    // the last, gold, by column 3.
    constexpr int columns[] = {1, 2, 4, 3};
    // The three stones and gold, as the holy marks' values name their currencies.
    std::array<MoneyAnswers::Currency, 4> currencies{};
    for (int i = 0; i < 4; ++i)
        currencies[i] =
            MoneyAnswers::Currency{server.Value(rows::RefineConsumeMoneyIDs[i], rows::RefineCurrenciesOtherwise[i])};
    // A currency that the values name twice is paid for both amounts, and an amount below 0 is refused: nothing is
    // taken unless all of it is.
    const Ref<MoneyAnswers> purse = server.Get<MoneyAnswers>();
    List<MoneyAnswers::Cost> costs;
    int stones = 0;
    for (int i = 0; i < 4; ++i) {
        // Read checked: an amount of no number would read as 0, a refine for nothing.
        const std::optional<int> amount = shapes.Number(shape, entry + std::to_string(columns[i]));
        if (!amount)
            return answer;
        costs.Add({currencies[i], *amount});
        // Gold, at index 3, is left out of the count, so the charge that feeding later gives back
        // in part covers the stones alone.
        if (*amount > 0 && i != 3)
            stones += *amount;
    }
    if (!purse->SpendSilently(costs)) {
        answer->result = Result::NoMoney;
        return answer;
    }
    pending = New<DBHolyMarkData>();
    // The copy has to carry the UUID, by which SaveRefine finds the mark again.
    pending->Copy(mark);
    pending->prosList.Clear();
    for (int i = 0; i < mark->prosList.Count(); ++i) {
        // The lines are new records, so the colours of the mark in the bag stay as they are until
        // the save.
        const Ref<SubAttrData> line = New<SubAttrData>();
        line->subattr_id = mark->prosList[i]->subattr_id;
        // An open line moves one colour up and keeps its kind: 3 becomes 4, and 5 becomes 1.
        line->subattr_color_id = locks.Contains(i) ? mark->prosList[i]->subattr_color_id
                                                   : mark->prosList[i]->subattr_color_id % LastColour + 1;
        pending->prosList.Add(line);
    }
    // The charge adds up over all refines of the mark, whether their results are saved or not.
    const int charge = db->refineMarkChargeDic.Get(guid) + stones;
    db->refineMarkChargeDic.Set(guid, charge);
    db->refineMarkData = pending;
    answer->result = Result::Success;
    answer->dBHolyMarkData = pending;
    answer->refineCharge = charge;
    return answer;
}

// Without a waiting result, or when its mark has left the bag since, the save fails. On success
// pending and its twin in db are cleared together, so the same result cannot be saved twice.
Result HolyMarkAnswers::SaveRefine() {
    const Ref<DBHolyMarkData> mark = pending ? Mark(pending->UUID) : nullptr;
    if (!mark)
        return Result::Failed;
    mark->prosList = pending->prosList;
    gate.Push(backpack::IBackPackClient::ChangeItem, Ref<backpack::ItemData>(mark));
    pending = nullptr;
    db->refineMarkData = nullptr;
    return Result::Success;
}

Ref<HolyMarkDataResult> HolyMarkAnswers::Equip(Guid heroGuid, int pos, Guid guid) {
    const List<int> types = SlotTypes(heroGuid);
    const Ref<DBHolyMarkData> mark = Mark(guid);
    const SampleTable& marks = server.Table("holymark");
    // The order of the tests matters: the range check guards types[pos], and HasRow guards the
    // reads of the template. A mark that a hero already wears is refused, even if it is this hero.
    if (!mark || !mark->heroGuid.IsEmpty() || pos < 0 || pos >= types.Count() || !marks.HasRow(mark->templateID) ||
        marks.Int(mark->templateID, "type") != types[pos] ||
        marks.Int(mark->templateID, "hero_lv") > HeroLevel(heroGuid))
        return New<HolyMarkDataResult>();
    const Ref<HolyMarkData> record = RecordOf(heroGuid);
    // The mark in the slot is freed before its guid is overwritten. Otherwise it would still name
    // a wearer while being in no slot, and both Equip and Feed would refuse it.
    if (const Guid* old = record->holyMarkSlots.Find(pos))
        if (const Ref<DBHolyMarkData> worn = Mark(*old))
            SetWearer(worn, Guid{});
    SetWearer(mark, heroGuid);
    record->holyMarkSlots.Set(pos, guid);
    return Answer(heroGuid);
}

Ref<HolyMarkDataResult> HolyMarkAnswers::UnEquip(Guid heroGuid, int pos) {
    const Ref<HolyMarkData> record = RecordOf(heroGuid);
    const Guid* worn = record->holyMarkSlots.Find(pos);
    if (!worn)
        return New<HolyMarkDataResult>();
    // worn points into the slots, so it has to be used before the entry is removed.
    if (const Ref<DBHolyMarkData> mark = Mark(*worn))
        SetWearer(mark, Guid{});
    record->holyMarkSlots.Remove(pos);
    return Answer(heroGuid);
}

// The given slots replace the whole set: positions that they don't name end up empty, and an empty
// set takes everything off. Unlike Equip, this accepts marks that the same hero already wears.
Ref<HolyMarkDataResult> HolyMarkAnswers::OneKeyEquip(Guid heroGuid, const Dict<int, Guid>& slots) {
    const List<int> types = SlotTypes(heroGuid);
    const SampleTable& marks = server.Table("holymark");
    // The player's hero, and in each slot a mark of its kind that the hero's level may wear, as a single equip asks.
    const int level = HeroLevel(heroGuid);
    if (level == 0)
        return New<HolyMarkDataResult>();
    // All slots are checked before the first change, so one bad entry leaves the old set as it
    // was.
    for (const auto& [pos, guid] : slots) {
        const Ref<DBHolyMarkData> mark = Mark(guid);
        if (!mark || pos < 0 || pos >= types.Count() || !marks.HasRow(mark->templateID) ||
            marks.Int(mark->templateID, "type") != types[pos] || marks.Int(mark->templateID, "hero_lv") > level ||
            (!mark->heroGuid.IsEmpty() && mark->heroGuid != heroGuid))
            return New<HolyMarkDataResult>();
    }
    const Ref<HolyMarkData> record = RecordOf(heroGuid);
    // The old marks come off before the new ones go on. In the other order, a mark that is in both
    // sets would lose its wearer while its slot still names it.
    for (const auto& [pos, guid] : record->holyMarkSlots)
        if (const Ref<DBHolyMarkData> mark = Mark(guid))
            SetWearer(mark, Guid{});
    record->holyMarkSlots = slots;
    for (const auto& [pos, guid] : slots)
        SetWearer(Mark(guid), heroGuid);
    return Answer(heroGuid);
}

Ref<HolyMarkDataResult> HolyMarkAnswers::OneKeyUnEquip(Guid heroGuid) {
    const Ref<HolyMarkData> record = RecordOf(heroGuid);
    // A hero who wears nothing gets a refusal, not an empty success.
    if (record->holyMarkSlots.IsEmpty())
        return New<HolyMarkDataResult>();
    for (const auto& [pos, guid] : record->holyMarkSlots)
        if (const Ref<DBHolyMarkData> mark = Mark(guid))
            SetWearer(mark, Guid{});
    record->holyMarkSlots.Clear();
    return Answer(heroGuid);
}

} // namespace game::standin
