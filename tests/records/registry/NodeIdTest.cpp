/*
 * Checks that records get a GUID of their own exactly when the data brings none. A skill tree is
 * built, written and read back, and the ids of its nodes are collected by walking the tree, so
 * that they can be compared, set to null or emptied as a whole. GuidSource's count of GUIDs made
 * on this thread shows whether reading made more than it needed. The last test repeats the check
 * on the registered records that have a GUID field and can be created.
 */
#include "base/Bytes.h"
#include "base/GuidSource.h"
#include "records/Records.h"
#include "records/battle/action/BuffActionData.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "records/battle/action/PassiveActionData.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/skill/SkillData.h"
#include "records/battle/skill/SkillMoveWay.h"
#include "records/battle/skill/SkillNodes.h"
#include "records/codec/PublicSerializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace game::battle {
namespace {

/// A skill with a node of each kind that holds others: every record of it has a GUID.
Ref<SkillData> Tree() {
    const auto skill = New<SkillData>();
    skill->m_ID = 9;
    skill->m_MoveWay = New<SkillMoveRush>();
    skill->m_Conditions.Add(New<ConditionIntData>());

    const auto damage = New<ImpactDamage>();
    damage->m_Conditions.Add(New<ConditionIntData>());
    damage->m_ActionList.Add(New<ActionData>());
    const auto impacts = New<ImpactActionData>();
    impacts->m_ImpactList.Add(damage);
    skill->m_ActionList.Add(impacts);

    const auto bullet = New<BulletActionData>();
    bullet->m_FlyData = New<BulletFlyFromCaster>();
    bullet->m_ActionList.Add(New<ActionData>());
    skill->m_ActionList.Add(bullet);

    const auto trigger = New<BuffTriggerActionData>();
    trigger->m_GroupIDs.Add(New<BuffGroupData>());
    trigger->m_ParamDatas.Add(New<ParamData>());
    skill->m_ActionList.Add(trigger);

    const auto passive = New<PassiveActionData>();
    passive->m_DeleteIDs.Add(New<PassiveImpactDeleteIDData>());
    passive->m_AddIDs.Add(New<PassiveImpactAddIDData>());
    const auto change = New<PassiveWildcardReplaceData>();
    change->m_Datas.Add(New<WildcardReplaceData>());
    passive->m_ChangeDatas.Add(change);
    skill->m_ActionList.Add(passive);

    const auto aimless = New<ActionData>();
    aimless->m_TargetData = nullptr; // written without its target: the reader's record keeps the one it starts with
    // Has to stay the last action, because AimlessTarget finds it through Last().
    skill->m_ActionList.Add(aimless);
    return skill;
}

// Gives pointers into the records themselves, so a caller can change the ids through them. They
// hold only while the tree lives and keeps its records. Nodes without an id are left out, and the
// order is that of the walk, so the lists of two trees of the same shape can be compared entry by
// entry.
std::vector<NullableString*> IdsOf(SkillData& skill) {
    std::vector<NullableString*> ids;
    ForEachNode(skill, [&](Object& node) {
        if (NullableString* id = NodeId(node))
            ids.push_back(id);
    });
    return ids;
}

std::vector<std::string> TextsOf(SkillData& skill) {
    std::vector<std::string> texts;
    // A null id becomes "(null)", which keeps it apart from an id that is an empty text.
    for (const NullableString* id : IdsOf(skill))
        texts.push_back(id->IsNull() ? "(null)" : id->str());
    return texts;
}

// Meant for a tree that was read: there the last action has the target it was made with. In the
// tree that Tree() returns, this target is null and must not be followed.
NullableString& AimlessTarget(SkillData& skill) {
    return Cast<ActionData>(skill.m_ActionList.Last())->m_TargetData->GUID;
}

// Parsing and printing again must give the same text, which pins down the standard form as well as
// the value. Only then is position 14 looked at, the first digit of the third block (8 + 1 + 4 + 1
// characters come before it); a 4 there marks a random GUID. The null check has to come first.
bool IsNewGuidText(const NullableString& id) {
    Guid parsed;
    return !id.IsNull() && Guid::TryParse(id, parsed) && parsed.ToString() == id.str() && id.str()[14] == '4';
}

class NodeIdTest : public testing::Test {
protected:
    NodeIdTest() { RegisterRecords(model); }

    Ref<SkillData> Read(const Bytes& bytes) const {
        Ref<SkillData> skill;
        model.Merge(bytes, skill);
        return skill;
    }

    PublicSerializer model;
};

TEST_F(NodeIdTest, ATreeReadWithItsGuidsMakesNoneAndKeepsThem) {
    const Ref<SkillData> sent = Tree();
    const Bytes bytes = model.ToBytes(sent);
    // Taken after the tree is built and written, so the GUIDs made for the sent records do not
    // count.
    const int64_t before = GuidSource::MadeOnThisThread();
    const Ref<SkillData> received = Read(bytes);
    EXPECT_EQ(GuidSource::MadeOnThisThread() - before, 1) << "for the target of the aimless action alone";

    // That target, which the bytes do not hold, is the one that the action was made with.
    const NullableString& made = AimlessTarget(*received);
    EXPECT_TRUE(IsNewGuidText(made));
    std::vector<std::string> texts = TextsOf(*received);
    // The received tree has one id more than the sent one, whose last action has no target.
    // Without this removal the two lists could not be equal.
    std::erase(texts, made.str());
    EXPECT_EQ(texts, TextsOf(*sent));
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
}

TEST_F(NodeIdTest, ANodeReadWithoutItsGuidGetsANewOneOnEveryRead) {
    const Ref<SkillData> sent = Tree();
    // A null id is not written, so the reader finds no GUID for any node.
    for (NullableString* id : IdsOf(*sent))
        *id = nullptr;
    const Bytes bytes = model.ToBytes(sent);

    const int64_t made = GuidSource::MadeOnThisThread();
    const Ref<SkillData> first = Read(bytes);
    const std::vector<NullableString*> ids = IdsOf(*first);
    EXPECT_EQ(GuidSource::MadeOnThisThread() - made, std::ssize(ids)) << "one for each node, the read's target too";
    for (const NullableString* id : ids)
        EXPECT_TRUE(IsNewGuidText(*id)) << (id->IsNull() ? "(null)" : id->str());

    std::vector<std::string> one = TextsOf(*first), other = TextsOf(*Read(bytes));
    std::set<std::string> all(one.begin(), one.end());
    all.insert(other.begin(), other.end());
    // The sizes add up only if no id occurs twice, neither within one read nor across the two.
    EXPECT_EQ(all.size(), one.size() + other.size());
}

TEST_F(NodeIdTest, AGuidLeftEmptyStaysEmpty) {
    const Ref<SkillData> sent = Tree();
    // Unlike null, an empty text is written, and so it replaces the id that the reader's record
    // was made with.
    for (NullableString* id : IdsOf(*sent))
        *id = "";
    const Ref<SkillData> received = Read(model.ToBytes(sent));
    // This target was not in the bytes and holds a new GUID, so it is emptied by hand before the
    // comparison covers the whole tree.
    AimlessTarget(*received) = "";
    EXPECT_THAT(TextsOf(*received), testing::Each(testing::Eq("")));
}

// A kind that comes after fields of its base, which no writer does, carries them into the record of that kind.
TEST_F(NodeIdTest, AKindAfterItsBasesFieldsKeepsTheGuidReadBeforeIt) {
    const auto action = [&](std::string_view hex) {
        Ref<ActionData> read;
        model.Merge(FromHex(hex), read);
        return read;
    };
    // 29: "g1", then 100: ImpactActionData.
    const Ref<ActionData> named = action("ea 01 02 67 31 a2 06 00");
    EXPECT_TRUE(Is<ImpactActionData>(named));
    EXPECT_EQ(named->GUID, "g1");

    // 1: 5, then 100.
    const Ref<ActionData> unnamed = action("08 05 a2 06 00");
    EXPECT_TRUE(Is<ImpactActionData>(unnamed));
    EXPECT_EQ(unnamed->m_ID, 5);
    EXPECT_TRUE(IsNewGuidText(unnamed->GUID));
    EXPECT_TRUE(IsNewGuidText(unnamed->m_TargetData->GUID));
}

TEST_F(NodeIdTest, EveryRecordWithAGuidReadFromNoFieldHasANewOne) {
    int records = 0;
    for (int key = 0; key < model.KeyCount(); ++key) {
        const TypeInfo* type = model.TypeOfKey(key);
        // Leaves out keys without a type, values that are not records, and classes that cannot be
        // created.
        if (!type || type->kind != TypeKind::Ref || !type->classInfo().CanCreate())
            continue;
        const FieldInfo* field = type->classInfo().FindField("GUID");
        if (!field || field->type->kind != TypeKind::NullableString)
            continue;
        SCOPED_TRACE(type->classInfo().fullName);
        ++records;
        std::vector<std::string> texts;
        // Both reads add to the same list, so the check on its size also catches an id that the
        // second read repeats from the first.
        for (int read = 0; read < 2; ++read) {
            RecordReader reader(ByteView{});
            const Value received = model.Deserialize(key, nullptr, reader);
            ASSERT_TRUE(received.object());
            ForEachNode(*received.object(), [&](Object& node) {
                if (const NullableString* id = NodeId(node)) {
                    EXPECT_TRUE(IsNewGuidText(*id)) << node.ClassName();
                    texts.push_back(id->str());
                }
            });
        }
        EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), texts.size());
    }
    // Without this floor the test would pass even if the conditions above skipped all the records.
    EXPECT_GT(records, 20);
}

} // namespace
} // namespace game::battle
