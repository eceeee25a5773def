/*
 * Checks PublicSerializer through its public calls: writing and reading under a type's key, types
 * without a key, custom hooks, large records and use from several threads. The two fixture methods
 * turn hex text into bytes for a reader and a writer's bytes back into text, so a test can state
 * the exact wire form. The hex strings follow the field numbers and keys of the sample records. A
 * failed call is judged by the RecordFailure it reports or by the RecordError it throws.
 */
#include "tests/records/codec/CodecTest.h"

#include <thread>

namespace game::sample {
namespace {

class Model : public CodecTest {
protected:
    std::string Serialize(int key, const Value& value) const {
        RecordWriter writer;
        model.Serialize(key, value, writer);
        return ToHex(writer.bytes(), " ");
    }
    Value Deserialize(int key, const Value& value, std::string_view hex) const {
        const Bytes bytes = FromHex(hex);
        RecordReader reader(bytes);
        return model.Deserialize(key, value, reader);
    }
};

TEST_F(Model, ASubtypeHasTheKeyOfItsRoot) {
    Register(model);
    EXPECT_EQ(model.GetTypeKey<Cube>(), ShapeKey);
    EXPECT_EQ(model.GetTypeKey<Blob>(), BlobKey);
    EXPECT_EQ(model.GetTypeKey<List<Ref<Link>>>(), LinkListKey);
    EXPECT_EQ(model.GetTypeKey<List<int64_t>>(), PublicSerializer::NoKey);
    EXPECT_THROW(model.Add<List<int64_t>>(LinkKey), RecordError);
    EXPECT_THROW(model.Add<Link>(100), RecordError);
    EXPECT_THROW(model.Recode(BoxKey, {}), RecordError);
}

TEST_F(Model, WritingByKeyChecksTheValue) {
    const auto cube = New<Cube>();
    cube->size = 1;
    cube->width = 2;
    // Writing starts at the level that the key names, so BoxKey leaves out the Shape part and the
    // size of 1 appears nowhere. a2 06 is the header of field 100 (100 * 8 + 2 = 802), the Cube
    // part, which is empty because depth is 0; 08 02 is the width.
    EXPECT_EQ(Serialize(BoxKey, cube), "a2 06 00 08 02");
    EXPECT_EQ(Serialize(ColourKey, 5), "08 05");
    // A key outside 0 to KeyCount() - 1 writes nothing and does not throw, unlike a wrong value
    // under a valid key.
    EXPECT_EQ(Serialize(-1, cube), "");
    EXPECT_EQ(Serialize(model.KeyCount(), cube), "");
    EXPECT_EQ(FailureOf([&] { Serialize(BoxKey, New<Shape>()); }), RecordFailure::InvalidCast);
    EXPECT_EQ(FailureOf([&] { Serialize(ColourKey, Point()); }), RecordFailure::InvalidCast);
    EXPECT_EQ(FailureOf([&] { Serialize(PointKey, nullptr); }), RecordFailure::NullReference);
}

TEST_F(Model, ReadingByKeyFillsObjectsAndCopiesValues) {
    const auto link = New<Link>();
    const Ref<Link> next = link->next = New<Link>();
    next->value = 2;
    // The bytes hold a next whose field 3 is 9. The Link already there is filled, not replaced, so
    // its value of 2 stays beside the new 9.
    EXPECT_EQ(Deserialize(LinkKey, link, "0a 02 18 09").object(), link.get());
    EXPECT_EQ(link->next, next);
    EXPECT_EQ(Hex(next), "10 02 18 09");

    const Value given = Point{7, 3};
    // A struct is handed back as a copy: the result is {7, 9} while the value passed in keeps its
    // y of 3.
    EXPECT_EQ(Hex(Deserialize(PointKey, given, "10 09").Get<Point>()), "08 07 10 09");
    EXPECT_EQ(given.Get<Point>().y, 3);

    EXPECT_EQ(Deserialize(BoxKey, nullptr, "08 04").Get<Ref<Box>>()->width, 4);
    // The key is turned down before the data matters: ff alone is only the start of a varint, yet
    // the result is a plain null.
    EXPECT_TRUE(Deserialize(-1, link, "ff").IsNull());
    EXPECT_EQ(FailureOf([&] { Deserialize(ShapeKey, link, ""); }), RecordFailure::InvalidCast);
}

TEST_F(Model, EntriesMeetWhatTheValueAlreadyHolds) {
    // A constructor may fill a dictionary: an entry in map form replaces such a key, one in pair form refuses it.
    const auto filled = New<Collections>();
    filled->counts = Dict<int, int>{{5, 1}};
    filled->byColour = Dict<Colour, int>{{Colour::None, 1}};
    // Field 4 is read in map form, so key 5 goes from 1 to 9. Field 6 uses the pair form, which
    // writes even a key of 0 as 08 00.
    EXPECT_EQ(Hex(Read("22 04 08 05 10 09", filled)), "22 04 08 05 10 09 32 04 08 00 10 01");
    EXPECT_EQ(FailureOf([&] { Read("32 04 08 00 10 02", filled); }), RecordFailure::DuplicateKey);

    // A pair starts from the one given and keeps what the data leaves out.
    using TextPair = std::pair<NullableString, bool>;
    EXPECT_EQ(Hex(Deserialize(TextPairKey, TextPair("k", true), "").Get<TextPair>()), "0a 01 6b 10 01");
    EXPECT_EQ(Hex(Deserialize(TextPairKey, TextPair("k", true), "10 00").Get<TextPair>()), "0a 01 6b 10 00");
}

TEST_F(Model, NullAndEmptyStayApartWhereTheWireTellsThem) {
    // 53 and 54 open and close a group of field 10. The first group is empty and gives a null
    // text; the second holds 0a 00, an empty text that is not null. da 01 is field 27 with the key
    // "a" and no value, which reads as a text that is not null.
    const auto read = Read<Ref<Collections>>("53 54 53 0a 00 54 da 01 03 0a 01 61");
    EXPECT_TRUE(read->texts[0].IsNull());
    EXPECT_FALSE(read->texts[1].IsNull());
    EXPECT_FALSE(read->names["a"].IsNull());
    EXPECT_FALSE(read->points.has_value());
    EXPECT_TRUE(read->columns.IsNull());
}

TEST_F(Model, TypesWithoutAKeyAreBareFieldsOrRefused) {
    EXPECT_EQ(Hex(std::string("a")), "0a 01 61");
    EXPECT_EQ(Hex(List<Ref<Circle>>{New<Circle>()}), "0a 03 ba 06 00");
    EXPECT_THROW(PublicSerializer().ToBytes(New<Link>()), RecordError);
    EXPECT_THROW(model.CodecOf(TypeOf<List<List<int>>>()), RecordError);
}

TEST_F(Model, HooksReplaceTheFormOfAClass) {
    PublicSerializer custom;
    custom.AddCustom<Link>(
        0,
        [](const Object& link, RecordWriter& writer) {
            // A packed value stands without a header of its own, so the bytes for 127 do not
            // appear in the output. The reading hook must therefore set the wire type itself
            // before it reads the number.
            writer.SetPackedField(127);
            writer.Header(127, WireType::Varint);
            writer.WriteInt32(static_cast<const Link&>(link).value);
        },
        [](Ref<Object>, RecordReader& reader) -> Ref<Object> {
            const auto link = New<Link>();
            reader.SetWireType(WireType::Varint);
            link->value = reader.ReadInt32() + 1;
            return link;
        });
    custom.Add<List<Ref<Link>>>(1);
    // The 5 becomes 6 through the + 1 of the reading hook, which shows that list elements pass
    // through the hooks too.
    EXPECT_EQ(ToHex(custom.Recode(1, FromHex("0b 0a 01 05 0c"))), "0b0a01060c");
}

// A large stream is read into memory of its own, which a part that the game keeps must keep whole.
TEST_F(Model, PartsOfALargeRecordOutliveItAndTheRecordsReadAfterIt) {
    constexpr int Count = 6000;
    const auto Large = [](int seed) {
        auto record = New<Collections>();
        for (int i = 0; i < Count; ++i) {
            auto link = New<Link>();
            link->value = seed + i;
            link->next = New<Link>();
            link->next->other = seed - i;
            record->links.Add(i, link);
            record->groups.Add(i, {i, seed});
        }
        return record;
    };
    const Bytes first = model.ToBytes(Large(1));
    ASSERT_GT(first.size(), 64u * 1024);

    List<Ref<Link>> kept;
    {
        // The record goes out of scope before the next ones are read, so the links in `kept` have
        // to stand on their own from here on.
        Ref<Collections> record;
        model.Merge(first, record);
        for (int i = 0; i < Count; i += 997)
            kept.Add(record->links[i]);
    }
    for (int round = 0; round < 3; ++round) {
        Ref<Collections> other;
        // The seeds 200000, 300000 and 400000 are far from the first seed of 1, so a kept link
        // that shared memory with a later record would show a wrong number.
        model.Merge(model.ToBytes(Large(100000 * (round + 2))), other);
        EXPECT_EQ(other->links.Count(), Count);
    }
    for (int k = 0; k < kept.Count(); ++k) {
        EXPECT_EQ(kept[k]->value, 1 + 997 * k);
        EXPECT_EQ(kept[k]->next->other, 1 - 997 * k);
    }
    Ref<Collections> again;
    model.Merge(first, again);
    EXPECT_EQ(model.ToBytes(again), first);
}

TEST_F(Model, ThreadsShareItFromItsFirstUse) {
    // Declared inside the test, so the threads are joined at its end, while the fixture's model
    // still exists.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            EXPECT_EQ(ToHex(model.Recode(CollectionsKey, FromHex("2a 02 12 00"))), "2a021200");
            // The subtype is written ahead of the root's fields, whatever their order in the
            // input, and the size of 1 moves into the Circle.
            EXPECT_EQ(ToHex(model.Recode(ShapeKey, FromHex("08 01 ba 06 00"))), "ba06000801");
        });
}

} // namespace
} // namespace game::sample
