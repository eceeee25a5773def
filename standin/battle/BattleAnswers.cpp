#include "standin/battle/BattleAnswers.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "framework/BaseRandom.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroShares.h"
#include "records/backpack/Enums.h"
#include "records/battle/Remote.h"
#include "records/codec/Serializer.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/DBHero.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/rewards/droptemple_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace game::standin {
namespace {

/// What the fetters ask of a hero: its template and the skills of its card.
battle::TeamHeroData CompositionOf(const hero::DBHero& record) {
    battle::TeamHeroData data;
    data.heroID = record.cardId;
    for (const auto& [skill, level] : hero::CardSkills(record.cardId, record.starLevel))
        if (level > 0)
            data.passiveSkillIDs.Add(skill);
    return data;
}

using battle::ProType;

constexpr const char* RecordsFolder = "standin/battle/records";
// The record of a test raid's stage, when there is one, is "show-raid-<stage>"; it fills no stage's place, so the
// modes keep the stage's own record. Nor does a mode's own record ("oracle-win", "dungeon-boss-win"), asked for by
// its name.
constexpr std::string_view ShowRaidPrefix = "show-raid-";
constexpr std::string_view ModeRecordPrefixes[] = {"oracle-", "dungeon-"};
constexpr int Places = 9;
// The kind of drop whose templates are picked by weight rather than each by its own chance.
constexpr int WeightedPick = 1;
constexpr int TemplateLines = 5;
// A template line of random items, whose item is a row of the special drops.
constexpr int SpecialLine = -1;
// The kinds of random item, the table of their templates, and its column of their level.
struct RandomItemKind {
    int kind;
    const char* table;
    const char* level;
};
constexpr RandomItemKind RandomItemKinds[] = {
    {static_cast<int>(backpack::BackPackEnum::ItemType::Item_HolyMark), "holymark", "level"},
    {static_cast<int>(backpack::BackPackEnum::ItemType::Item_Rune), "rune_attribute", "rune_lv"},
};

} // namespace

int BattleAnswers::LaunchSeed() {
    std::random_device device;
    return static_cast<int>(device() & 0x7FFFFFFF);
}

BattleAnswers::BattleAnswers(GameServer& server) : Answers(server), rules(server.contentFolder) {
    const std::string folder = Path::Combine(Path::Folder(server.contentFolder), RecordsFolder);
    for (const std::string& name : Directory::Files(folder)) {
        if (Path::Extension(name) != ".rec")
            continue;
        const Bytes bytes = File::ReadBytes(Path::Combine(folder, name));
        const Ref<battle::PlaceFightData> record = Serializer::FromBuff<battle::PlaceFightData>(bytes);
        const std::string stem = Path::Stem(name);
        scripts.Set(stem, record);
        const bool modeRecord =
            std::ranges::any_of(ModeRecordPrefixes, [&](std::string_view prefix) { return stem.starts_with(prefix); });
        if (!stem.starts_with(ShowRaidPrefix) && !modeRecord && !records.ContainsKey(record->stageID))
            records.Add(record->stageID, record);
    }
    if (const Ref<MoneyAnswers> money = server.Get<MoneyAnswers>())
        money->Record(money::MoneyEnum::TypeEnum::JumpFightNum)->count = StartingSkips;
}

Ref<battle::PlaceFightData> BattleAnswers::TestRaid(const Ref<battle::BattleRaidData>& data, bool noDie) {
    if (!data)
        return nullptr;
    FightSetup setup;
    setup.stageID = data->stageID;
    setup.raidStageLv = data->stageLv;
    setup.noDie = noDie;
    const auto place = [](const List<Ref<battle::BattleHeroData>>& heroes, List<FighterSetup>& into) {
        for (int slot = 1; slot <= std::min(heroes.Count(), Places); ++slot)
            if (const Ref<battle::BattleHeroData>& hero = heroes[slot - 1]; hero && hero->cardId > 0)
                into.Add({.slot = slot,
                          .card = hero->cardId,
                          .level = hero->level,
                          .rarity = hero->rarity,
                          .pros = hero->pros,
                          .passiveSkills = hero->passiveSkills});
    };
    place(data->heros, setup.team);
    place(data->enemyHeros, setup.opponents);
    if (setup.team.IsEmpty()) {
        // A raid that names no hero replays the fight recorded for its stage, as the tests of long replays want.
        Ref<battle::PlaceFightData> show = Record(std::string(ShowRaidPrefix) + std::to_string(data->stageID));
        if (!show)
            return Record(data->stageID, battle::PlaceSceneType::Main);
        show->sceneType = battle::PlaceSceneType::Main;
        return show;
    }
    if (setup.opponents.IsEmpty()) {
        if (!HasStage(setup.stageID))
            return nullptr;
        setup.seed = nextSeed++;
        setup.waves = StageWaves(setup.stageID, setup.seed);
        if (setup.waves.IsEmpty())
            return nullptr;
    }
    // A test of the console, which counts no battle won.
    return Compute(setup);
}

FighterSetup BattleAnswers::Fighter(const hero::DBHeroData& hero, int slot) const {
    const hero::DBHero& record = *hero.dbhero;
    FighterSetup fighter;
    fighter.slot = slot;
    fighter.card = record.cardId;
    fighter.level = record.level;
    fighter.rarity = record.quality;
    for (const auto& [type, value] : Attributes(hero).final)
        fighter.pros.Set(type, battle::PlaceFightEnum::GetRealProValue(type, value));
    fighter.pros.Set(ProType::HP_Current, fighter.pros.Get(ProType::HP_Max));
    fighter.passiveSkills = Skills(hero);
    return fighter;
}

FighterSetup BattleAnswers::Fighter(const hero::HeroBattleDataExt& hero, int slot) const {
    rules.Ready();
    const hero::DBHero& record = *hero.dbHero;
    FighterSetup fighter;
    fighter.slot = slot;
    fighter.card = record.cardId;
    fighter.level = record.level;
    fighter.rarity = record.quality;
    fighter.passiveSkills = hero.skills;
    const battle::PropertySet pros =
        !hero.pros.IsEmpty()
            ? hero.pros
            : hero::BattleProperty::ComputeProsTemplate(record.cardId, record.level, record.quality, record.starLevel);
    for (const auto& [type, value] : pros)
        fighter.pros.Set(type, battle::PlaceFightEnum::GetRealProValue(type, value));
    if (!hero.pros.ContainsKey(ProType::HP_Current))
        fighter.pros.Set(ProType::HP_Current, fighter.pros.Get(ProType::HP_Max));
    return fighter;
}

int64_t BattleAnswers::Power(const hero::HeroBattleDataExt& hero) const {
    rules.Ready();
    const hero::DBHero& record = *hero.dbHero;
    const battle::PropertySet pros =
        !hero.pros.IsEmpty()
            ? hero.pros
            : hero::BattleProperty::ComputeProsTemplate(record.cardId, record.level, record.quality, record.starLevel);
    const auto original = static_cast<double>(battle::PlaceFightEnum::GetCombatPower(pros, 1));
    return static_cast<int64_t>(std::trunc(battle::PlaceFightEnum::CalculatePowerBySkills(original, hero.skills)));
}

PlayerTeam BattleAnswers::Team(const List<Guid>& places) const {
    PlayerTeam team;
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    List<Ref<hero::DBHeroData>> placed;
    for (int place = 0; place < Places; ++place)
        placed.Add(nullptr);
    for (int place = 0; place < std::min(places.Count(), Places); ++place) {
        if (places[place] == Guid{})
            continue;
        const Ref<hero::DBHeroData>* owned = heroes->heroes->allHeroData.Find(places[place]);
        const bool twice = places.IndexOf(places[place]) != place;
        if (!owned || twice) {
            team.refusal = twice ? TeamRefusal::Twice : TeamRefusal::NotOwned;
            team.fighters.Clear();
            return team;
        }
        team.fighters.Add(Fighter(**owned, place + 1));
        placed[place] = *owned;
    }
    if (team.fighters.IsEmpty())
        team.refusal = TeamRefusal::NoHero;
    // A hero in a back place fights with the fetter skills that the team around it gives.
    const List<List<int>> fetters = FetterSkills(placed);
    for (FighterSetup& fighter : team.fighters)
        for (const int skill : fetters[fighter.slot - 1])
            fighter.passiveSkills.Set(skill, 1);
    return team;
}

List<List<int>> BattleAnswers::FetterSkills(const List<Ref<hero::DBHeroData>>& placed) const {
    List<battle::TeamHeroData> composition;
    for (const Ref<hero::DBHeroData>& hero : placed)
        composition.Add(hero ? CompositionOf(*hero->dbhero) : battle::TeamHeroData{});
    List<int> fetterSkills;
    for (const int skill : server.Table("Fetters").ids())
        fetterSkills.Add(skill);
    const List<Ref<battle::TeamSkillData>> granted =
        battle::BattlePublic::GetTeamFetterSkillDatas(composition, fetterSkills);
    List<List<int>> skills;
    for (int place = 0; place < placed.Count(); ++place)
        skills.Add(placed[place] && granted.HasIndex(place) && granted[place] ? granted[place]->skillIDs : List<int>{});
    return skills;
}

PlayerTeam BattleAnswers::Team(team::TeamMapType mode) const {
    const Ref<TeamAnswers> teams = server.Get<TeamAnswers>();
    const int* id = teams->teamMap.Find(static_cast<int>(mode));
    const Ref<team::DBTeam> stored = id ? teams->Find(*id) : nullptr;
    if (!stored)
        return {TeamRefusal::NoHero, {}};
    return Team(stored->TeamHero);
}

bool BattleAnswers::HasStage(int stageID) const {
    rules.Ready();
    return TableMgr::singleton()->_Stage->GetItemByID(stageID) != nullptr;
}

List<WaveSetup> BattleAnswers::StageWaves(int stageID, int seed) const {
    rules.Ready();
    const BaseRandom::Seeded seeded(static_cast<uint32_t>(seed));
    List<WaveSetup> waves;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(stageID);
    if (!stage)
        return waves;
    for (const Ref<StageNpcGroup>& entry : stage->npcGroups) {
        const Ref<npcgroup_ITEM> group = tables->_NpcGroup->GetItemByID(entry->NpcGroupID);
        if (!group)
            continue;
        for (const Ref<NpcIDData>& line : group->npcIds) {
            const List<int> ids = stage_ITEM::GetMonsterIDs(stageID, line->ids);
            WaveSetup wave{.startType = line->startType};
            for (int i = 0; i < std::min(ids.Count(), Places); ++i)
                if (ids[i] > 0)
                    wave.monsters.Add({.slot = i + 1, .card = ids[i]});
            if (!wave.monsters.IsEmpty())
                waves.Add(std::move(wave));
        }
    }
    return waves;
}

List<Reward> BattleAnswers::RollDrops(int stageID, int seed) const {
    const SampleTable& stages = server.Table("stage");
    List<int> dropIDs;
    if (stages.HasRow(stageID))
        for (int column = 1; stages.HasColumn(Format("DropID{0}", column)); ++column)
            dropIDs.Add(stages.Int(stageID, Format("DropID{0}", column)));
    return RollDropRows(dropIDs, seed);
}

List<Reward> BattleAnswers::RollDrop(int dropID, int seed) const {
    return RollDropRows({dropID}, seed);
}

List<Reward> BattleAnswers::RollDropRows(const List<int>& dropIDs, int seed) const {
    const SampleTable& drops = server.Table("drop");
    const SampleTable& templates = server.Table("droptemple");
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    std::mt19937 random(static_cast<uint32_t>(seed));
    // In [0, below), and 0 for a range that is empty.
    const auto roll = [&](int below) { return below > 0 ? std::uniform_int_distribution(0, below - 1)(random) : 0; };
    const auto wins = [&](int chance, int all) { return chance >= roll(all); };
    List<Reward> won;
    // The first of the weights that holds a roll over their sum, numbered from 1; 0 when they are all empty.
    const auto pick = [&](const List<int>& weights) {
        int sum = 0;
        for (const int weight : weights)
            sum += std::max(0, weight);
        int left = roll(sum);
        for (int n = 0; n < weights.Count(); ++n)
            if (weights[n] > 0 && (left -= weights[n]) < 0)
                return n + 1;
        return 0;
    };
    // A special line: that many random items of one kind (runes or holy marks), each of a level and a quality drawn
    // by the row's weights, among the templates of that level and quality; a draw that meets none adds nothing.
    const auto randomItems = [&](int special, int count) {
        const SampleTable& specials = server.Table("dropsepcial");
        if (!specials.HasRow(special))
            return;
        const int kind = specials.Int(special, "itemtype");
        const auto* source = std::ranges::find_if(RandomItemKinds, [&](const auto& from) { return from.kind == kind; });
        if (source == std::end(RandomItemKinds))
            return;
        const SampleTable& items = server.Table(source->table);
        List<int> qualities, levels;
        for (int n = 1; n <= 5; ++n)
            qualities.Add(specials.Int(special, Format("quality_changce{0}", n)));
        for (int n = 1; n <= 6; ++n)
            levels.Add(specials.Int(special, Format("itemlv_changce{0}", n)));
        const int lowest = specials.Int(special, "itemlv_min");
        const int highest = std::max(lowest, specials.Int(special, "itemlv_max"));
        for (int i = 0; i < count; ++i) {
            int level = lowest + roll(highest - lowest + 1);
            if (level < 1)
                level = pick(levels);
            const int quality = pick(qualities);
            List<int> matching;
            for (const int id : items.ids())
                if (items.Int(id, source->level) == level && items.Int(id, "rarity") == quality)
                    matching.Add(id);
            if (quality > 0 && !matching.IsEmpty())
                won.Add(rewards->MakeReward(kind, matching[roll(matching.Count())], 1));
        }
    };
    // A line's count and whether it takes part are the client's row rules, drawn here by the fight's seed.
    const auto yield = [&](int row, int line) {
        const int type = templates.Int(row, Format("itemtype{0}", line));
        const int count = DropTemplateItem::CountOf(templates.Int(row, Format("Min{0}", line)),
                                                    templates.Int(row, Format("Max{0}", line)), roll);
        const int item = templates.Int(row, Format("item{0}", line));
        if (type == SpecialLine)
            randomItems(item, count);
        else if (type > 0)
            won.Add(rewards->MakeReward(type, item, count));
    };
    const auto takesPart = [&](int row, int line) {
        return DropTemplateItem::NamesAnItem(templates.Int(row, Format("item{0}", line)));
    };
    const auto rollTemplate = [&](int row) {
        if (!templates.HasRow(row))
            return;
        if (templates.Int(row, "type") == WeightedPick) {
            int sum = 0;
            for (int line = 1; line <= TemplateLines; ++line)
                if (takesPart(row, line))
                    sum += std::max(0, templates.Int(row, Format("chance{0}", line)));
            int pick = roll(sum);
            for (int line = 1; line <= TemplateLines; ++line) {
                if (!takesPart(row, line))
                    continue;
                pick -= std::max(0, templates.Int(row, Format("chance{0}", line)));
                if (pick < 0)
                    return yield(row, line);
            }
            return;
        }
        for (int line = 1; line <= TemplateLines; ++line)
            if (takesPart(row, line) &&
                wins(templates.Int(row, Format("chance{0}", line)), templates.Int(row, "chanceall")))
                yield(row, line);
    };
    for (const int dropID : dropIDs) {
        if (!drops.HasRow(dropID))
            continue;
        // "template|weight#template|weight"
        List<std::pair<int, int>> entries;
        for (const std::string& entry : Split(drops.Text(dropID, "dropStr"), '#')) {
            const List<std::string> parts = Split(entry, '|');
            if (parts.Count() == 2)
                entries.Add({std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())});
        }
        if (drops.Int(dropID, "type") == WeightedPick) {
            int sum = 0;
            for (const auto& [row, weight] : entries)
                sum += std::max(0, weight);
            int pick = roll(sum);
            for (const auto& [row, weight] : entries)
                if ((pick -= std::max(0, weight)) < 0) {
                    rollTemplate(row);
                    break;
                }
        } else {
            for (const auto& [row, chance] : entries)
                if (row > 0 && wins(chance, drops.Int(dropID, "chanceall")))
                    rollTemplate(row);
        }
    }
    return won;
}

Ref<battle::PlaceFightData> BattleAnswers::Fight(FightSetup setup) {
    const Ref<battle::PlaceFightData> record = Compute(std::move(setup));
    // Every mode's fight is decided here, once: a victory is a battle won.
    if (const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>();
        counters && record && record->winCamp == battle::FightResult::Victory)
        counters->Counted(StatisticsAnswers::Kind::AllFightWinNum);
    return record;
}

Ref<battle::PlaceFightData> BattleAnswers::Compute(FightSetup setup) {
    rules.Ready();
    if (setup.seed == 0)
        setup.seed = nextSeed++;
    return ComputeFight(setup);
}

void BattleAnswers::ScaleMonsters(List<WaveSetup>& waves, int stageID,
                                  const battle::BattleMonsterProChangeData& scale) const {
    rules.Ready();
    for (WaveSetup& wave : waves)
        for (FighterSetup& monster : wave.monsters) {
            const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(monster.card);
            const auto& percents = row && row->IsBoss() ? scale.bossMonsterScalePros : scale.normalMonsterScalePros;
            battle::PropertySet pros = battle::BattlePublic::GetMonsterPro(monster.card, stageID, -1);
            for (const auto& [type, percent] : percents)
                if (double* value = pros.Find(type))
                    *value += *value * percent / 100;
            for (const auto& [type, value] : pros)
                monster.pros.Set(type, value);
        }
}

StageFight BattleAnswers::FightStage(const PlayerTeam& team, int stageID, battle::PlaceSceneType sceneType,
                                     const Ref<battle::BattleMonsterProChangeData>& scale, bool withDrops) {
    FightSetup setup;
    setup.stageID = stageID;
    setup.sceneType = sceneType;
    setup.seed = nextSeed++;
    setup.team = team.fighters;
    setup.waves = StageWaves(stageID, setup.seed);
    if (scale)
        ScaleMonsters(setup.waves, stageID, *scale);
    StageFight fight;
    fight.record = Fight(setup);
    fight.won = fight.record->winCamp == battle::FightResult::Victory;
    // A won fight stands whatever its drops: drops that would not be booked whole are not booked, and none are shown.
    if (fight.won && withDrops) {
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        const List<Reward> drops = RollDrops(stageID, setup.seed);
        fight.drops = rewards->Fits(drops) ? rewards->Book(drops) : New<RewardSet>();
    }
    return fight;
}

Ref<battle::PlaceFightData> BattleAnswers::Record(int stageID, battle::PlaceSceneType sceneType) const {
    const Ref<battle::PlaceFightData>* found = records.Find(stageID);
    if (!found)
        return nullptr;
    const Ref<battle::PlaceFightData> copy = Serializer::DeepCopy(*found);
    copy->sceneType = sceneType;
    return copy;
}

Ref<battle::PlaceFightData> BattleAnswers::Record(const std::string& script) const {
    const Ref<battle::PlaceFightData>* found = scripts.Find(script);
    return found ? Serializer::DeepCopy(*found) : nullptr;
}

} // namespace game::standin
