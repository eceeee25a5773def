#include "tests/records/codec/CodecTest.h"

#include <functional>

// A field that the data leaves out keeps the value that the record started with, or held already: reading never clears.
// The writer leaves a number out when it is 0, so a member that starts elsewhere cannot travel as 0; only a 0 that is
// on the wire reads as 0. Scalars::level starts at 1, Ring::rings at 2, and Nest makes its `made` part itself and
// starts its `spot` at {3, 4}.

namespace game::sample {
namespace {

class StartingValues : public CodecTest {};

TEST_F(StartingValues, AnAbsentFieldKeepsTheStartOrWhatTheRecordHeld) {
    const auto scalars = [](int level) {
        auto record = New<Scalars>();
        record->second = 6;
        record->level = level;
        return record;
    };
    const auto ring = [](int rings) {
        auto record = New<Ring>();
        record->rings = rings;
        return Ref<Shape>(record);
    };
    const auto shape = [] {
        auto record = New<Shape>();
        record->size = 5;
        return record;
    };
    const struct {
        const char* what;
        std::function<std::string()> read;
        const char* out;
    } cases[] = {
        {"no field at all", [&] { return Hex(Read<Ref<Scalars>>("")); }, "80 01 01"},
        {"another field only", [&] { return Hex(Read<Ref<Scalars>>("08 01")); }, "08 01 80 01 01"},
        {"a zero on the wire", [&] { return Hex(Read<Ref<Scalars>>("08 01 80 01 00")); }, "08 01"},
        {"a zero written is left out and comes back as the start",
         [&] { return Hex(Read<Ref<Scalars>>(Hex(scalars(0)))); }, "10 06 80 01 01"},
        {"filled in place", [&] { return Hex(Read<Ref<Scalars>>("08 01", scalars(5))); }, "08 01 10 06 80 01 05"},
        {"a zero on the wire over a value held", [&] { return Hex(Read<Ref<Scalars>>("80 01 00", scalars(5))); },
         "10 06"},
        {"a subtype made by its tag", [&] { return Hex(Read<Ref<Shape>>("c2 06 00")); }, "c2 06 02 08 02"},
        {"a subtype's zero on the wire", [&] { return Hex(Read<Ref<Shape>>("c2 06 02 08 00")); }, "c2 06 00"},
        {"a subtype filled in place", [&] { return Hex(Read<Ref<Shape>>("08 03", ring(7))); }, "c2 06 02 08 07 08 03"},
        {"the root's fields carried over to the subtype", [&] { return Hex(Read<Ref<Shape>>("08 01 c2 06 00")); },
         "c2 06 02 08 02 08 01"},
        {"a record held carried over to the subtype", [&] { return Hex(Read<Ref<Shape>>("c2 06 00", shape())); },
         "c2 06 02 08 02 08 05"},
        {"a carried-over subtype's zero on the wire", [&] { return Hex(Read<Ref<Shape>>("c2 06 02 08 00", shape())); },
         "c2 06 00 08 05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.out) << c.what;
}

TEST_F(StartingValues, AMemberIsMadeWithItsStartOrFilledWhereItIs) {
    const struct {
        const char* what;
        const char* in;
        const char* out;
    } cases[] = {
        {"nothing keeps the part that the record made", "", "0a 03 80 01 01 1a 04 08 03 10 04"},
        {"an empty member is made with its start", "12 00", "0a 03 80 01 01 12 03 80 01 01 1a 04 08 03 10 04"},
        {"a member twice is one", "12 02 08 02 12 03 80 01 00", "0a 03 80 01 01 12 02 08 02 1a 04 08 03 10 04"},
        {"a struct is read over its start", "1a 02 08 09", "0a 03 80 01 01 1a 04 08 09 10 04"},
        {"a part that the record made is filled", "0a 02 08 02", "0a 05 08 02 80 01 01 1a 04 08 03 10 04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Read<Ref<Nest>>(c.in)), c.out) << c.what;

    // A part held stays the same object and keeps what the data leaves out.
    const auto held = New<Nest>();
    const Ref<Scalars> made = held->made;
    made->level = 5;
    EXPECT_EQ(Read<Ref<Nest>>("0a 02 08 02", held), held);
    EXPECT_EQ(held->made, made);
    EXPECT_EQ(Hex(made), "08 02 80 01 05");

    // A part that the record makes for itself cannot travel as null.
    held->made = nullptr;
    EXPECT_EQ(Hex(held), "1a 04 08 03 10 04");
    EXPECT_EQ(Hex(Read<Ref<Nest>>(Hex(held))->made), "80 01 01");
}

} // namespace
} // namespace game::sample
