/*
 * Checks small rule helpers, each with its own short test: conditions, cloning of records,
 * rollback, weighted draws, list removal, file checksums and bit flags. The condition tests supply
 * their own template, which turns a record into a condition, and a context that carries just a
 * level. The live level is read from the context at the moment of the check, while the threshold
 * stays in the record.
 */
#include "base/Class.h"
#include "base/File.h"
#include "framework/collections/ListTool.h"
#include "framework/collections/RateObject.h"
#include "records/Records.h"
#include "records/codec/CloneExtends.h"
#include "records/common/Flags.h"
#include "shell/helpers/FileCrc.h"
#include "shell/helpers/TransactionMgr.h"
#include "shell/helpers/conditions/ConditionTemplateMgr.h"
#include "tests/framework/support/Trace.h"
#include "tests/paths/Paths.h"
#include "tests/support/Expect.h"

#include <cmath>

namespace game {
namespace {

struct AtLevel : IConditionContex {
    explicit AtLevel(int level) : level(level) {}
    Ref<IPlayerObjectPublic> player() const override { return nullptr; }

    int level;
};

// The ways in by record and by type and value meet in one place: the latter builds a record first,
// so both give the same kind of condition.
struct LevelTemplate : Object, IConditionTemplate {
    static constexpr Guid Id{"00000000000000000000000000000001"};

    struct LevelCondition : Condition<ConditionDataInt, int> {
        // The cast is unchecked, so a condition of this template may be asked only with an
        // AtLevel.
        int GetData(const IConditionContex& contex) const override { return static_cast<const AtLevel&>(contex).level; }
    };

    // The id can be replaced to make a record that belongs to no registered template.
    static Ref<ConditionDataBase> Record(EConditionType type, int level, Guid id = Id) {
        const auto record = New<ConditionDataInt>();
        record->template_guid = id;
        record->conditionType = type;
        record->intValue = level;
        return record;
    }

    Guid guid() const override { return Id; }
    std::string name() const override { return "Level"; }
    Ref<ICondition> CreateCondition(const Ref<ConditionDataBase>& record) override {
        const auto condition = New<LevelCondition>();
        condition->Create(record, this);
        return condition;
    }
    Ref<ICondition> CreateCondition(EConditionType type, const Value& value) override {
        return CreateCondition(Record(type, value.Get<int>()));
    }
    Ref<ICondition> CreateConditionFromText(EConditionType, const std::string&) override { return nullptr; }
};

TEST(Conditions, CompareTheLiveValueWithTheThreshold) {
    using enum EConditionType;
    ConditionTemplateMgr templates;
    EXPECT_TRUE(templates.RegConditionTemplate(New<LevelTemplate>()));
    // A second template with the same id and name is refused.
    EXPECT_FALSE(templates.RegConditionTemplate(New<LevelTemplate>()));
    // Names are matched with their case, so "level" does not find "Level".
    EXPECT_FALSE(templates.CreateCondition("level", Equal, 5));
    EXPECT_ERROR(templates.Find<ICondition>(LevelTemplate::Id), MissingKey);

    const std::pair<EConditionType, const char*> cases[] = {
        {Equal, "5"},         {Greater, "6"},          {Less, "4"}, {GreaterAndEqual, "56"},
        {LessAndEqual, "45"}, {EConditionType{9}, ""},
    };
    // The threshold is 5 and the levels that pass are joined as digits: GreaterAndEqual passes 5
    // and 6, hence "56".
    for (const auto& [type, expected] : cases) {
        std::string holdsAt;
        for (const int level : {4, 5, 6})
            if (templates.CreateCondition("Level", type, 5)->IsSuitCondition(AtLevel(level)))
                holdsAt += std::to_string(level);
        EXPECT_EQ(holdsAt, expected);
    }

    // The record whose id has no template is left out, so two of three remain. They must hold
    // together: 2 is above 1 and below 3, but 3 fails the second.
    ConditionSet set = templates.CreateConditionSet(
        {LevelTemplate::Record(Greater, 1), LevelTemplate::Record(Equal, 0, Guid()), LevelTemplate::Record(Less, 3)});
    EXPECT_EQ(set.dataList().Count(), 2);
    EXPECT_TRUE(set.IsSuitCondition(AtLevel(2)));
    EXPECT_FALSE(set.IsSuitCondition(AtLevel(3)));
    // Creating again replaces the earlier conditions, and a set without conditions suits level 3,
    // which failed before.
    set.Create({}, templates);
    EXPECT_TRUE(set.IsSuitCondition(AtLevel(3)));

    ConditionDataFloat real;
    // NaN has a fixed place in the order: equal to itself and below even negative infinity.
    EXPECT_EQ(real.CompareTo(NAN), 1);
    real.floatValue = NAN;
    EXPECT_EQ(real.CompareTo(NAN), 0);
    EXPECT_EQ(real.CompareTo(-INFINITY), -1);
}

TEST(CloneStreamObject, KeepsTheSubtype) {
    RegisterRecords(Serializer::Defualt());
    const Ref<ConditionDataBase> record = LevelTemplate::Record(EConditionType::Less, 7);
    // The clone is asked for through the base type, so the 7 comes back only if the copy is still
    // the integer record.
    const Ref<ConditionDataBase> copy = CloneExtends::CloneStreamObject(record);
    EXPECT_NE(copy, record);
    EXPECT_EQ(copy->GetDataValue(), Value(7));
}

TEST(TransactionMgr, RollsBackOldestFirstAndKeepsAllOnAFailure) {
    Trace trace;
    TransactionMgr transaction;
    const auto restore = [](Trace* target, const char* value) { target->Add(value); };
    transaction.AddRollback(restore, &trace, "committed");
    transaction.Submit();
    transaction.AddRollback(restore, &trace, "older");
    // The counter is shared by copies of the callable, so it fails once in total, whichever copy
    // runs.
    transaction.AddRollback([failures = std::make_shared<int>(1)] {
        if ((*failures)-- > 0)
            Boom();
    });
    transaction.AddRollback(restore, &trace, "newer");
    // This run restores "older" and stops at the failure. Nothing has been dropped, so the next
    // run starts again with "older" and reaches "newer"; the third finds nothing left. The
    // submitted step never runs.
    EXPECT_ERROR(transaction.RollBack(), General);
    transaction.RollBack();
    transaction.RollBack();
    EXPECT_EQ(trace.Take(), "older older newer");
}

TEST(RateObject, DrawsByWeight) {
    RateObject<char> rate;
    rate.SetData({{'a', 1}, {'x', 0}, {'b', 3}});
    std::string drawn;
    // The weights add up to 4: draw 0 falls to a, draws 1 to 3 to b, and 4 is past the end. x with
    // weight 0 has no draw.
    for (int draw = 0; draw < 5; ++draw)
        drawn += rate.GetObj(draw).value_or('-');
    EXPECT_EQ(drawn, "abbb-");
    rate.SetData({{'x', 0}});
    EXPECT_FALSE(rate.GetObj());
}

TEST(ListTool, Removes) {
    List list{1, 0, 0, 2, 0, 3, 4};
    // This leaves 1, 2, 3, 4. The quick removals don't keep the order: the last element fills the
    // hole, giving 4, 2, 3. The absent 9 changes nothing, and taking out 3 leaves 4, 2.
    ListTool::Remove(list, [](int value) { return value == 0; });
    ListTool::QuickRemoveAt(list, 0);
    ListTool::QuickRemove(list, 9);
    ListTool::QuickRemove(list, 3);
    EXPECT_EQ(list, (List{4, 2}));
}

TEST(GetFileCrc, DoesNotDependOnTheBuffer) {
    const std::string path = ContentDir() + "/Table/value.txt";
    EXPECT_EQ(CommonUtils::GetFileCrc(path, 7).value().crc(), CRC::ComputeCrc(File::ReadBytes(path)).crc());
    EXPECT_FALSE(CommonUtils::GetFileCrc(path + ".missing", 7));
}

TEST(Flags, IgnoreIndexesOutsideTheirWidth) {
    UInt64Flag wide;
    wide.Set(40, true);
    wide.Set(64, true);
    // Index 40 would land on bit 8 in a 32 bit shift, and 64 would wrap round to bit 0, so those
    // two bits are looked at as well.
    EXPECT_TRUE(wide[40] && !wide[8] && !wide[0]);
    wide.Set(40, false);
    EXPECT_TRUE(wide.empoty());

    UIntFlag narrow = UIntFlag::make(true);
    narrow.Set(32, false);
    // Clearing 32 must not wrap to bit 0, and reading -1 must not wrap to bit 31.
    EXPECT_TRUE(narrow[0] && narrow[31] && !narrow[32] && !narrow[-1]);
}

} // namespace
} // namespace game
