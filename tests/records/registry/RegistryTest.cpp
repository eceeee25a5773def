/*
 * Checks the whole set of registered records with one model that holds both the records and the
 * table records. The broad tests walk the keys and use type information alone: Filler puts values
 * into a new instance, the codec writes and reads it, and Dump turns both sides into text for
 * comparison. The same text form serves to compare a record read from no bytes with a newly
 * created one. The remaining tests fix single rules, such as starting values, missing lists,
 * creation by name, null input and the merging of rewards. Two of them change static settings and
 * put them back before they end.
 */
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/GuidText.h"
#include "records/Records.h"
#include "records/arena/DBArenaData.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "records/codec/PublicSerializer.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/dungeon/RoomResults.h"
#include "records/main_line/MainLineData.h"
#include "records/reward/RewardData.h"
#include "records/rift/ShiKongLieXiData.h"
#include "records/services/DataValues.h"
#include "tables/binary/TableProtoData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

// The keys run from 0 to 1042, and the round trip test stops at once if the model holds a
// different number.
constexpr int KeyCount = 1043;
// The message envelopes write their content themselves, and are added and tested with the network layer.
constexpr int FirstEnvelopeKey = 285;
constexpr int LastEnvelopeKey = 289;

// The cast is not checked, so T has to be the type that the kind of the value stands for.
template <class T>
T& At(void* value) {
    return *static_cast<T*>(value);
}

/// Visits the members of a record that travel: its own and those of its parents on the wire.
template <class Visit>
void ForEachWireField(const ClassInfo& info, void* instance, Visit visit) {
    // Goes from the class itself up through its wire parents. The instance pointer belongs to
    // `info`, so Upcast has to move it to the part of the level in hand before a field's address
    // is taken from it.
    for (const ClassInfo* level = &info; level; level = level->wireParent) {
        for (const FieldInfo& field : level->fields) {
            // Number 0 marks a member that is described but does not travel.
            if (field.number != 0)
                visit(field, field.Address(info.Upcast(instance, *level)));
        }
    }
}

/// Gives every member a value that is neither its zero nor that of its neighbours.
class Filler {
public:
    void Fill(const TypeInfo& type, void* value, int depth = 0) {
        // Runs from 1 to 127 and starts over: a count of 0 gives 1, 126 gives 127 and 127 gives 1
        // again. It is never 0, which the writer would leave out, and it fits even a signed byte.
        // Containers use up a number as well, since every call counts.
        const int number = 1 + count++ % 127;
        switch (type.kind) {
        case TypeKind::Bool:
            At<bool>(value) = true;
            break;
        case TypeKind::Float:
            At<float>(value) = static_cast<float>(number) / 3;
            break;
        case TypeKind::Double:
            At<double>(value) = number / 3.0;
            break;
        case TypeKind::String:
            At<std::string>(value) = std::to_string(count);
            break;
        case TypeKind::NullableString:
            At<NullableString>(value) = std::to_string(count);
            break;
        case TypeKind::GuidText:
            At<GuidText>(value) = Guid::NewGuid().ToString();
            break;
        case TypeKind::Bytes:
            At<Bytes>(value) = Bytes{0, static_cast<uint8_t>(number)};
            break;
        case TypeKind::Guid:
            At<Guid>(value) = Guid::NewGuid();
            break;
        case TypeKind::DateTime:
            At<DateTime>(value) = DateTime::UnixEpoch.AddSeconds(number);
            break;
        case TypeKind::Decimal:
            At<Decimal>(value) = number;
            break;
        case TypeKind::Optional:
            Fill(*type.element, type.optional->ensure(value), depth);
            break;
        case TypeKind::Pair:
            Fill(*type.key, type.pair->first(value), depth);
            Fill(*type.element, type.pair->second(value), depth);
            break;
        case TypeKind::List:
            // A list whose elements cannot be filled stays as it is and does not gain a null
            // element. This is also where lists of records stop growing at the depth limit.
            if (CanFill(*type.element, depth))
                Fill(*type.element, type.list->append(value), depth);
            break;
        case TypeKind::Dict:
            if (CanFill(*type.element, depth))
                AddEntry(type, value, depth);
            break;
        case TypeKind::Struct:
            FillMembers(type.classInfo(), value, depth);
            break;
        case TypeKind::Ref:
            if (CanFill(type, depth)) {
                const Ref<Object> record = type.classInfo().Create();
                // The record is filled before it is set, and it takes the place of one that the
                // constructor of the holder may have made. If it cannot be filled, the member
                // keeps its starting value.
                FillMembers(type.classInfo(), type.classInfo().Instance(*record), depth);
                type.reference->set(value, record.get());
            }
            break;
        default:
            // Takes the kinds not named above, which are written as whole numbers.
            type.WriteInteger(value, number);
        }
    }

private:
    /// Actions and impacts hold each other without end.
    static constexpr int MaxDepth = 4;

    static bool CanFill(const TypeInfo& type, int depth) {
        // The limit applies to records only. The outermost one has depth 0 and members are one
        // deeper than their holder, so records at depths 0 to 3 are filled and one at depth 4 is
        // left alone. Lists, pairs and optionals pass their own depth on unchanged.
        return type.kind != TypeKind::Ref || (depth < MaxDepth && type.classInfo().CanCreate());
    }

    void FillMembers(const ClassInfo& info, void* instance, int depth) {
        ForEachWireField(info, instance,
                         [&](const FieldInfo& field, void* member) { Fill(*field.type, member, depth + 1); });
    }

    void AddEntry(const TypeInfo& type, void* dict, int depth) {
        const Value key = Value::Default(*type.key);
        const Value element = Value::Default(*type.element);
        // The key gets its final value before the entry is set, since the dictionary places the
        // entry by it.
        Fill(*type.key, key.data(), depth);
        Fill(*type.element, element.data(), depth);
        type.dict->set(dict, key.data(), element.data());
    }

    // Runs on through nested values, so neighbours get different numbers. A new Filler starts
    // again at 0, which gives the numbers of a type the same values whichever types came before
    // it.
    int count = 0;
};

// Declared ahead because Dump and DumpMembers call each other for nested records.
std::string Dump(const TypeInfo& type, void* value);

std::string DumpMembers(const ClassInfo& info, void* instance) {
    std::string text = info.name + "{";
    ForEachWireField(info, instance, [&](const FieldInfo& field, void* member) {
        // Ends each member with a line break, which Steady relies on to compare two dumps member
        // by member.
        text += field.name + "=" + Dump(*field.type, member) + "\n";
    });
    return text + "}";
}

/// All that travels of a value, as text.
std::string Dump(const TypeInfo& type, void* value) {
    // The callback of forEach captures nothing and gets only a context pointer, so the type and
    // the growing text travel in this struct.
    struct Entries {
        const TypeInfo& type;
        std::string text;
    } entries{type, {}};

    switch (type.kind) {
    case TypeKind::Bytes:
        return ToHex(At<Bytes>(value));
    case TypeKind::Optional:
        // An optional without a value reads "null", while one that holds an empty list reads "[]",
        // so mixing up the two shows in a comparison.
        return type.optional->get(value) ? Dump(*type.element, type.optional->get(value)) : "null";
    case TypeKind::Pair:
        return Dump(*type.key, type.pair->first(value)) + ":" + Dump(*type.element, type.pair->second(value));
    case TypeKind::List:
        for (int i = 0; i < type.list->count(value); ++i)
            entries.text += Dump(*type.element, type.ElementAt(value, i)) + ",";
        return "[" + entries.text + "]";
    case TypeKind::Dict:
        type.dict->forEach(value, &entries, [](void* context, const void* key, void* element) {
            auto& [dict, text] = At<Entries>(context);
            text += dict.key->ToString(key) + ":" + Dump(*dict.element, element) + ",";
        });
        return "[" + entries.text + "]";
    case TypeKind::Struct:
        return DumpMembers(type.classInfo(), value);
    case TypeKind::Ref: {
        // Uses the class of the record itself, not that of the member, so a subtype that came back
        // as its base gives a different dump.
        const Object* record = type.reference->get(value);
        return record ? DumpMembers(*record->GetClass(), record->GetClass()->Instance(*record)) : "null";
    }
    default:
        return type.ToString(value);
    }
}

/// The lines of a dump, with each line on which the two others differ left blank.
std::vector<std::string> Steady(const std::string& dump, const std::string& one, const std::string& other) {
    const auto lines = [](const std::string& text) {
        std::vector<std::string> split;
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            // Without a further line break, find returns npos and min turns it into the end of the
            // text, so the last line is kept: "a\nb" gives "a" and "b".
            end = std::min(text.find('\n', at), text.size());
            split.push_back(text.substr(at, end - at));
        }
        return split;
    };
    std::vector<std::string> kept = lines(dump);
    const std::vector<std::string> a = lines(one), b = lines(other);
    // Stops at the shortest of the three. Lines beyond that are kept as they are, so a dump with
    // extra members still compares as different.
    for (size_t line = 0; line < kept.size() && line < a.size() && line < b.size(); ++line)
        if (a[line] != b[line])
            kept[line].clear();
    return kept;
}

class RecordRegistry : public testing::Test {
protected:
    RecordRegistry() {
        RegisterRecords(model);
        RegisterTableRecords(model);
    }

    PublicSerializer model;
};

TEST_F(RecordRegistry, EveryTypeSurvivesARoundTrip) {
    // Has to hold before the loop, which asks the model for a type under every key up to this
    // number.
    ASSERT_EQ(model.KeyCount(), KeyCount);
    for (int key = 0; key < KeyCount; ++key) {
        if (key >= FirstEnvelopeKey && key <= LastEnvelopeKey)
            continue;
        const TypeInfo* type = model.TypeOfKey(key);
        ASSERT_TRUE(type) << "no type has the key " << key;
        if (type->kind == TypeKind::Ref && !type->classInfo().CanCreate())
            continue;
        SCOPED_TRACE(FullTypeName(*type->type));

        const Value sent = Value::Default(*type);
        Filler().Fill(*type, sent.data());
        const Codec& codec = model.CodecOf(*type);
        RecordWriter writer;
        // Goes through the codec of the type and not through the key, so records, structs, lists
        // and single values take the same path.
        codec.WriteRecord(writer, sent.data());
        const Bytes bytes = writer.ToBytes();

        const Value received = Value::Default(*type);
        RecordReader reader(bytes);
        codec.ReadRecord(reader, received.data());
        EXPECT_EQ(Dump(*type, received.data()), Dump(*type, sent.data()));
    }
}

TEST_F(RecordRegistry, EveryRecordReadFromNoFieldHoldsWhatItsConstructorGives) {
    // Reading never clears: what the data leaves out keeps the value that the record starts with.
    for (int key = 0; key < KeyCount; ++key) {
        const TypeInfo* type = model.TypeOfKey(key);
        if ((key >= FirstEnvelopeKey && key <= LastEnvelopeKey) || type->kind != TypeKind::Ref ||
            !type->classInfo().CanCreate())
            continue;
        SCOPED_TRACE(FullTypeName(*type->type));
        const auto members = [](Object& record) {
            return DumpMembers(*record.GetClass(), record.GetClass()->Instance(record));
        };
        // No bytes at all, so what the record holds afterwards can only come from its
        // construction.
        RecordReader reader(ByteView{});
        const Value received = model.Deserialize(key, nullptr, reader);
        ASSERT_TRUE(received.object());
        // A line on which two new records differ, such as a GUID that each makes for itself, is not compared.
        const std::string fresh = members(*type->classInfo().Create());
        const std::string again = members(*type->classInfo().Create());
        // Both sides lose the same lines, those on which the two new records differ. A GUID line
        // is blank left and right, while a number that starts at 1 in both new records must also
        // be 1 in the one read.
        EXPECT_EQ(Steady(members(*received.object()), fresh, again), Steady(fresh, fresh, again));
    }
}

TEST_F(RecordRegistry, ASavedBlockReadsTheZeroThatItLeftOutAsItsStart) {
    // Reads into an empty reference, so the copy is a new record with its own starting values and
    // takes nothing over from the block.
    const auto again = [&]<class T>(const Ref<T>& block) {
        Ref<T> copy;
        model.Merge(model.ToBytes(block), copy);
        return copy;
    };
    // A start of -1 is written in full and comes back; a 0 is not written and comes back as -1.
    const auto arena = New<arena::DBArenaData>();
    // 60 is the header of field 12 as a varint (12 * 8 = 96). A negative number is widened to 64
    // bits, so -1 takes ten bytes: nine times ff and then 01.
    EXPECT_THAT(ToHex(model.ToBytes(arena), " "), testing::HasSubstr("60 ff ff ff ff ff ff ff ff ff 01"));
    EXPECT_EQ(again(arena)->challengeLimitSecond, -1);
    arena->challengeLimitSecond = 0;
    EXPECT_EQ(again(arena)->challengeLimitSecond, -1);

    const auto rift = New<rift::ShiKongLieXiData>();
    // For a bool the zero is false: it is left out, and the copy keeps the true it started with.
    rift->IsFirstEnterRoom = false;
    EXPECT_TRUE(again(rift)->IsFirstEnterRoom);

    // The main line's first-version stage starts at 1: a 0 is not written and comes back as 1.
    const auto mainLine = New<main_line::DBMainData>();
    EXPECT_EQ(again(mainLine)->OnHookID_eFirstVersion, 1);
    mainLine->OnHookID_eFirstVersion = 0;
    // With this 0 the new block has nothing left to write, so its whole form is empty.
    EXPECT_EQ(ToHex(model.ToBytes(mainLine), " "), "");
    EXPECT_EQ(again(mainLine)->OnHookID_eFirstVersion, 1);

    // The energy comes back as a new block's, as the tuning stands when the block is read.
    const auto city = New<city_walk::CityWalkPublicDatas>();
    city->FigerEnergy = 0;
    city->NowSignItemID = 0;
    // The setting is static and shared by the whole process. exchange puts in 8 and hands back the
    // old value, which is restored right after the read. The block was made before the change, so
    // an 8 can only come from the record made while reading.
    const int tuned = city_walk::CityWalkPublicDatas::startingFigerEnergy.exchange(8);
    const auto read = again(city);
    city_walk::CityWalkPublicDatas::startingFigerEnergy = tuned;
    EXPECT_EQ(read->FigerEnergy, 8);
    EXPECT_EQ(read->NowSignItemID, -1);
}

// The slots of an enter-room reply that has none read back as none, not as an empty list.
TEST_F(RecordRegistry, AnEnterRoomReplyWithoutSlotsHasNone) {
    const auto check = [&]<class T>(Ref<T> reply) {
        SCOPED_TRACE(reply->ClassName());
        reply->PosInRoom = 2;
        Ref<T> read;
        model.Merge(model.ToBytes(reply), read);
        EXPECT_FALSE(read->heros);
        EXPECT_EQ(read->PosInRoom, 2);
        // One default element is enough to make the list travel, and it must come back as an
        // element although nothing in it was set.
        reply->heros.emplace().Add({});
        Ref<T> again;
        model.Merge(model.ToBytes(reply), again);
        ASSERT_TRUE(again->heros);
        EXPECT_EQ(again->heros->Count(), 1);
    };
    check(New<dungeon::EnterWatchRoomData>());
    check(New<dungeon::EnterRoomServiceData>());
}

TEST_F(RecordRegistry, ClassesAreCreatedByName) {
    EXPECT_TRUE(Is<dungeon::WaveInfo>(FindClass("WaveInfo")->Create()));
    EXPECT_TRUE(Is<dungeon::RoomData>(FindClass("dungeon::RoomData")->Create()));
    // Two namespaces have a RoomData, so the name has to carry the namespace to pick the right
    // one; WaveInfo above is found by its short name.
    EXPECT_FALSE(Is<dungeon::RoomData>(FindClass("rift::RoomData")->Create()));
    // The class can be looked up by name, but no instance of it can be made.
    EXPECT_FALSE(FindClass("ConditionActionData")->CanCreate());
}

TEST_F(RecordRegistry, WritingNullByKeyFailsUnlessTheKeyHasNothingToWrite) {
    constexpr int DataNodeKey = 951;
    for (int key = 0; key < KeyCount; ++key) {
        if (key >= FirstEnvelopeKey && key <= LastEnvelopeKey)
            continue;
        SCOPED_TRACE(key);
        RecordWriter writer;
        // Stays empty when the call does not throw, which sets success apart from each kind of
        // failure.
        std::optional<RecordFailure> failure;
        try {
            model.Serialize(key, nullptr, writer);
        } catch (const RecordError& error) {
            failure = error.failure();
        }
        if (key == DataNodeKey)
            EXPECT_EQ(failure, std::nullopt);
        else
            EXPECT_EQ(failure, RecordFailure::NullReference);
        // Holds after a failure too: a refused null must not leave part of a record in the writer.
        EXPECT_TRUE(writer.ToBytes().empty());
    }

    RecordWriter writer;
    model.Serialize(DataNodeKey, New<DataNode>(), writer);
    EXPECT_TRUE(writer.ToBytes().empty());
    // The key accepts a DataNode and writes nothing for it, but it refuses a DataValueInt instead
    // of dropping its content.
    EXPECT_THROW(model.Serialize(DataNodeKey, New<DataValueInt>(), writer), RecordError);
}

TEST_F(RecordRegistry, ReadingMergesRewardGroupsOfOneKind) {
    // Two Default groups that each hold two of the currency 7, with an empty element between them.
    const Bytes bytes = FromHex("13 0a06 1204 1807 2002 14  13 14  13 0a06 1204 1807 2002 14");
    const auto counts = [&] {
        Ref<RewardGroupData> data;
        model.Merge(bytes, data);
        // The two groups are of one kind and end up as a single group, whether or not their
        // rewards can be combined.
        EXPECT_EQ(data->rewards->groups.Count(), 1);
        std::vector<int> found;
        for (const Reward& reward : *data->rewards->groups[0]->rewards)
            found.push_back(reward.count);
        return found;
    };

    EXPECT_EQ(counts(), std::vector({2, 2}));
    // With this hook the equal rewards are added up, 2 + 2 = 4; without it they stay two entries
    // in the one group. The hook is static, so it has to be cleared at the end or it would affect
    // the tests that run later.
    RewardSet::canCombine = [](const Reward&) { return true; };
    EXPECT_EQ(counts(), std::vector({4}));
    RewardSet::canCombine = nullptr;
}

} // namespace
} // namespace game
