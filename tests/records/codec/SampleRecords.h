/*
 * Defines the sample records that the codec tests write and read, and the keys under which a
 * serializer knows them. Each record's static Describe ties its members to field numbers, and
 * these numbers fix the bytes that the tests spell out in hex. Register then adds the records,
 * along with lists, dictionaries and pairs built from them, to a serializer under the values of
 * Key. Changing a field number, a starting value or a subtype number here changes the expected
 * bytes in the tests.
 */
#pragma once

// Small records that between them have every kind of member.

#include "base/Class.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/GuidText.h"
#include "base/NullableString.h"
#include "records/codec/PublicSerializer.h"

namespace game::sample {

enum class Colour { None, Red };

struct Scalars : Object {
    int first = 0;
    int second = 0;
    NullableString text;
    bool flag = false;
    float single = 0;
    double wide = 0;
    uint32_t count = 0;
    int64_t big = 0;
    uint8_t small = 0;
    int level = 1;
    int local = 7;

    static void Describe(Class<Scalars>& c) {
        // Described ahead of field 1 although its number is higher: the output still follows the
        // numbers, so first = 1 and second = 6 give 08 01 10 06.
        c.Field<&Scalars::second>(2);
        c.Field<&Scalars::first>(1);
        c.Field<&Scalars::text>(3);
        c.Field<&Scalars::flag>(4);
        c.Field<&Scalars::single>(5);
        c.Field<&Scalars::wide>(6);
        c.Field<&Scalars::count>(7);
        c.Field<&Scalars::big>(8);
        c.Field<&Scalars::small>(9);
        // 16 is the lowest number whose header needs two bytes: 16 * 8 = 128, which is 80 01 as a
        // varint.
        c.Field<&Scalars::level>(16);
        // Without a number the member is described but does not travel, so its 7 does not turn up
        // in the bytes of a new record.
        c.Field<&Scalars::local>();
    }
};

struct Layouts : Object {
    std::optional<Bytes> bytes;
    Guid id;
    GuidText action;
    Decimal price;

    static void Describe(Class<Layouts>& c) {
        c.Field<&Layouts::bytes>(1);
        c.Field<&Layouts::id>(2);
        c.Field<&Layouts::action>(3);
        c.Field<&Layouts::price>(5);
    }
};

struct Stamp : Object {
    DateTime time;

    static void Describe(Class<Stamp>& c) { c.Field<&Stamp::time>(9); }
};

struct Point {
    int x = 0;
    int y = 0;

    static void Describe(Class<Point>& c) {
        c.Field<&Point::x>(1);
        c.Field<&Point::y>(2);
    }
};

struct Link : Object {
    Ref<Link> next;
    int value = 0;
    int other = 0;

    static void Describe(Class<Link>& c) {
        c.Field<&Link::next>(1);
        c.Field<&Link::value>(2);
        c.Field<&Link::other>(3);
    }
};

struct Marker : Object {
    Point point;

    static void Describe(Class<Marker>& c) { c.Field<&Marker::point>(1); }
};

/// Adds up the points of one column, and so shows whether the codec goes through Add.
struct Columns : Object {
    // Keeps one point for each x, in the order in which the x values first came: adding {1, 2} and
    // then {1, 3} leaves the single point {1, 5}.
    void Add(Point point) {
        const int index = points.FindIndex([&](const Point& held) { return held.x == point.x; });
        if (index < 0)
            points.Add(point);
        else
            points[index].y += point.y;
    }
    auto begin() const { return points.begin(); }
    auto end() const { return points.end(); }

    List<Point> points;

    // No fields to describe: Register adds the class with AddSequence, so its content travels as a
    // run of Point elements.
    static void Describe(Class<Columns>&) {}
};

struct Links : Object {
    // Swaps a link whose value is 0 for a new one, which also drops its next and other: {value 0,
    // other 9} is stored with other 0. The link must not be null, since its value is read first.
    void Add(const Ref<Link>& link) { links.Add(link->value == 0 ? New<Link>() : link); }
    auto begin() const { return links.begin(); }
    auto end() const { return links.end(); }

    List<Ref<Link>> links;

    static void Describe(Class<Links>&) {}
};

struct Collections : Object {
    List<bool> flags;
    // Optional, so that points missing from the data can be told from a list with nothing in it.
    std::optional<List<Point>> points;
    List<int> numbers;
    Dict<int, int> counts;
    Dict<int, Ref<Link>> links;
    Dict<Colour, int> byColour;
    Dict<int, List<int>> groups;
    Ref<Columns> columns;
    List<Guid> ids;
    List<NullableString> texts;
    Dict<int, DateTime> times;
    Dict<std::string, NullableString> names;

    static void Describe(Class<Collections>& c) {
        c.Field<&Collections::flags>(1);
        c.Field<&Collections::points>(2);
        c.Field<&Collections::numbers>(3);
        c.Field<&Collections::counts>(4);
        c.Field<&Collections::links>(5);
        c.Field<&Collections::byColour>(6);
        c.Field<&Collections::groups>(7);
        c.Field<&Collections::columns>(8);
        c.Field<&Collections::ids>(9);
        c.Field<&Collections::texts>(10);
        c.Field<&Collections::times>(11);
        // 27 needs a header of two bytes, da 01, since 27 * 8 + 2 = 218 is above 127.
        c.Field<&Collections::names>(27);
    }
};

struct Shape : Object {
    int size = 0;

    static void Describe(Class<Shape>& c) { c.Field<&Shape::size>(1); }
};

struct Box : Shape {
    int width = 0;

    static void Describe(Class<Box>& c) {
        c.Base<Shape>();
        // Base names the C++ parent; Subtype gives the field of the parent's message that holds
        // this part. Such numbers count per parent, which is why Cube can use 100 again inside
        // Box.
        c.Subtype<Shape>(100);
        // Shares the number 1 with Shape::size without a clash, because the Box part is a message
        // of its own inside field 100.
        c.Field<&Box::width>(1);
    }
};

struct Cube : Box {
    int depth = 0;

    static void Describe(Class<Cube>& c) {
        c.Base<Box>();
        c.Subtype<Box>(100);
        c.Field<&Cube::depth>(1);
    }
};

// Has no members of its own, so its part on the wire is the empty field 103: ba 06 00.
struct Circle : Shape {
    static void Describe(Class<Circle>& c) {
        c.Base<Shape>();
        c.Subtype<Shape>(103);
    }
};

/// A subtype whose member starts elsewhere than 0.
struct Ring : Shape {
    int rings = 2;

    static void Describe(Class<Ring>& c) {
        c.Base<Shape>();
        c.Subtype<Shape>(104);
        c.Field<&Ring::rings>(1);
    }
};

/// Makes one of its parts itself and starts its struct elsewhere than 0.
struct Nest : Object {
    Ref<Scalars> made = New<Scalars>();
    Ref<Scalars> found;
    Point spot{3, 4};

    static void Describe(Class<Nest>& c) {
        c.Field<&Nest::made>(1);
        c.Field<&Nest::found>(2);
        c.Field<&Nest::spot>(3);
    }
};

/// Derived from Shape, but no subtype of it on the wire.
struct Blob : Shape {
    int lumps = 0;

    static void Describe(Class<Blob>& c) {
        c.Base<Shape>();
        c.Field<&Blob::lumps>(2);
    }
};

struct Target : Object {
    int id = 0;

    static void Describe(Class<Target>& c) {
        c.Abstract();
        c.Field<&Target::id>(3);
    }
};

// Adds no member to Target. Its part is the empty field 101, aa 06 00, and the id belongs to the
// level of Target.
struct SelfTarget : Target {
    static void Describe(Class<SelfTarget>& c) {
        c.Base<Target>();
        c.Subtype<Target>(101);
    }
};

// The values run from 0 to 31 without a gap, and Register uses each of them once. A new entry
// needs a matching Add there. A key in the middle shifts the values after it, so code must use the
// names and not the numbers.
enum Key {
    BoxKey,
    CubeKey,
    CircleKey,
    SelfTargetKey,
    ScalarsKey,
    LayoutsKey,
    StampKey,
    PointKey,
    LinkKey,
    MarkerKey,
    ColumnsKey,
    LinksKey,
    CollectionsKey,
    ShapeKey,
    BlobKey,
    TargetKey,
    ColourKey,
    LinkListKey,
    BoxListKey,
    IntDictKey,
    TextDictKey,
    ListDictKey,
    DictDictKey,
    LinkListDictKey,
    TextPairKey,
    GuidPairKey,
    BoolDictKey,
    DoubleDictKey,
    BoxListDictKey,
    ShapeListDictKey,
    RingKey,
    NestKey,
};

// Adds subtypes such as Cube and Box before their root Shape, so the order of the calls does not
// follow that of the keys. A subtype keeps its own key for reading and writing by key, while
// GetTypeKey answers with the root's: Cube is added under CubeKey, but its type key is ShapeKey.
inline void Register(PublicSerializer& model) {
    model.Add<Cube>(CubeKey);
    model.Add<Box>(BoxKey);
    model.Add<Circle>(CircleKey);
    model.Add<Ring>(RingKey);
    model.Add<SelfTarget>(SelfTargetKey);
    model.Add<Scalars>(ScalarsKey);
    model.Add<Layouts>(LayoutsKey);
    model.Add<Stamp>(StampKey);
    model.Add<Point>(PointKey);
    model.Add<Link>(LinkKey);
    model.Add<Marker>(MarkerKey);
    model.Add<Collections>(CollectionsKey);
    model.AddSequence<Columns, Point>(ColumnsKey);
    model.AddSequence<Links, Ref<Link>>(LinksKey);
    model.Add<Shape>(ShapeKey);
    model.Add<Blob>(BlobKey);
    model.Add<Target>(TargetKey);
    model.Add<Colour>(ColourKey);
    model.Add<List<Ref<Link>>>(LinkListKey);
    model.Add<List<Ref<Box>>>(BoxListKey);
    model.Add<Dict<int, int>>(IntDictKey);
    model.Add<Dict<std::string, NullableString>>(TextDictKey);
    model.Add<Dict<int, List<int>>>(ListDictKey);
    model.Add<Dict<int, Dict<int, int>>>(DictDictKey);
    model.Add<Dict<int, List<Ref<Link>>>>(LinkListDictKey);
    model.Add<std::pair<NullableString, bool>>(TextPairKey);
    model.Add<std::pair<Guid, bool>>(GuidPairKey);
    model.Add<Dict<int, bool>>(BoolDictKey);
    model.Add<Dict<int64_t, double>>(DoubleDictKey);
    model.Add<Dict<int, List<Ref<Box>>>>(BoxListDictKey);
    model.Add<Dict<int, List<Ref<Shape>>>>(ShapeListDictKey);
    model.Add<Nest>(NestKey);
}

} // namespace game::sample
