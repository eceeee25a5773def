/*
 * Checks that bad input, values without a wire form and misuse of the writer each end in their own
 * RecordFailure. Reading goes through Recode, writing through Hex, and the order of calls is tried
 * on a bare RecordWriter; FailureOf turns the exception into a value to compare. The nesting tests
 * also mark the limit from both sides: what is just allowed and what is one level too deep.
 */
#include "tests/records/codec/CodecTest.h"

namespace game::sample {
namespace {

using enum RecordFailure;
using Failures = CodecTest;

std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0)
        repeated += text;
    return repeated;
}

// Builds from the tail: every new record takes the former head as its next and becomes the head. A
// length of 0 gives null.
Ref<Link> Chain(int length) {
    Ref<Link> head;
    while (length-- > 0) {
        const auto link = New<Link>();
        link->next = std::exchange(head, link);
    }
    return head;
}

TEST_F(Failures, MalformedInputFailsByItsKind) {
    // Input that stops inside a value fails with EndOfData, but input that stops between fields
    // while a sub-message or group is open fails with SubMessageEnd. A group that is being skipped
    // gives EndOfData in both cases.
    const struct {
        const char* what;
        Key key;
        // Overflow rows go just past the limit: 80 80 80 80 10 is 16 * 2^28 = 2^32, and 80 02 is
        // 256 for a byte. In the decimal row 3a is 58, the scale 29 doubled.
        std::string hex;
        // For a subtype, order matters: an abstract root fails when its own field comes first, as
        // there is no object yet to hold it.
        RecordFailure failure;
    } cases[] = {
        {"cut header", ScalarsKey, "80", EndOfData},
        {"no value", ScalarsKey, "08", EndOfData},
        {"cut varint", ScalarsKey, "08 80", EndOfData},
        {"a varint cut after three bytes", ScalarsKey, "08 80 80 80", EndOfData},
        {"a varint cut after four bytes", ScalarsKey, "08 80 80 80 80", EndOfData},
        {"cut negative", ScalarsKey, "08 ff ff ff ff ff ff", EndOfData},
        {"cut long", ScalarsKey, "40 80 80", EndOfData},
        {"cut boolean", ScalarsKey, "20", EndOfData},
        {"cut float", ScalarsKey, "2d 00 00 00", EndOfData},
        {"cut double", ScalarsKey, "31 00 00 00 00 00 00 00", EndOfData},
        {"cut text", ScalarsKey, "1a 03 61", EndOfData},
        {"a cut list of integers", CollectionsKey, "18 01 18 ff", EndOfData},
        {"a text of 2 GB", ScalarsKey, "1a ff ff ff ff 07", EndOfData},
        {"a byte array beyond any memory", LayoutsKey, "0a ff ff ff ff ff ff ff ff ff 01", EndOfData},
        {"cut GUID", LayoutsKey, "12 12 09 00", EndOfData},
        {"cut decimal", LayoutsKey, "2a 04 08", EndOfData},
        {"cut date-time", StampKey, "4a 04 08 ac", EndOfData},
        {"cut packed block", CollectionsKey, "1a 03 01 80", EndOfData},
        {"cut entry", IntDictKey, "0a 04 08 01 10", EndOfData},
        {"an entry's double cut short", DoubleDictKey, "0a 0a 08 01 11 00 00 00 00 00 00 00", EndOfData},
        {"a whole entry's double cut short", DoubleDictKey, "0a 0b 08 01 11 00 00 00 00 00 00 00", EndOfData},
        {"an entry's double runs past it", DoubleDictKey, "0a 09 08 01 11 00 00 00 00 00 00 00 00", SubMessageEnd},
        {"an entry's key runs past it", IntDictKey, "0a 04 08 01 10 01 0a 02 08 81 10 01", SubMessageEnd},
        {"cut skipped payload", LinkKey, "22 05 00", EndOfData},
        {"cut skipped group", LinkKey, "23 08 01", EndOfData},
        {"cut sub-message", LinkKey, "0a 04 10 02", SubMessageEnd},
        {"cut length", LinkKey, "0a 80", EndOfData},
        {"a long sub-message cut short", LinkKey, "0a 80 01 10 01", SubMessageEnd},
        {"cut group", LinkKey, "0b 10 02", SubMessageEnd},
        {"a field runs past its sub-message", LinkKey, "0a 01 10 96 01", SubMessageEnd},
        {"a sub-message runs past its parent", LinkKey, "0a 02 0a 02 10 01", SubMessageEnd},
        {"an early zero", LinkKey, "0a 04 10 02 00 10", SubMessageEnd},
        {"a group ends inside a sub-message", LinkKey, "0a 01 0c", SubMessageEnd},
        {"a negative length", LinkKey, "0a ff ff ff ff ff ff ff ff ff 01", SubMessageLength},
        {"another group ends", LinkKey, "0b 14", WrongGroup},
        {"another skipped group ends", LinkKey, "23 2c", InvalidWireType},
        {"no group is open", LinkKey, "0c", CorruptGroup},
        {"field 0", LinkKey, "01", InvalidField},
        {"wire type 6", LinkKey, "26", InvalidWireType},
        {"wire type 7", LinkKey, "27", InvalidWireType},
        {"a record as a varint", LinkKey, "08 03", InvalidWireType},
        {"a byte array as a varint", LayoutsKey, "08 01", InvalidWireType},
        {"a packed block inside a run", CollectionsKey, "18 01 1a 01 02", InvalidWireType},
        {"a fixed-width amount", StampKey, "4a 05 0d 00 00 00 00", InvalidWireType},
        {"33 bits", ScalarsKey, "08 80 80 80 80 10", Overflow},
        {"a negative unsigned", ScalarsKey, "38 ff ff ff ff ff ff ff ff ff 01", Overflow},
        {"65 bits", ScalarsKey, "40 80 80 80 80 80 80 80 80 80 02", Overflow},
        {"a wide fixed integer", ScalarsKey, "09 00 00 00 80 00 00 00 00", Overflow},
        {"a byte of 256", ScalarsKey, "48 80 02", Overflow},
        {"a huge double as a float", ScalarsKey, "29 00 00 00 00 00 00 e0 7f", Overflow},
        {"a boolean of 2", ScalarsKey, "20 02", BooleanValue},
        {"an entry's boolean of 2", BoolDictKey, "0a 04 08 01 10 02", BooleanValue},
        {"scale 6", StampKey, "4a 02 10 06", DateTime},
        {"a third extreme", StampKey, "4a 04 08 04 10 0f", DateTime},
        {"kind 3", StampKey, "4a 02 18 03", DateTime},
        {"after the year 9999", StampKey, "4a 05 08 80 80 80 03", DateTime},
        {"29 decimal places", LayoutsKey, "2a 04 08 01 18 3a", DecimalScale},
        {"a repeated key in pair form", IntDictKey, "0a 02 08 01 0a 02 08 01", DuplicateKey},
        {"no text key", TextDictKey, "0a 02 12 00", NullKey},
        {"an empty abstract record", TargetKey, "", CannotCreate},
        {"an abstract root's field first", TargetKey, "18 01 aa 06 00", CannotCreate},
        {"a root where a subtype is declared", BoxListKey, "0b 0a 00 0c", InvalidCast},
        {"a root where a subtype is declared, in a bare list", BoxListDictKey, "0a 04 08 01 12 00", InvalidCast},
        {"a sibling's tag", ShapeKey, "a2 06 00 ba 06 00", UnexpectedSubtype},
        {"201 levels", LinkKey, Repeat("0b", 201) + Repeat("0c", 201), TooDeep},
        {"100,000 nested members", LinkKey, Repeat("0b", 100'000), TooDeep},
        {"100,000 nested unknown groups", LinkKey, Repeat("23", 100'000), TooDeep},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf([&] { model.Recode(c.key, FromHex(c.hex)); }), c.failure) << c.what;
}

TEST_F(Failures, ValuesWithoutAWireFormAreRefused) {
    // A null at the top level has no group to stand in, so it counts as a missing argument and not
    // as a null element.
    EXPECT_EQ(FailureOf([&] { Hex(Ref<Link>()); }), MissingArgument);
    EXPECT_EQ(FailureOf([&] { Hex(Dict<int, List<Ref<Link>>>{{1, {nullptr}}}); }), NullReference);
    // Blob derives from Shape but is not among its known subtypes. Writing it as a plain Shape
    // would silently lose its own fields.
    EXPECT_EQ(FailureOf([&] { Hex(List<Ref<Shape>>{New<Blob>()}); }), UnexpectedSubtype);
    EXPECT_EQ(FailureOf([&] { Hex(New<Target>()); }), UnexpectedSubtype);
    // The writer names the class that it was handed, with its namespaces.
    try {
        Hex(List<Ref<Shape>>{New<Blob>()});
        // Reached only if nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "written";
    } catch (const RecordError& error) {
        EXPECT_STREQ(error.what(), "Unexpected sub-type: game::sample::Blob");
    }
}

TEST_F(Failures, ARecordMayNestDeeplyButNotContainItself) {
    // The outermost record is not nested, so MaxDepth + 1 records make exactly MaxDepth levels,
    // the deepest that can still be read.
    const Ref<Link> chain = Chain(RecordReader::MaxDepth + 1);
    EXPECT_EQ(Hex(Read<Ref<Link>>(Hex(chain))), Hex(chain));
    // The same chain twice side by side is no recursion, so a record must be forgotten once it has
    // been written.
    EXPECT_EQ(FailureOf([&] { Hex(List<Ref<Link>>{chain, chain}); }), std::nullopt);

    chain->next = chain;
    EXPECT_EQ(FailureOf([&] { Hex(chain); }), Recursion);
    // Undoes the loop, so that the record no longer holds itself when the fixture takes its leak
    // report.
    chain->next = nullptr;
}

TEST_F(Failures, TheWriterInsistsOnItsOrder) {
    // In turn: a value without a header, a negative field, a header in place of a value, a text
    // under a varint header, a close without an open, and within a packed field another field, a
    // length-delimited header and the clearing of a field that was not set.
    const std::function<void(RecordWriter&)> misuses[] = {
        [](RecordWriter& w) { w.WriteInt32(1); },
        [](RecordWriter& w) { w.Header(-1, WireType::Varint); },
        [](RecordWriter& w) { w.Header(1, WireType::Varint), w.Header(2, WireType::Varint); },
        [](RecordWriter& w) { w.Header(1, WireType::Varint), w.WriteString("a"); },
        [](RecordWriter& w) { w.Close({}); },
        [](RecordWriter& w) { w.SetPackedField(1), w.Header(2, WireType::Varint); },
        [](RecordWriter& w) { w.SetPackedField(1), w.Header(1, WireType::LengthDelimited); },
        [](RecordWriter& w) { w.SetPackedField(1), w.ClearPackedField(2); },
    };
    for (const auto& misuse : misuses) {
        // Each misuse gets a new writer, since a failed call may leave the old one half way
        // through a field.
        RecordWriter writer;
        // The difference of the addresses is the index of the misuse, the only label these cases
        // have.
        EXPECT_EQ(FailureOf([&] { misuse(writer); }), InvalidOperation) << &misuse - misuses;
    }
}

} // namespace
} // namespace game::sample
