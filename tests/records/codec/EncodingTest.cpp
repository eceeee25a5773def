/*
 * Pins down the wire format byte by byte. Expect writes a value, compares the bytes, reads them
 * back and writes the copy again, so a mistake that writer and reader share still shows in the
 * literal hex. The table of other forms goes through Recode instead, from accepted input to the
 * usual output. The remaining tests build long or deep input to reach the places where runs,
 * batches and lengths change their width.
 */
#include "tests/records/codec/CodecTest.h"

namespace game::sample {
namespace {

// Makes a record with one member set. Scalars starts with a level that is written as 80 01 01
// (field 16, value 1), so level is cleared to keep the expected bytes down to the member under
// test.
template <class T, class Member, class V>
Ref<T> With(Member T::* member, V value) {
    auto record = New<T>();
    (*record).*member = Member(value);
    if constexpr (std::is_same_v<T, Scalars>)
        record->level = 0;
    return record;
}

class Encoding : public CodecTest {
protected:
    /// The value gives these bytes, and they read back as a value that gives them again.
    template <class T>
    void Expect(const T& value, std::string_view hex) {
        EXPECT_EQ(Hex(value), hex);
        T copy = Read<T>(hex);
        // Reading creates a new record, whose level has its starting value again because a level
        // of 0 was never written. Without this reset the second comparison would see an extra 80
        // 01 01.
        if constexpr (std::is_same_v<T, Ref<Scalars>>)
            copy->level = 0;
        EXPECT_EQ(Hex(copy), hex);
    }
};

TEST_F(Encoding, AGuidTextTravelsAsTheTextItHoldsWhetherItIsKeptInPlaceOrNot) {
    // A GUID and what is longer, either one in bytes that are no UTF-8, which reads back repaired, and the shortest.
    const std::string guid = "6b29fc40-ca47-1067-b31d-00dd010662d1";
    // The lengths are 36, 37, 36, 1 and 0 bytes, then null. The third has the length of a GUID but
    // is none, so length alone must not decide how a text is treated.
    for (const NullableString& text :
         {NullableString(guid), NullableString(guid + "0"), NullableString(guid.substr(1) + "\xff"),
          NullableString("\xff"), NullableString(""), NullableString()}) {
        const auto held = With(&Layouts::action, GuidText(text));
        const auto plain = With(&Scalars::text, text);
        // Both members have the same field number, so the whole records can be compared, header
        // included.
        EXPECT_EQ(Hex(held), Hex(plain));
        const auto copy = Read<Ref<Layouts>>(Hex(held));
        const auto plainCopy = Read<Ref<Scalars>>(Hex(plain));
        // The comparison is with the plain copy and not with the original text, since a byte such
        // as ff comes back as the three bytes ef bf bd.
        EXPECT_EQ(copy->action.str(), plainCopy->text.str());
        EXPECT_EQ(copy->action.IsNull(), plainCopy->text.IsNull());
        // Read into a record that holds a text already, of either kind.
        for (const std::string& before : {guid + "0", std::string("a")}) {
            // A null writes no field at all, so merging it would leave the earlier text in place
            // and there is nothing to compare.
            if (text.IsNull())
                continue;
            const auto over = Read<Ref<Layouts>>(Hex(held), With(&Layouts::action, GuidText(before)));
            EXPECT_EQ(over->action.str(), plainCopy->text.str()) << before;
            EXPECT_FALSE(over->action.IsNull());
        }
    }
}

// A header is the field number times 8 plus the wire type: 08 is field 1 as a varint, 1a is field
// 3 with a length, 2d is field 5 in four bytes. Members that equal their default are mostly left
// out, while elements of a list are kept, and the cases below show where an entry of a map does
// either.
TEST_F(Encoding, ValuesGiveTheBytesThatTheServersExpect) {
    // A negative 32-bit integer is widened to 64 bits first, which takes ten varint bytes, not
    // five.
    Expect(With(&Scalars::first, -1), "08 ff ff ff ff ff ff ff ff ff 01");
    // 300 is 2 * 128 + 44. The low seven bits go first with the continuation bit set, 44 + 128 =
    // ac, and 02 follows.
    Expect(With(&Scalars::second, 300), "10 ac 02");
    Expect(With(&Scalars::text, "abc"), "1a 03 61 62 63");
    // An empty text is written with length 0, because leaving it out would make it read back as
    // null.
    Expect(With(&Scalars::text, ""), "1a 00");
    Expect(With(&Scalars::flag, true), "20 01");
    Expect(With(&Scalars::single, 1.5), "2d 00 00 c0 3f");
    // Negative zero compares equal to zero and is left out, so its sign is lost. NaN equals
    // nothing, not even zero, and is therefore written.
    Expect(With(&Scalars::single, -0.0), "");
    Expect(With(&Scalars::single, std::numeric_limits<float>::quiet_NaN()), "2d 00 00 c0 7f");
    Expect(With(&Scalars::wide, 1.5), "31 00 00 00 00 00 00 f8 3f");
    Expect(With(&Scalars::count, 4'294'967'295), "38 ff ff ff ff 0f");
    Expect(With(&Scalars::big, -2), "40 fe ff ff ff ff ff ff ff ff 01");
    Expect(With(&Scalars::small, 200), "48 c8 01");

    Expect(With(&Layouts::bytes, Bytes{1, 2}), "0a 02 01 02");
    Expect(With(&Layouts::bytes, Bytes{}), "0a 00");
    // A GUID is two fixed 8-byte halves under 09 and 11. The first three groups of the text have
    // their bytes reversed, 00112233 becoming 33 22 11 00, and the last two keep the order of the
    // text.
    Expect(With(&Layouts::id, Guid("00112233-4455-6677-8899-aabbccddeeff")),
           "12 12 09 33 22 11 00 55 44 77 66 11 88 99 aa bb cc dd ee ff");
    // A half that is zero is still written as long as the other is not.
    Expect(With(&Layouts::id, Guid("00000000-0000-0000-0102-030405060708")),
           "12 12 09 00 00 00 00 00 00 00 00 11 01 02 03 04 05 06 07 08");
    // Field 1 holds the digits, 15, and field 3 the scale doubled, with the sign in the lowest
    // bit: scale 1 gives 2 for 1.5 and 3 for -1.5.
    Expect(With(&Layouts::price, Decimal::Parse("1.5")), "2a 04 08 0f 18 02");
    Expect(With(&Layouts::price, Decimal::Parse("-1.5")), "2a 04 08 0f 18 03");
    // A zero is left out whatever its scale, so the two decimal places do not survive.
    Expect(With(&Layouts::price, Decimal::Parse("0.00")), "");

    // The amount is counted from 1970 in the coarsest unit that fits exactly, and zigzag coded.
    // This day is number 18262, doubled to 36524, which is ac 9d 02. Days are unit 0, which is not
    // written.
    Expect(With(&Stamp::time, DateTime(2020, 1, 1)), "4a 04 08 ac 9d 02");
    // Noon does not fit whole days, so unit 1 counts hours: 18262 * 24 + 12 = 438300, doubled to
    // 876600. Units 3 and 4 below are seconds and milliseconds.
    Expect(With(&Stamp::time, DateTime(2020, 1, 1, 12)), "4a 06 08 b8 c0 35 10 01");
    Expect(With(&Stamp::time, DateTime(2020, 1, 1, 0, 0, 1)), "4a 08 08 82 84 df e0 0b 10 03");
    Expect(With(&Stamp::time, DateTime(2020, 1, 1, 0, 0, 0, 123)), "4a 09 08 f6 a1 b7 e6 eb 5b 10 04");
    Expect(With(&Stamp::time, DateTime::UnixEpoch), "4a 00");
    // Zigzag maps -1 to 1, so the day before the epoch takes a single byte.
    Expect(With(&Stamp::time, DateTime(1969, 12, 31)), "4a 02 08 01");
    // The two extremes have a unit of their own, 15 (0f), with the amount -1 for the smallest and
    // 1 for the largest.
    Expect(With(&Stamp::time, DateTime::MinValue), "4a 04 08 01 10 0f");
    Expect(With(&Stamp::time, DateTime::MaxValue), "4a 04 08 02 10 0f");

    const Ref<Link> link = With(&Link::value, 5);
    Expect(With(&Link::next, link), "0a 02 10 05");
    // A record without any set field still gets its header and length 0, which tells it from a
    // null member.
    Expect(With(&Link::next, New<Link>()), "0a 00");
    Expect(New<Marker>(), "0a 00");
    Expect(Point{2, 7}, "08 02 10 07");
    // A bare enumeration at the top level is written even when it is zero, unlike a zero member of
    // a record.
    Expect(Colour::None, "08 00");
    Expect(Colour(-1), "08 ff ff ff ff ff ff ff ff ff 01");

    const Dict<int, int> counts{{5, 0}, {0, 7}};
    // Lists are written unpacked, one header per element, and a false or zero element must stay or
    // the list would shrink.
    Expect(With(&Collections::flags, List<bool>{false, false}), "08 00 08 00");
    Expect(With(&Collections::points, List<Point>{{}, {1, 0}}), "12 00 12 02 08 01");
    Expect(With(&Collections::numbers, List<int>{1, 0, -1, 300}),
           "18 01 18 00 18 ff ff ff ff ff ff ff ff ff 01 18 ac 02");
    // An entry of this map leaves out a zero on either side: {5, 0} has only its key and {0, 7}
    // only its value. The same dictionary at the top level, further down, writes both.
    Expect(With(&Collections::counts, counts), "22 02 08 05 22 02 10 07");
    Expect(With(&Collections::counts, Dict<int, int>{{0, 0}}), "22 00");
    Expect(With(&Collections::links, Dict<int, Ref<Link>>{{7, link}}), "2a 06 08 07 12 02 10 05");
    // With an enumeration as the key, zeros are written on both sides of the entry, unlike in
    // counts.
    Expect(With(&Collections::byColour, Dict<Colour, int>{{Colour::None, 0}}), "32 04 08 00 10 00");
    Expect(With(&Collections::groups, Dict<int, List<int>>{{0, {}}}), "3a 02 08 00");
    Expect(With(&Collections::ids, List<Guid>{Guid()}), "4a 00");
    // 53 and 54 open and close a group for field 10. The group lets a null element, an empty
    // group, differ from an empty text, which is 0a 00 inside its group.
    Expect(With(&Collections::texts, List<NullableString>{"ab", nullptr, ""}), "53 0a 02 61 62 54 53 54 53 0a 00 54");
    Expect(With(&Collections::times, Dict<int, DateTime>{{1, DateTime()}}), "5a 02 08 01");
    // Field 27 needs a header of two bytes: 27 * 8 + 2 = 218, which is da 01. The empty text is
    // left out of the entry.
    Expect(With(&Collections::names, Dict<std::string, NullableString>{{"a", ""}}), "da 01 03 0a 01 61");
    // At the top level each record stands in a group of field 1, 0b to 0c, so a null can be shown
    // as an empty group.
    Expect(List<Ref<Link>>{link, nullptr}, "0b 0a 02 10 05 0c 0b 0c");
    Expect(counts, "0a 04 08 05 10 00 0a 04 08 00 10 07");
    Expect(Dict<int64_t, int64_t>{{-1, -2}}, "0a 16 08 ff ff ff ff ff ff ff ff ff 01 10 fe ff ff ff ff ff ff ff ff 01");
    // A list inside an entry repeats field 2 for each element. Its records, two cases below, have
    // no group around them, so a null there has no form.
    Expect(Dict<int, List<int>>{{1, {2, 3}}}, "0a 06 08 01 10 02 10 03");
    Expect(Dict<int, Dict<int, int>>{{1, {{2, 3}}}}, "0a 08 08 01 12 04 08 02 10 03");
    Expect(Dict<int, List<Ref<Link>>>{{1, {link, link}}}, "0a 0a 08 01 12 02 10 05 12 02 10 05");
    Expect(std::pair<NullableString, bool>("k", false), "0a 01 6b 10 00");
    Expect(std::pair<Guid, bool>(), "0a 00 10 00");

    // Each level of a class hierarchy numbers its fields from 1. The subtype comes first, nested
    // under field 100 (a2 06), and the own fields follow: depth 3 innermost, then width 2, then
    // size 1.
    const Ref<Cube> cube = With(&Cube::depth, 3);
    cube->width = 2;
    cube->size = 1;
    Expect(cube, "a2 06 07 a2 06 02 08 03 08 02 08 01");
    // Elements that have no group of their own, of the declared class and of one derived from it.
    const Ref<Box> box = With(&Box::width, 2);
    Expect(Dict<int, List<Ref<Box>>>{{1, {box, cube}}},
           "0a 17 08 01 12 05 a2 06 02 08 02 12 0c a2 06 07 a2 06 02 08 03 08 02 08 01");
    // A circle is nested under field 103 (ba 06) and stays present with length 0, since the tag
    // alone tells which class to create.
    Expect(Ref<Shape>(New<Circle>()), "ba 06 00");
    Expect(With(&Shape::size, 4), "08 04");
    // Blob derives from Shape but is written with a format of its own, so the inherited size of 1
    // does not appear.
    const Ref<Blob> blob = With(&Blob::lumps, 6);
    blob->size = 1;
    Expect(blob, "10 06");
}

TEST_F(Encoding, OtherFormsAreAcceptedAndWrittenInTheUsualOne) {
    // Each row is read under its key and written again. In the zero-ended row, the 00 that closes
    // the sub-message is its last byte, and the next 00 ends the outer record, so the ff behind it
    // is never read.
    const struct {
        const char* what;
        // The key selects the type by which the bytes are read, so the same bytes can mean
        // different things: a repeated key replaces the entry in a map member, but fails for a
        // dictionary at the top level.
        Key key;
        // Fixed-width values are written here without blanks inside. In rows for Scalars, 80 01 00
        // sets level to 0 and so keeps it out of the output.
        const char* in;
        // The 2^50 days come out as none because a day has 864,000,000,000 ticks, a multiple of
        // 2^14: the product is a multiple of 2^64 and wraps to 0. In the row that only looks like
        // a one-byte key, 81 11 is the key 1 + 17 * 128 = 2177, so its 11 is no header, and the
        // missing double is written as zero.
        const char* out;
    } cases[] = {
        {"a zero reads back as the starting value", ScalarsKey, "", "80 01 01"},
        {"fields are sorted and the last wins", ScalarsKey, "80 01 00 10 02 08 01 08 03", "08 03 10 02"},
        {"unknown fields are skipped", LinkKey, "20 01 21 0000000000000000 22 01 00 23 2b 2c 24 25 00000000 10 01",
         "10 01"},
        {"fixed-width integers", LinkKey, "15 ffffffff 19 0200000000000000", "10 ff ff ff ff ff ff ff ff ff 01 18 02"},
        {"a five-byte negative", LinkKey, "10 ff ff ff ff 0f", "10 ff ff ff ff ff ff ff ff ff 01"},
        {"floats of the other width", ScalarsKey, "29 000000000000f83f 35 0000c03f 80 01 00",
         "2d 00 00 c0 3f 31 00 00 00 00 00 00 f8 3f"},
        {"malformed text", ScalarsKey, "1a 02 61 ff 80 01 00", "1a 04 61 ef bf bd"},
        {"malformed text after seven letters", ScalarsKey, "1a 09 61 61 61 61 61 61 61 ff 61 80 01 00",
         "1a 0b 61 61 61 61 61 61 61 ef bf bd 61"},
        {"byte arrays append", LayoutsKey, "0a 01 01 0a 01 02", "0a 02 01 02"},
        {"half a GUID, as a varint in a group", LayoutsKey, "13 10 01 14",
         "12 12 09 00 00 00 00 00 00 00 00 11 01 00 00 00 00 00 00 00"},
        {"a decimal with only a scale", LayoutsKey, "2a 02 18 7f", ""},
        {"the kind is dropped", StampKey, "4a 04 08 01 18 01", "4a 02 08 01"},
        {"plain ticks", StampKey, "49 0100000000000000", "4a 04 08 02 10 05"},
        {"the largest plain ticks", StampKey, "49 ffffffffffffff7f", "4a 04 08 02 10 0f"},
        {"2^50 days wrap to none", StampKey, "4a 09 08 80 80 80 80 80 80 80 04", "4a 00"},
        {"a member as a group", LinkKey, "0b 10 02 0c", "0a 02 10 02"},
        {"a repeated member merges", LinkKey, "0a 02 10 02 0a 02 18 07", "0a 04 10 02 18 07"},
        {"a zero ends a record", LinkKey, "0a 03 10 02 00 00 ff", "0a 02 10 02"},
        {"packed booleans", CollectionsKey, "0a 02 00 01", "08 00 08 01"},
        {"packed numbers", CollectionsKey, "1a 04 01 02 ac 02 1a 00 18 03", "18 01 18 02 18 ac 02 18 03"},
        {"runs append", CollectionsKey, "18 01 08 01 1a 01 02", "08 01 18 01 18 02"},
        {"a map replaces a key in place", CollectionsKey, "22 02 08 01 22 02 08 02 22 04 08 01 10 09",
         "22 04 08 01 10 09 22 02 08 02"},
        {"a wrapper merges, in either framing", LinkListKey, "0a 0a 0a 02 10 01 10 00 0a 02 18 02",
         "0b 0a 04 10 01 18 02 0c"},
        {"a pair keeps null apart from empty", TextDictKey, "0a 02 0a 00 0a 05 0a 01 61 12 00",
         "0a 02 0a 00 0a 05 0a 01 61 12 00"},
        {"a sequence member adds", CollectionsKey, "42 04 08 01 10 02 42 04 08 01 10 03", "42 04 08 01 10 05"},
        {"a top-level sequence adds", ColumnsKey, "0a 02 10 02 10 00 0a 02 10 03", "0a 02 10 05"},
        {"a sequence is spared null elements", LinksKey, "0b 0c 0b 0a 02 10 01 0c", "0b 0a 02 10 01 0c"},
        {"the last value of an enumeration", ColourKey, "08 05 10 01 08 07", "08 07"},
        {"no value of an enumeration", ColourKey, "", "08 00"},
        {"an enumeration is field 1 alone", ColourKey, "10 05", "08 00"},
        {"own fields carry over to each subtype", ShapeKey, "08 01 a2 06 07 08 02 a2 06 02 08 03",
         "a2 06 07 a2 06 02 08 03 08 02 08 01"},
        {"a deeper instance stays", ShapeKey, "a2 06 03 a2 06 00 a2 06 02 08 02", "a2 06 05 a2 06 00 08 02"},
        {"an unknown tag is skipped", ShapeKey, "d2 06 00 08 01", "08 01"},
        {"an abstract root after its subtype", TargetKey, "aa 06 00 18 01", "aa 06 00 18 01"},
        {"entries of numbers in any order, width or company", IntDictKey,
         "0a 04 08 01 10 02 0a 05 08 81 01 10 03 0a 04 10 05 08 04 0a 06 08 06 18 01 10 07 0a 02 08 08 0a 00",
         "0a 04 08 01 10 02 0a 05 08 81 01 10 03 0a 04 08 04 10 05 0a 04 08 06 10 07 0a 04 08 08 10 00 0a 04 08 00 10 "
         "00"},
        {"keys of every width in a run", IntDictKey,
         "0a 07 08 ff ff ff 7f 10 01 0a 08 08 ff ff ff ff 07 10 01 0a 08 08 ff ff ff ff 0f 10 01 0a 04 08 05 10 01",
         "0a 07 08 ff ff ff 7f 10 01 0a 08 08 ff ff ff ff 07 10 01 0a 0d 08 ff ff ff ff ff ff ff ff ff 01 10 01 0a 04 "
         "08 05 10 01"},
        {"long keys of every width in a run", DoubleDictKey,
         "0a 0e 08 80 80 80 01 11 000000000000f03f 0a 12 08 80 80 80 80 80 80 80 01 11 000000000000f03f "
         "0a 13 08 80 80 80 80 80 80 80 80 01 11 000000000000f03f 0a 14 08 ff ff ff ff ff ff ff ff ff 01 11 "
         "000000000000f03f",
         "0a 0e 08 80 80 80 01 11 00 00 00 00 00 00 f0 3f 0a 12 08 80 80 80 80 80 80 80 01 11 00 00 00 00 00 00 f0 3f "
         "0a 13 08 80 80 80 80 80 80 80 80 01 11 00 00 00 00 00 00 f0 3f 0a 14 08 ff ff ff ff ff ff ff ff ff 01 11 00 "
         "00 00 00 00 00 f0 3f"},
        {"what only looks like a one-byte key and a double", DoubleDictKey,
         "0a 0b 08 7f 11 000000000000f03f 0a 0b 11 000000000000f03f 08 03 0a 0b 08 81 11 18 00 18 00 18 00 18 00",
         "0a 0b 08 7f 11 00 00 00 00 00 00 f0 3f 0a 0b 08 03 11 00 00 00 00 00 00 f0 3f 0a 0c 08 81 11 11 00 00 00 00 "
         "00 00 00 00"},
        {"a double of the other width in an entry", DoubleDictKey,
         "0a 0b 08 01 11 000000000000f03f 0a 07 08 02 15 0000803f",
         "0a 0b 08 01 11 00 00 00 00 00 00 f0 3f 0a 0b 08 02 11 00 00 00 00 00 00 f0 3f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToHex(model.Recode(c.key, FromHex(c.in)), " "), c.out) << c.what;
}

TEST_F(Encoding, LongRunsOfEntriesKeepTheirOrder) {
    // Longer than the batches in which entries of numbers are read.
    auto run = [](const char* header, int first, int last) {
        std::string hex;
        // Keys must stay below 128, since one raw byte stands for the varint and the entry length
        // is fixed at 4.
        for (int key = first; key >= last; --key)
            hex += std::string(header) + " 04 08 " + ToHex(Bytes{static_cast<uint8_t>(key)}) + " 10 01 ";
        return hex;
    };
    // The keys run downwards, so a result that was sorted instead of kept in order would fail.
    const std::string pairs = run("0a", 100, 1);
    // Each entry of the run ends in a blank, but ToHex puts blanks only between bytes, hence the
    // one added here.
    EXPECT_EQ(ToHex(model.Recode(IntDictKey, FromHex(pairs)), " ") + " ", pairs);
    EXPECT_EQ(FailureOf([&] { model.Recode(IntDictKey, FromHex(pairs + "0a 04 08 07 10 01")); }),
              RecordFailure::DuplicateKey);
    // In the map form a key repeated after the first batch keeps its place.
    EXPECT_EQ(ToHex(model.Recode(CollectionsKey, FromHex(run("22", 100, 1) + "22 04 08 63 10 02")), " ") + " ",
              run("22", 100, 100) + "22 04 08 63 10 02 " + run("22", 98, 1));
}

TEST_F(Encoding, RunsOfIntegersReadBackWhateverTheWidthOfEach) {
    // Runs of short values longer than those taken at a time, broken by long ones: right after a full stretch, and
    // negative ones, five bytes long and ten.
    List<int> numbers;
    // Four varint bytes hold 28 bits, so 1 << 28 is the first value to need five. The negatives at
    // 899 and 1799 need ten, and the rest, at most 2499 * 97 = 242403, need one to three.
    for (int i = 0; i < 2500; ++i)
        numbers.Add(i == 1024 || i == 2400 ? 1 << 28 : i % 900 == 899 ? -i : i * 97);
    EXPECT_EQ(Read<List<int>>(Hex(numbers)), numbers);
    // The 08 01 is an element of another list. The numbers must go on after it with 2 rather than
    // start afresh.
    EXPECT_EQ(Read<Ref<Collections>>("18 01 18 80 80 80 80 01 18 ff ff ff 7f 08 01 18 02")->numbers,
              (List<int>{1, 1 << 28, (1 << 28) - 1, 2}));

    // The widest value that is taken in line, and the narrowest that is not, for every width of integer.
    const char* const run = "08 ff ff ff 7f 08 80 80 80 80 01 08 ff ff ff ff 0f 08 05";
    // The five bytes ff ff ff ff 0f are 2^32 - 1, which a signed 32-bit element takes as -1 and
    // the wider ones take as it is.
    EXPECT_EQ(Read<List<int32_t>>(run), (List<int32_t>{(1 << 28) - 1, 1 << 28, -1, 5}));
    EXPECT_EQ(Read<List<uint32_t>>(run), (List<uint32_t>{(1 << 28) - 1, 1 << 28, UINT32_MAX, 5}));
    EXPECT_EQ(Read<List<int64_t>>(run), (List<int64_t>{(1 << 28) - 1, 1 << 28, UINT32_MAX, 5}));
    EXPECT_EQ(Read<List<uint64_t>>(run), (List<uint64_t>{(1 << 28) - 1, 1 << 28, UINT32_MAX, 5}));
    // What follows a run in another wire type is read as the field it is.
    EXPECT_EQ(Read<List<int>>("08 01 08 02 09 0400000000000000 0d 03000000 08 06"), (List<int>{1, 2, 4, 3, 6}));
}

TEST_F(Encoding, IntegersAndLengthsOfEveryWidthReadTheSameWhereverTheyStand) {
    // Each with fields after it, and at the end of the input, where too few bytes are left to read it in line.
    for (const auto& [value, varint] : {std::pair<int64_t, std::string>{5, "05"},
                                        {300, "ac 02"},
                                        {20100, "84 9d 01"},
                                        {(1 << 28) - 1, "ff ff ff 7f"},
                                        {1 << 28, "80 80 80 80 01"},
                                        {-2, "fe ff ff ff ff ff ff ff ff 01"}}) {
        EXPECT_EQ(Read<Ref<Scalars>>("08 " + varint)->first, value) << varint;
        EXPECT_EQ(Read<Ref<Scalars>>("08 " + varint + " 10 07")->first, value) << varint;
        EXPECT_EQ(Read<Ref<Scalars>>("40 " + varint)->big, value) << varint;
        EXPECT_EQ(Read<Ref<Scalars>>("40 " + varint + " 48 01")->big, value) << varint;
    }
    // Sub-messages whose lengths take one byte, two and three.
    for (const auto& [repeats, length] :
         {std::pair<int, std::string>{0, "02"}, {63, "80 01"}, {149, "ac 02"}, {8191, "80 80 01"}}) {
        // The content is 2 + 2 * repeats bytes: 63 repeats give 128, or 80 01, and 8191 give
        // 16384, or 80 80 01. These are the smallest lengths of two and of three bytes.
        std::string content = "10 05";
        for (int i = 0; i < repeats; ++i)
            content += " 18 00";
        const auto alone = Read<Ref<Link>>("0a " + length + " " + content);
        // The final 18 01 belongs to the outer record. Were the length read wrongly, it would land
        // in the inner one or be lost.
        const auto followed = Read<Ref<Link>>("0a " + length + " " + content + " 18 01");
        EXPECT_EQ(alone->next->value, 5) << length;
        EXPECT_EQ(followed->next->value, 5) << length;
        EXPECT_EQ(followed->other, 1) << length;
    }
}

TEST_F(Encoding, ListsOfLargeRecordsReadBackWhole) {
    // Elements far larger than the look ahead that sizes a list, with and without groups of their own.
    Ref<Link> large = With(&Link::value, 9);
    // Each level adds a header and a length byte to the two bytes inside, so 60 levels make 122
    // bytes.
    for (int i = 0; i < 60; ++i)
        large = With(&Link::next, large);
    List<Ref<Link>> links;
    // The same record may stand in the list many times, as only a record inside itself counts as
    // recursion.
    for (int i = 0; i < 40; ++i)
        links.Add(large);
    EXPECT_EQ(Hex(Read<List<Ref<Link>>>(Hex(links))), Hex(links));
    const Dict<int, List<Ref<Link>>> bare{{1, links}, {2, links}};
    EXPECT_EQ(Hex(Read<Dict<int, List<Ref<Link>>>>(Hex(bare))), Hex(bare));
}

TEST_F(Encoding, FieldsEntriesAndElementsKeepTheirOrderHoweverTheyAreComposed) {
    // Numbers on both sides of a text, each left out or not by its value.
    const auto scalars = New<Scalars>();
    scalars->first = 1;
    scalars->second = 0;
    scalars->text = "a";
    scalars->wide = 2;
    scalars->small = 3;
    // The zero in second is left out between its neighbours, and level appears at the end because
    // this record was not made by With.
    EXPECT_EQ(Hex(scalars), "08 01 1a 01 61 31 00 00 00 00 00 00 00 40 48 03 80 01 01");

    // Entries around a removed one, and in the slot it left, which they are written in.
    const Ref<Link> link = With(&Link::value, 5);
    const auto collections = New<Collections>();
    collections->counts = {{1, 1}, {2, 2}, {3, 3}};
    collections->links = {{1, link}, {2, link}, {3, link}};
    collections->counts.Remove(2);
    collections->links.Remove(2);
    EXPECT_EQ(Hex(collections), "22 04 08 01 10 01 22 04 08 03 10 03 2a 06 08 01 12 02 10 05 2a 06 08 03 12 02 10 05");
    // The new entry takes the slot that key 2 left, so the order becomes 1, 4, 3 and not 1, 3, 4.
    collections->counts.Add(4, 4);
    collections->links.Add(4, link);
    EXPECT_EQ(Read<Ref<Collections>>(Hex(collections))->counts.Keys(), (List<int>{1, 4, 3}));
    EXPECT_EQ(Read<Ref<Collections>>(Hex(collections))->links.Keys(), (List<int>{1, 4, 3}));

    // More elements and entries than are composed at a time.
    auto hex = [](std::initializer_list<int> bytes) {
        Bytes raw;
        for (const int byte : bytes)
            raw.push_back(static_cast<uint8_t>(byte));
        return ToHex(raw, " ") + " ";
    };
    std::string numbers;
    std::string counts;
    const auto many = New<Collections>();
    for (int i = 0; i < 600; ++i) {
        many->numbers.Add(i % 100);
        many->counts.Add(i, 1);
        numbers += hex({0x18, i % 100});
        // Key 0 is left out of its entry, keys below 128 take one byte, and larger ones two: 300
        // gives ac and 02, and the entry length grows from 4 to 5.
        counts += i == 0    ? hex({0x22, 2, 0x10, 1})
                  : i < 128 ? hex({0x22, 4, 0x08, i, 0x10, 1})
                            : hex({0x22, 5, 0x08, (i & 0x7F) | 0x80, i >> 7, 0x10, 1});
    }
    // Fields come out by number, so all numbers precede all counts although both were filled in
    // turn.
    EXPECT_EQ(Hex(many) + " ", numbers + counts);

    // Bare elements of a class of numbers alone, more than are composed at a time, with others of a derived class and
    // a null among them.
    std::string shapes = "08 01 ";
    List<Ref<Shape>> list;
    for (int i = 0; i < 150; ++i) {
        // Sizes run from -75 to 74, so that negative, zero and positive elements all occur in one
        // run.
        const int size = i - 75;
        if (i == 70 || i == 140) {
            list.Add(New<Circle>());
            shapes += "12 03 ba 06 00 ";
            continue;
        }
        list.Add(With(&Shape::size, size));
        // For a size from -128 to -1 the low byte already has its top bit set and serves as the
        // first varint byte: -75 gives b5, then eight ff and 01.
        shapes += size == 0  ? "12 00 "
                  : size > 0 ? hex({0x12, 2, 0x08, size})
                             : hex({0x12, 11, 0x08, size & 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1});
    }
    const std::string entries = Hex(Dict<int, List<Ref<Shape>>>{{1, list}}) + " ";
    // Cuts off the header and length of the entry, so that the comparison starts at its key.
    EXPECT_EQ(entries.substr(entries.find(" 08 01 ") + 1), shapes);
    // A bare element has no group that could stay empty, so a null among them must be refused, not
    // dropped.
    list.Insert(100, nullptr);
    EXPECT_EQ(FailureOf([&] { Hex(Dict<int, List<Ref<Shape>>>{{1, list}}); }), RecordFailure::NullReference);
}

TEST_F(Encoding, LengthsTakeTheFewestBytes) {
    // Whatever room the sub-message was opened with.
    for (const int guess : {1, 2, 5})
        for (const auto& [size, start] : {std::pair{0, "0a00"},
                                          {127, "0a7f"},
                                          {128, "0a8001"},
                                          {300, "0aac02"},
                                          {16383, "0aff7f"},
                                          {16384, "0a808001"}}) {
            RecordWriter writer;
            writer.Header(1, WireType::LengthDelimited);
            // The guess is the number of bytes set aside for the length. Close has to move the
            // content when the length needs more or fewer.
            const RecordWriter::Token token = writer.Open(nullptr, guess);
            // In a packed field the headers below write nothing, so each value adds exactly one
            // byte, 11, and size is the length of the content.
            writer.SetPackedField(2);
            for (int i = 0; i < size; ++i) {
                writer.Header(2, WireType::Varint);
                writer.WriteInt32(0x11);
            }
            // Close returns how many bytes the length took: 0aac02 is three bytes, less one for
            // the header.
            EXPECT_EQ(writer.Close(token), static_cast<int>(std::string_view(start).size() / 2 - 1));
            EXPECT_EQ(ToHex(writer.bytes()), start + std::string(2 * size, '1')) << size << " in " << guess;
        }
}

} // namespace
} // namespace game::sample
