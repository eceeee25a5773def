/*
 * Binds the columns of the dungeon's three tables to their row types, then derives and checks what
 * the rows need. The number of waves is not fixed in code: it follows from the columns of
 * "offstage", and the row's Wellens list and the table's FubenWellen both rest on it. After
 * binding, Init turns the reward text into a list of ids, and CheckImp tests values and references
 * to other tables.
 */
#include "modes/dungeon/Tables.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

#include <algorithm>

namespace game::dungeon {
namespace {

/// The waves whose columns the check covers.
constexpr int CheckedWaves = 3;

} // namespace

void offchapter_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(Level, "Level");
    c.ArrayTitles(Stages, "Stage{0}", 10);
}

void offstage_ITEM::CollectCustomFields(Columns& c) {
    // The boss_drop columns decide how many waves are bound, so a new group of wave columns must
    // include one to be counted.
    const int waves = c.CountColumns("boss_drop");
    c.FieldTitle(ID, "ID");
    c.FieldTitle(sort, "sort");
    c.FieldTitle(menuCondition, "Condition");
    c.FieldTitle(botlevel, "botlevel");
    c.FieldTitle(botvalue, "botvalue");
    c.FieldTitle(MinBattleValue, "Battlevalue1");
    c.FieldTitle(AdviceBattleValue, "Battlevalue2");
    c.FieldTitle(isSpecial, "type");
    c.FieldTitle(Icon, "Icon");
    c.FieldTitle(BossShowReward, "bossreward");
    // The wave's number n fills the {0} of each title, so one wave's fields come from columns with
    // the same number.
    c.ClassTitles(Wellens, waves, [&](Wellen& wave, int n) {
        c.FieldTitle(wave.Time, {"Time{0}", n});
        c.FieldTitle(wave.stage_id, {"stage{0}", n});
        c.FieldTitle(wave.normal_drop, {"normal_drop{0}", n});
        c.FieldTitle(wave.boss_drop, {"boss_drop{0}", n});
        c.FieldTitle(wave.BossID, {"Boss_{0}", n});
        c.FieldTitle(wave.MonsterID, {"monster_{0}", n});
        c.FieldTitle(wave.achievementType, {"achievement{0}", n});
        c.FieldTitle(wave.achievementValue, {"parameter{0}", n});
        c.FieldTitle(wave.achievementRewardID, {"reward{0}", n});
        c.FieldTitle(wave.achievementDescID, {"string{0}", n});
    });
}

void offstage_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Cleared first, so that a repeated Init does not append the ids a second time.
    bossShowRewardList.Clear();
    if (BossShowReward.empty())
        return;
    std::string text = BossShowReward;
    std::erase_if(text, [](char ch) { return ch == ' ' || ch == '\t'; });
    size_t start = 0;
    while (true) {
        const size_t end = text.find('#', start);
        const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int id = 0;
        // A piece that is no number keeps its place as 0: "12# 7#x" loses its space, splits into
        // "12", "7" and "x", and gives 12, 7, 0.
        bossShowRewardList.Add(TryParseInt(piece, id) ? id : 0);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void offstage_ITEM::CheckImp(AssertContont& check) {
    check.True(MinBattleValue >= 0, "MinBattltValue 不大于 0");
    check.True(AdviceBattleValue >= 0, "AdviceBattleValue不大于 0");
    // Bounds the index for both Wellens and the message array. With two waves only two are
    // checked; with five, the fourth and fifth go unchecked.
    const int waves = std::min(CheckedWaves, Wellens.Count());
    // Sized by CheckedWaves: raising that constant without adding texts would leave null messages
    // at the end.
    constexpr const char* negativeTime[CheckedWaves] = {"Time1时间不能小于0", "Time2时间不能小于0",
                                                        "Time3时间不能小于0"};
    for (int i = 0; i < waves; ++i)
        check.True(Wellens[i].Time >= 0, negativeTime[i]);
    for (int i = 0; i < waves; ++i)
        check.CheckTable("stage", Wellens[i].stage_id, Format("stage:{0}", Wellens[i].stage_id));
    for (int i = 0; i < waves; ++i)
        check.CheckTable("drop", Wellens[i].normal_drop, Format("drop表不存在该ID:{0}", Wellens[i].normal_drop));
    for (int i = 0; i < waves; ++i)
        check.CheckTable("drop", Wellens[i].boss_drop, Format("drop表不存在该ID:{0}", Wellens[i].boss_drop));
    check.CheckTexture(ScenemapPath + Icon, "资源不存在");
}

// Each wave is halved and rounded down before adding, not the sum: three waves of 5 seconds give 2
// + 2 + 2 = 6 in a created room, while half of 15 would be 7.
int offstage_ITEM::GetTotalTime(bool isCreateRoom) const {
    int total = 0;
    for (const Wellen& wave : Wellens)
        total += wave.GetLastTime(isCreateRoom);
    return total;
}

void offstage_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(Stage, "Stage");
    c.FieldTitle(name, "name");
    c.FieldTitle(Icon, "Icon");
    c.FieldTitle(Raiders, "Raiders");
}

void OffStageTable::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // The wave count comes from the file's columns and is the same for each row, so the first row
    // answers for the table; an empty table gives 0.
    FubenWellen = items().IsEmpty() ? 0 : items().First()->Wellens.Count();
}

// Compares the map place in name, not the title in Stage, and needs an exact match. If two rows
// share a place, the earlier one is returned.
Ref<offstage_s_ITEM> OffStage_sTable::FindByPlace(const std::string& placeName) {
    for (const Ref<offstage_s_ITEM>& row : items())
        if (row && row->name == placeName)
            return row;
    return nullptr;
}

} // namespace game::dungeon
