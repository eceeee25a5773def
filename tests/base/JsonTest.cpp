/*
 * Reads JSON into typed objects, untyped values, decimals and times, and writes them back, mostly
 * comparing the exact text. Reading is lenient about the form of a value but refuses what does not
 * fit, with a Format error. Server is the sample type: its Describe names the fields to be read
 * and written, and its peers can nest servers, or even the server itself. Relay derives from it to
 * test choosing a class by name.
 */
#include "base/Json.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/GuidText.h"
#include "base/NullableString.h"
#include "tests/support/Expect.h"

namespace game {
namespace {

// Busy is 4 and not 1, so a written 4 shows that the value is used and not the position in the
// list.
GAME_ENUM(eState, Idle, Busy = 4);

struct Server : Object {
    // The order of these calls is the order of the fields in the written text.
    static void Describe(Class<Server>& c) {
        c.Field<&Server::id>();
        c.Field<&Server::name>();
        c.Field<&Server::state>();
        c.Field<&Server::load>();
        c.Field<&Server::peers>();
    }

    int id = -1;
    NullableString name;
    eState state = eState::Idle;
    // Left alone when the text has no load. It is written as 0.1, the short form of the float, and
    // not with the digits of its nearest double.
    float load = 0.1f;
    Dict<int, List<Ref<Server>>> peers;
};

struct Relay : Server {};

TEST(Json, ReadsLenientlyAndWritesPlainly) {
    // The key matches in another case, "7" is read as a number, the state is read by name, and the
    // unknown "extra" is skipped. Name and load are absent and keep their defaults.
    const auto server = FromJson<Ref<Server>>(R"({"ID":"7","state":"busy","extra":[1],"peers":{"2":[null]}})");
    EXPECT_EQ(ToJson(server), R"({"id":7,"name":null,"state":4,"load":0.1,"peers":{"2":[null]}})");

    const std::string untyped = R"({"a":[1,2.5,"x",true,null],"b":{}})";
    EXPECT_EQ(ToJson(FromJson<Value>(untyped)), untyped);
    // This is 2 to the power 63, one more than the largest signed 64-bit integer, so the value
    // falls back to a double.
    EXPECT_EQ(FromJson<Value>("9223372036854775808").Get<double>(), 0x1p63);
    EXPECT_EQ(FromJson<DateTime>(ToJson(DateTime(2024, 2, 29))), DateTime(2024, 2, 29));
    // Text that is no Guid, and null, must come back unchanged as well.
    for (const char* text : {R"("6b29fc40-ca47-1067-b31d-00dd010662d1")", R"("x")", "null"})
        EXPECT_EQ(ToJson(FromJson<GuidText>(text)), text);
}

TEST(Json, WritesWhateverItReadsAndRefusesAValueThatContainsItself) {
    const std::string deepest = std::string(128, '[') + std::string(128, ']');
    EXPECT_EQ(ToJson(FromJson<Value>(deepest)), deepest);
    // One level more than the 128 that are allowed.
    EXPECT_ERROR(FromJson<Value>("[" + deepest + "]"), Format);

    const auto server = New<Server>();
    server->peers.Add(1, {server});
    EXPECT_ERROR(ToJson(server), InvalidOperation);
    // Breaks the circle of references, so that the server can be freed.
    server->peers.Clear();
}

TEST(Json, WritesADecimalAsItsDigitsAndReadsThemBackExactly) {
    // Covers the largest magnitude, 29 digits, and the smallest step, 28 places after the point.
    // "-12.50" must keep its last zero, so the number of places is part of the value.
    for (const char* digits :
         {"1000000000000000", "10000000000000000", "0.00001", "-12.50", "0", "79228162514264337593543950335",
          "-7.9228162514264337593543950335", "0.0000000000000000000000000001"}) {
        const Decimal value = Decimal::Parse(digits);
        const std::string json = ToJson(value);
        EXPECT_EQ(json, digits) << "a number, in plain digits";
        EXPECT_EQ(FromJson<Decimal>(json).ToString(), digits);
    }
    EXPECT_EQ(FromJson<Value>("-7.9228162514264337593543950335").Get<double>(), -7.9228162514264337593543950335)
        << "untyped, a number with a fraction is still a double";
    EXPECT_EQ(ToJson(List<Decimal>{Decimal::Parse("0.1"), Decimal(10)}), R"([0.1,10])");

    // An exponent moves the point: 1.5e3 moves it three places right to 1500, and 2E-5 five places
    // left.
    for (const auto& [json, digits] : {std::pair{"1.5e3", "1500"},
                                       {"2E-5", "0.00002"},
                                       {"-4.25e+1", "-42.5"},
                                       {"\"12.5\"", "12.5"},
                                       {"12", "12"},
                                       {"1e-28", "0.0000000000000000000000000001"}})
        EXPECT_EQ(FromJson<Decimal>(json).ToString(), digits) << json;
    // 1e29 is above the largest decimal, about 7.9e28, and 1e-99 is refused and not rounded to
    // zero. In quotes plain digits are accepted but an exponent is not.
    for (const char* json : {"1e29", "1e-99", "1e99999999999", R"("e5")", R"("-e5")", R"("1.2.3e4")", R"("1e3")"})
        EXPECT_ERROR(FromJson<Decimal>(json), Format) << json;
}

TEST(Json, ReadsTimesWithAnOffset) {
    const auto read = [](const std::string& text) { return FromJson<DateTime>('"' + text + '"'); };
    // All three name the same moment: 04:00 at +08:00 is 20:00 of the day before, which is
    // February 29, and 14:30 at -05:30 is 20:00 too.
    for (const char* text : {"2024-03-01T04:00:00.000000000+08:00", "2024-02-29T14:30:00-0530", "2024-02-29T20:00+00"})
        EXPECT_EQ(read(text).ToUniversalTime(), DateTime(2024, 2, 29, 20, 0, 0)) << text;
    // In universal time this would lie before year 1, yet it must be read without an error and
    // stay in year 1.
    EXPECT_EQ(read("0001-01-01T00:00:00+08:00").year(), 1);
    EXPECT_ERROR(read("2024-02-29T20:00:00+8h"), Format);
}

TEST(Json, RefusesWhatDoesNotFitWithoutQuotingIt) {
    // The number 4294967296 is 2 to the power 32 and too large for an int, and 1e999 is beyond a
    // float. The last text nests 100000 arrays and must end in an error, not in an exhausted
    // stack.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string(R"({"id":"secret"})"), std::string(R"({"id":4294967296})"),
          std::string(R"({"name":"secret)"), std::string(R"({"load":1e999})"),
          std::string(100000, '[') + std::string(100000, ']')}) {
        try {
            FromJson<Ref<Server>>(text);
            ADD_FAILURE() << text.substr(0, 40);
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            // The message may be shown or logged, so it must not repeat the value that was read.
            EXPECT_THAT(error.message(), testing::Not(testing::HasSubstr("secret")));
        }
    }
}

TEST(Json, MakesANamedClassOnlyWhenAskedTo) {
    // Object is registered too, so its refusal below comes from its not being a Server and not
    // from an unknown name.
    RegisterClasses<Relay, Object>();
    // Without a class key "$type" is one more unknown field, and a plain Server is made.
    EXPECT_FALSE(Is<Relay>(FromJson<Ref<Server>>(R"({"$type":"Relay"})")));
    EXPECT_TRUE(Is<Relay>(FromJson<Ref<Server>>(R"({"$type":"Relay"})", {.classKey = "$type"})));
    EXPECT_ERROR(FromJson<Ref<Server>>(R"({"$type":"Object"})", {.classKey = "$type"}), Format);
}

} // namespace
} // namespace game
