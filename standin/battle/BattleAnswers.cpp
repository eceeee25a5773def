/*
 * Gathers fighters and opponents into a FightSetup, runs it through the fight computation and, for
 * stage fights, rolls and books the drops of a victory. Stored teams pass through Team and Fighter
 * to become numbered slots with attributes and skills, while StageWaves turns table rows into
 * monsters numbered the same way. One seed ties a stage fight together, since its waves, its
 * course and its drops are all drawn from it. The tables behind this are loaded on first need
 * through rules.Ready(). Records read at construction stand beside this path and are handed out as
 * copies.
 */
#include "standin/battle/BattleAnswers.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "economy/drop/Tables.h"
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
#include "standin/server/ClientRows.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/rewards/droptemple_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"

#include <algorithm>
#include <random>

namespace game::standin {
namespace {

/// What the fetters ask of a hero: its template and the skills of its card.
battle::TeamHeroData CompositionOf(const hero::DBHero& record) {
    battle::TeamHeroData data;
    data.heroID = record.cardId;
    // A skill listed at level 0 or below is left out, so it does not count towards a fetter.
    for (const auto& [skill, level] : hero::CardSkills(record.cardId, record.starLevel))
        if (level > 0)
            data.passiveSkillIDs.Add(skill);
    return data;
}

using battle::ProType;

// Joined to the folder that holds the content folder, not to the content folder itself.
constexpr const char* RecordsFolder = "standin/battle/records";
// The record of a test raid's stage, when there is one, is "show-raid-<stage>"; it fills no stage's place, so the
// modes keep the stage's own record. Nor does a mode's own record ("oracle-win", "dungeon-boss-win"), asked for by
// its name.
constexpr std::string_view ShowRaidPrefix = "show-raid-";
// Compared with the start of the file's stem, so "oracle-win.rec" is found by its name but never
// becomes the record of its stage.
constexpr std::string_view ModeRecordPrefixes[] = {"oracle-", "dungeon-"};
// Slots run from 1 to 9 and list indexes from 0 to 8, so the code below keeps converting with slot
// - 1 or place + 1.
constexpr int Places = 9;
// The kinds of random item, the table of their templates, and its column of their level.
struct RandomItemKind {
    int kind;
    const char* table;
    const char* level;
};
// A kind that has no row here yields no random item in RollDropRows. A new kind needs its template
// table, the name of that table's level column, and a "rarity" column, which the lookup reads for
// all kinds.
constexpr RandomItemKind RandomItemKinds[] = {
    {static_cast<int>(backpack::BackPackEnum::ItemType::Item_HolyMark), "holymark", "level"},
    {static_cast<int>(backpack::BackPackEnum::ItemType::Item_Rune), "rune_attribute", "rune_lv"},
};

} // namespace

int BattleAnswers::LaunchSeed() {
    // The mask clears the sign bit, so the seed lies between 0 and 2147483647 whatever the device
    // returns.
    std::random_device device;
    return static_cast<int>(device() & 0x7FFFFFFF);
}

// Only the content folder is handed to the rules here; their tables wait for the first call of
// Ready, so construction does not pay for loading them.
BattleAnswers::BattleAnswers(GameServer& server) : Answers(server), rules(server.contentFolder) {
    const std::string folder = Path::Combine(Path::Folder(server.contentFolder), RecordsFolder);
    for (const std::string& name : Directory::Files(folder)) {
        if (Path::Extension(name) != ".rec")
            continue;
        const Bytes bytes = File::ReadBytes(Path::Combine(folder, name));
        const Ref<battle::PlaceFightData> record = Serializer::FromBuff<battle::PlaceFightData>(bytes);
        const std::string stem = Path::Stem(name);
        scripts.Set(stem, record);
        // The lambda runs at once inside any_of, so holding stem by reference is enough.
        const bool modeRecord =
            std::ranges::any_of(ModeRecordPrefixes, [&](std::string_view prefix) { return stem.starts_with(prefix); });
        // The first file listed for a stage keeps the place, and later ones for the same stage are
        // reachable by name only. Both maps then refer to the same record object, which is why the
        // Record methods copy before anything is changed.
        if (!stem.starts_with(ShowRaidPrefix) && !modeRecord && !records.ContainsKey(record->stageID))
            records.Add(record->stageID, record);
    }
    // Depends on the money answers being there when this constructor runs; without them the
    // starting skips are simply not set.
    if (const Ref<MoneyAnswers> money = server.Get<MoneyAnswers>())
        money->Record(money::MoneyEnum::TypeEnum::JumpFightNum)->count = StartingSkips;
}

// Chooses among three outcomes: a computed fight between two hero lists, a computed fight against
// the stage's waves, or a replayed record when the raid names no usable hero. Null comes back for
// missing data, an unknown stage or a stage without monsters.
Ref<battle::PlaceFightData> BattleAnswers::TestRaid(const Ref<battle::BattleRaidData>& data, bool noDie) {
    if (!data)
        return nullptr;
    FightSetup setup;
    setup.stageID = data->stageID;
    setup.raidStageLv = data->stageLv;
    setup.noDie = noDie;
    // The slot follows from the position in the list, so a null hero or one without a card leaves
    // a gap instead of moving the others up: heroes at indexes 0 and 2 take slots 1 and 3. Entries
    // after the ninth are ignored.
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
        // Lookup by name keeps the scene type as written, unlike lookup by stage, so it is set
        // here. The record is a copy, so the stored one stays as it was.
        show->sceneType = battle::PlaceSceneType::Main;
        return show;
    }
    if (setup.opponents.IsEmpty()) {
        if (!HasStage(setup.stageID))
            return nullptr;
        // Taken before Compute would do it, because the waves have to be drawn from the same seed
        // as the fight. Against named opponents there are no waves to draw, and the seed is left
        // to Compute.
        setup.seed = nextSeed++;
        setup.waves = StageWaves(setup.stageID, setup.seed);
        if (setup.waves.IsEmpty())
            return nullptr;
    }
    // A test of the console, which counts no battle won.
    return Compute(setup);
}

// Needs a hero whose dbhero is set. The rules are made ready inside Attributes and Skills, so no
// call to Ready is needed first.
FighterSetup BattleAnswers::Fighter(const hero::DBHeroData& hero, int slot) const {
    const hero::DBHero& record = *hero.dbhero;
    FighterSetup fighter;
    fighter.slot = slot;
    fighter.card = record.cardId;
    fighter.level = record.level;
    fighter.rarity = record.quality;
    // Attributes are kept in their table form until here; GetRealProValue converts them by type
    // into the values that the fight reckons with.
    for (const auto& [type, value] : Attributes(hero).final)
        fighter.pros.Set(type, battle::PlaceFightEnum::GetRealProValue(type, value));
    // Must follow the loop, as it reads the converted maximum. It replaces whatever current health
    // the attributes held, so a hero of the player enters at full health.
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
    // It is one source or the other, never a mixture: a single listed attribute is enough to keep
    // the template out, and attributes missing from the list are not filled in from it.
    const battle::PropertySet pros =
        !hero.pros.IsEmpty()
            ? hero.pros
            : hero::BattleProperty::ComputeProsTemplate(record.cardId, record.level, record.quality, record.starLevel);
    for (const auto& [type, value] : pros)
        fighter.pros.Set(type, battle::PlaceFightEnum::GetRealProValue(type, value));
    // A listed current health is kept, so a hero can enter wounded. The test looks at the hero's
    // own list, not at pros, so a hero valued from its template starts at full health.
    if (!hero.pros.ContainsKey(ProType::HP_Current))
        fighter.pros.Set(ProType::HP_Current, fighter.pros.Get(ProType::HP_Max));
    return fighter;
}

// Falls back to the template in the same way as Fighter, so both judge the same attributes, but
// hands them to GetCombatPower without the conversion by GetRealProValue.
int64_t BattleAnswers::Power(const hero::HeroBattleDataExt& hero) const {
    rules.Ready();
    const hero::DBHero& record = *hero.dbHero;
    const battle::PropertySet pros =
        !hero.pros.IsEmpty()
            ? hero.pros
            : hero::BattleProperty::ComputeProsTemplate(record.cardId, record.level, record.quality, record.starLevel);
    const auto original = static_cast<double>(battle::PlaceFightEnum::GetCombatPower(pros, 1));
    // The skills are applied in floating point. Converting a double beyond the range of int64_t
    // directly would be undefined behaviour, so the result goes through SaturateToLong.
    return SaturateToLong(battle::PlaceFightEnum::CalculatePowerBySkills(original, hero.skills));
}

// Walks the places in order and stops at the first refusal. With places {A, empty, B} the fighters
// get slots 1 and 3, and the list holds two entries, so a fighter's place must be read from its
// slot and not from its index.
PlayerTeam BattleAnswers::Team(const List<Guid>& places) const {
    PlayerTeam team;
    const Ref<HeroAnswers> heroes = server.Get<HeroAnswers>();
    List<Ref<hero::DBHeroData>> placed;
    // Filled to nine entries beforehand, so that placed can be indexed by place and FetterSkills
    // sees the empty places too.
    for (int place = 0; place < Places; ++place)
        placed.Add(nullptr);
    for (int place = 0; place < std::min(places.Count(), Places); ++place) {
        if (places[place] == Guid{})
            continue;
        const Ref<hero::DBHeroData>* owned = heroes->heroes->allHeroData.Find(places[place]);
        // IndexOf gives the first occurrence, so a repeat shows at its later place: for {A, B, A},
        // place 2 finds index 0 and is refused. A hero that is listed twice but not owned is
        // already refused as NotOwned at its first place.
        const bool twice = places.IndexOf(places[place]) != place;
        if (!owned || twice) {
            team.refusal = twice ? TeamRefusal::Twice : TeamRefusal::NotOwned;
            // Drops the fighters gathered so far, so a refused team never carries half of its
            // heroes.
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
    // Runs after the whole team is known, since the skills depend on who else stands in it. Set
    // writes level 1 even where the hero already has the skill from another source.
    for (FighterSetup& fighter : team.fighters)
        for (const int skill : fetters[fighter.slot - 1])
            fighter.passiveSkills.Set(skill, 1);
    return team;
}

// Keeps the list aligned by place from start to end: an empty place goes in as a blank
// TeamHeroData and comes out as an empty list, so the result has as many entries as placed.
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
    // The granted list may be shorter than the team or hold null entries, so both are checked
    // before its skills are read.
    for (int place = 0; place < placed.Count(); ++place)
        skills.Add(placed[place] && granted.HasIndex(place) && granted[place] ? granted[place]->skillIDs : List<int>{});
    return skills;
}

// Goes from mode to team id and from id to stored team; a gap at either step counts as a team
// without heroes.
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
    // Has to be a named object: a temporary would end with its own statement, before the monsters
    // are drawn below.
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
            // Where the ids leave something to chance, this call draws it, so the order of the two
            // loops is part of what a seed produces.
            const List<int> ids = stage_ITEM::GetMonsterIDs(stageID, line->ids);
            WaveSetup wave{.startType = line->startType};
            // Ids of 0 or less mark empty slots: {0, 501, 0, 502} puts monsters in slots 2 and 4.
            for (int i = 0; i < std::min(ids.Count(), Places); ++i)
                if (ids[i] > 0)
                    wave.monsters.Add({.slot = i + 1, .card = ids[i]});
            // A line that yields no monster adds no wave, so an empty result means that there is
            // nothing to fight.
            if (!wave.monsters.IsEmpty())
                waves.Add(std::move(wave));
        }
    }
    return waves;
}

List<Reward> BattleAnswers::RollDrops(int stageID, int seed) const {
    const SampleTable& stages = server.Table("stage");
    List<int> dropIDs;
    // Reads DropID1, DropID2 and so on until a column is missing, so the columns must be numbered
    // without a gap. The test is on the table's columns, not on the row's values; an id that names
    // no drop row is passed over later.
    if (stages.HasRow(stageID))
        for (int column = 1; stages.HasColumn(Format("DropID{0}", column)); ++column)
            dropIDs.Add(stages.Int(stageID, Format("DropID{0}", column)));
    return RollDropRows(dropIDs, seed);
}

List<Reward> BattleAnswers::RollDrop(int dropID, int seed) const {
    return RollDropRows({dropID}, seed);
}

// Follows each drop id to its row, the row to the templates it picks, and each template to its
// rewards. An id without a row at either step adds nothing and does not stop the others.
List<Reward> BattleAnswers::RollDropRows(const List<int>& dropIDs, int seed) const {
    // The shared rolls, over the rows of the stand-in's tables each read by the client's binding, drawn under the
    // fight's seed.
    const SampleTable& drops = server.Table("drop");
    const SampleTable& templates = server.Table("droptemple");
    const SampleTable& specials = server.Table("dropsepcial");
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // The callbacks hold local variables by reference, so sources must not outlive this call.
    const drop::DropSources sources{
        .special = [&](int id) { return ClientRow<drop::dropsepcial_ITEM>(specials, id); },
        .reward = [&](int type, int id, int count) { return rewards->MakeReward(type, id, count); },
        // One of the templates of that kind, level and quality, as the item templates are filed by them.
        .randomItem = [&](int kind, int quality, int level) -> std::optional<int> {
            const auto* source =
                std::ranges::find_if(RandomItemKinds, [&](const auto& from) { return from.kind == kind; });
            if (source == std::end(RandomItemKinds))
                return std::nullopt;
            const SampleTable& items = server.Table(source->table);
            List<int> matching;
            // Level and rarity must both match exactly; there is no fallback to a neighbouring
            // level or quality.
            for (const int id : items.ids())
                if (items.Int(id, source->level) == level && items.Int(id, "rarity") == quality)
                    matching.Add(id);
            if (matching.IsEmpty())
                return std::nullopt;
            return matching[BaseRandom::Next(0, matching.Count())];
        }};
    // Set once before the loop, so all rows draw from one sequence. Rolling them in another order,
    // or seeding inside the loop, would give other rewards for the same seed.
    const BaseRandom::Seeded seeded(static_cast<uint32_t>(seed));
    List<Reward> won;
    for (const int dropID : dropIDs)
        if (const Ref<drop::drop_ITEM> row = ClientRow<drop::drop_ITEM>(drops, dropID))
            for (const int templateId : row->GetDropTemples())
                if (const Ref<droptemple_ITEM> lines = ClientRow<droptemple_ITEM>(templates, templateId))
                    won.AddRange(drop::GetDropItems(*lines, sources));
    return won;
}

// Compute is kept apart so that a console test can run the same fight without raising the count of
// victories.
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
    // Zero means that no seed has been chosen. A caller that has already drawn waves passes its
    // own seed, which is kept.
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
            // A monster without a row is scaled as a normal one.
            const auto& percents = row && row->IsBoss() ? scale.bossMonsterScalePros : scale.normalMonsterScalePros;
            battle::PropertySet pros = battle::BattlePublic::GetMonsterPro(monster.card, stageID, -1);
            // A percentage is added to the base value: 250 raised by 10 becomes 275. A property
            // that the monster lacks is skipped and not created.
            for (const auto& [type, percent] : percents)
                if (double* value = pros.Find(type))
                    *value += *value * percent / 100;
            // Writes the unscaled properties as well, so the fighter carries its full set and not
            // just the raised ones.
            for (const auto& [type, value] : pros)
                monster.pros.Set(type, value);
        }
}

// Does not look at team.refusal, so the caller must have turned a refused team away. The victory
// is counted in Fight before the drops are considered.
StageFight BattleAnswers::FightStage(const PlayerTeam& team, int stageID, battle::PlaceSceneType sceneType,
                                     const Ref<battle::BattleMonsterProChangeData>& scale, bool withDrops) {
    FightSetup setup;
    setup.stageID = stageID;
    setup.sceneType = sceneType;
    // Drawn here and not in Compute, because StageWaves needs it before the fight and RollDrops
    // after it.
    setup.seed = nextSeed++;
    setup.team = team.fighters;
    setup.waves = StageWaves(stageID, setup.seed);
    // Must come before Fight, which works from its own copy of the setup.
    if (scale)
        ScaleMonsters(setup.waves, stageID, *scale);
    StageFight fight;
    fight.record = Fight(setup);
    fight.won = fight.record->winCamp == battle::FightResult::Victory;
    // A won fight stands whatever its drops: drops that would not be booked whole are not booked, and none are shown.
    if (fight.won && withDrops) {
        const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
        const List<Reward> drops = RollDrops(stageID, setup.seed);
        // Booking changes the player's state, so Fits is asked first. The other branch gives an
        // empty set and not null, as after a defeat.
        fight.drops = rewards->Fits(drops) ? rewards->Book(drops) : New<RewardSet>();
    }
    return fight;
}

Ref<battle::PlaceFightData> BattleAnswers::Record(int stageID, battle::PlaceSceneType sceneType) const {
    const Ref<battle::PlaceFightData>* found = records.Find(stageID);
    if (!found)
        return nullptr;
    // The copy is made before the scene type is written, so one mode's request cannot change what
    // the next one receives.
    const Ref<battle::PlaceFightData> copy = Serializer::DeepCopy(*found);
    copy->sceneType = sceneType;
    return copy;
}

Ref<battle::PlaceFightData> BattleAnswers::Record(const std::string& script) const {
    const Ref<battle::PlaceFightData>* found = scripts.Find(script);
    return found ? Serializer::DeepCopy(*found) : nullptr;
}

} // namespace game::standin
