/*
 * Turns the text of an attribute into a value of a type known only at run time, written through an
 * untyped pointer. ParseValue for a field handles three fields of a node that have forms of their
 * own and passes the rest to ParseValue for a type. That one sends integers, booleans and
 * enumerations to ParseInteger and tries the other types one after another by the address of their
 * TypeInfo. Most of the parsers for several numbers rest on ParseNumbers, which splits the text
 * and checks the count.
 */
#include "engine/templates/ValueText.h"

#include "base/Format.h"
#include "base/NullableString.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

/// A number, "all", "none" or the names of layers.
LayerMask ParseMask(std::string_view text) {
    LayerMask mask = 0;
    if (TryParseUInt(text, mask) || text == "none")
        return mask;
    for (const std::string& word : SplitWords(text)) {
        // Words apply from left to right: "all -X" is every layer but X, while "-X all" is every
        // layer. The flag doubles as the number of characters to skip.
        const bool without = word.starts_with('-');
        const std::optional<int64_t> layer = EnumOf<Layer>().Find(word.substr(without));
        // A word that names no layer but passes this test is "all", with or without the hyphen,
        // and stands for AllLayers below.
        if (!layer && word != "all")
            Throw(ErrorKind::Format, Format("\"{0}\" is neither a number nor a layer", word));
        const LayerMask bits = layer ? MaskOf(static_cast<Layer>(*layer)) : AllLayers;
        mask = without ? mask & ~bits : mask | bits;
    }
    return mask;
}

/// Names match in any case, and hyphens do not count: "top-left" is TopLeft.
int64_t ParseConstant(const EnumInfo& info, std::string_view text) {
    // Tried before the names, so a minus sign is still there for a number. The number is not
    // checked against the constants.
    if (int64_t number; TryParseLong(text, number))
        return number;
    if (const std::optional<int64_t> value = info.Find(Replace(text, "-", ""), true))
        return *value;
    List<std::string> names;
    for (const EnumInfo::Constant& constant : info.constants)
        names.Add(std::string(constant.name));
    Throw(ErrorKind::Format, Format("\"{0}\" is not one of {1}", text, Join(", ", names)));
}

void ParseInteger(const TypeInfo& type, std::string_view text, void* value) {
    // The order matters: a UInt32 is read as a mask before its enumInfo is looked at, so any field
    // of that kind takes layer names.
    const int64_t number = type.kind == TypeKind::Bool     ? ParseBool(text)
                           : type.kind == TypeKind::UInt32 ? ParseMask(text)
                           : type.enumInfo                 ? ParseConstant(type.enumInfo(), text)
                                                           : ParseLong(text);
    // Reading the value back shows whether the field could hold it: in an unsigned byte 300 would
    // come back as 44. The field has already been overwritten when this throws.
    type.WriteInteger(value, number);
    if (type.ReadInteger(value) != number)
        Throw(ErrorKind::Format, Format("{0} is out of range", text));
}

Color ParseColor(std::string_view text) {
    if (const std::optional<Color> color = Color::Parse(text))
        return *color;
    // With three words or more the text is taken for numbers, and ParseNumbers reports what is
    // wrong with them.
    if (SplitWords(text).Count() < 3)
        Throw(ErrorKind::Format, Format("\"{0}\" is not a colour", text));
    const List<float> n = ParseNumbers(text, {3, 4});
    return {n[0], n[1], n[2], n.Count() > 3 ? n[3] : 1};
}

/// Keys of "time value" or "time value inSlope outSlope", between semicolons. Those without slopes join in straight
/// lines.
Curve ParseCurve(std::string_view text) {
    Curve curve;
    bool lastHadSlopes = true;
    for (const std::string& part : Split(Trim(text), ';', SplitOptions::RemoveEmpty)) {
        const List<float> n = ParseNumbers(part, {2, 4});
        const bool hasSlopes = n.Count() == 4;
        // Slopes that are not given start as 0 and are filled in from the neighbours. For "0 0; 1
        // 2; 3 2" the first key leaves with slope 2, the second arrives with 2 and leaves with 0,
        // and the third arrives with 0. The outer sides of the first and last key stay 0.
        Curve::Key key{n[0], n[1], hasSlopes ? n[2] : 0, hasSlopes ? n[3] : 0};
        if (!curve.keys.IsEmpty()) {
            Curve::Key& last = curve.keys.Last();
            // Equal times are refused too, which keeps the division below from dividing by zero.
            if (key.time <= last.time)
                Throw(ErrorKind::Format, "the times of a curve must rise");
            const float slope = (key.value - last.value) / (key.time - last.time);
            // Each side of a segment is decided by its own key: in "0 0; 1 2 5 5" the first key
            // leaves with slope 2, but the second keeps its written 5.
            if (!lastHadSlopes)
                last.outSlope = slope;
            if (!hasSlopes)
                key.inSlope = slope;
        }
        curve.keys.Add(key);
        lastHadSlopes = hasSlopes;
    }
    return curve;
}

Vector2 ParseVector2(std::string_view text) {
    const List<float> n = ParseNumbers(text, {1, 2});
    // For a single number First and Last are the same element, so "3" gives (3, 3).
    return {n.First(), n.Last()};
}

Vector3 ParseVector3(std::string_view text, float missingZ = 0) {
    const List<float> n = ParseNumbers(text, {1, 2, 3});
    // One number fills z as well; missingZ counts only when two are given. "2" is (2, 2, 2), and
    // "2 3" is (2, 3, missingZ).
    return n.Count() == 1 ? Vector3::One * n[0] : Vector3(n[0], n[1], n.Count() > 2 ? n[2] : missingZ);
}

/// Two numbers stand for "x y x y", which suits borders and margins.
Vector4 ParseVector4(std::string_view text) {
    const List<float> n = ParseNumbers(text, {1, 2, 4});
    // The remainder repeats a short list: one number fills all four places, two are read as 0, 1,
    // 0, 1, and four as they stand.
    return {n[0], n[1 % n.Count()], n[2 % n.Count()], n[3 % n.Count()]};
}

Rect ParseRect(std::string_view text) {
    const List<float> n = ParseNumbers(text, {4});
    return {n[0], n[1], n[2], n[3]};
}

/// One number turns about z.
Vector3 ParseAngles(std::string_view text) {
    const List<float> n = ParseNumbers(text, {1, 3});
    return n.Count() == 1 ? Vector3(0, 0, n[0]) : Vector3(n[0], n[1], n[2]);
}

// Types are compared by address, so this relies on TypeOf giving the same object for the same
// type. The parser runs only on a match, and `value` must then point to a T.
template <class T, class Parse>
bool ParseIf(const TypeInfo& type, void* value, Parse parse) {
    if (&type == &TypeOf<T>())
        *static_cast<T*>(value) = parse();
    return &type == &TypeOf<T>();
}

} // namespace

List<std::string> SplitWords(std::string_view text) {
    return SplitAny(text, " ,\t\r\n", SplitOptions::RemoveEmpty);
}

List<float> ParseNumbers(std::string_view text, std::initializer_list<int> counts) {
    List<float> numbers;
    for (const std::string& word : SplitWords(text))
        numbers.Add(ParseFloat(word));
    // The message names only the largest count allowed, so a key of a curve with three numbers is
    // told that it should have 4.
    if (std::ranges::find(counts, numbers.Count()) == counts.end())
        Throw(ErrorKind::Format, Format("\"{0}\" should be {1} numbers", text, std::max(counts)));
    return numbers;
}

void ParseValue(const TypeInfo& type, std::string_view text, void* value) {
    if (type.IsInteger())
        return ParseInteger(type, text, value);
    // The chain stops at the first match, so at most one parser runs and writes.
    const bool parsed = ParseIf<float>(type, value, [&] { return ParseNumbers(text, {1})[0]; }) ||
                        ParseIf<double>(type, value, [&] { return ParseDouble(text); }) ||
                        ParseIf<std::string>(type, value, [&] { return std::string(text); }) ||
                        ParseIf<NullableString>(type, value, [&] { return std::string(text); }) ||
                        ParseIf<Value>(type, value, [&] { return Value(text); }) ||
                        ParseIf<Vector2>(type, value, [&] { return ParseVector2(text); }) ||
                        ParseIf<Vector3>(type, value, [&] { return ParseVector3(text); }) ||
                        ParseIf<Vector4>(type, value, [&] { return ParseVector4(text); }) ||
                        ParseIf<Quaternion>(type, value, [&] { return Quaternion::FromAngles(ParseAngles(text)); }) ||
                        ParseIf<Color>(type, value, [&] { return ParseColor(text); }) ||
                        ParseIf<Rect>(type, value, [&] { return ParseRect(text); }) ||
                        ParseIf<Curve>(type, value, [&] { return ParseCurve(text); });
    if (!parsed)
        Throw(ErrorKind::Format, Format("a {0} cannot be written as text", type.name()));
}

static Quaternion ParseRotation(std::string_view text) {
    // Only four words make a quaternion. Any other count goes to ParseAngles, which takes one or
    // three and throws for the rest.
    if (SplitWords(text).Count() != 4)
        return Quaternion::FromAngles(ParseAngles(text));
    const List<float> q = ParseNumbers(text, {4});
    // Scaled to unit length: "0 0 0 2" becomes (0, 0, 0, 1).
    const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    // Written as a negation so that a length that is not a number is refused along with one near
    // zero.
    if (!(length > 1e-6f))
        Throw(ErrorKind::Format, Format("\"{0}\" is no rotation", text));
    return {q[0] / length, q[1] / length, q[2] / length, q[3] / length};
}

void ParseValue(const FieldInfo& field, std::string_view text, void* value) {
    // The owner is compared as well as the name, so a component's field called "scale" is read by
    // its type alone. The casts below rely on the types of these three fields in Node.
    const bool ofNode = field.owner == &ClassOf<Node>();
    if (ofNode && field.name == "scale")
        *static_cast<Vector3*>(value) = ParseVector3(text, 1);
    else if (ofNode && field.name == "angles")
        *static_cast<Vector3*>(value) = ParseAngles(text);
    else if (ofNode && field.name == "rotation")
        *static_cast<Quaternion*>(value) = ParseRotation(text);
    else
        ParseValue(*field.type, text, value);
}

} // namespace game
