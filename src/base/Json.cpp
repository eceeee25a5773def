/*
 * Turns JSON text into values described by a TypeInfo and back, with a nlohmann document as the
 * middle step. For reading, Parse checks the nesting, builds the document, and a Reader walks it
 * alongside the type, filling the caller's value in place. For writing, a Writer builds a document
 * from the value, which is then printed by the library or, when it holds Decimals, by Emit.
 * Numbers that must keep their digits travel through the document as binary nodes, so code that
 * meets a binary node here takes it for a number's text.
 */
#include "base/Json.h"

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/GuidText.h"
#include "base/NullableString.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "base/TimeSpan.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using detail::At;
using Json = nlohmann::ordered_json;

// Shared by DepthCheck for reading and Writer::Level for writing: 128 nested objects or arrays
// pass, the 129th throws.
constexpr int DeepestNesting = 128;

/// A time with an offset ("+08:00", "+0800" or "+08") becomes the same moment in the device's time zone.
DateTime ParseIsoTime(std::string_view text) {
    // The search starts at the 'T' so that the dashes of the date are not taken for an offset.
    // Without a 'T' it starts at npos and finds nothing, and the text is parsed as it stands.
    const size_t sign = text.find_first_of("+-", text.find('T'));
    if (sign == std::string_view::npos)
        return DateTime::Parse(text);
    const std::string digits = Replace(text.substr(sign + 1), ":", "");
    const int64_t offset = DateTime::ParseExact(digits, digits.size() == 2 ? "HH" : "HHmm").ticks();
    // Local time minus offset is UTC: 10:00 at "+08:00" becomes 02:00, and 10:00 at "-05:00"
    // becomes 15:00.
    const int64_t utc = DateTime::Parse(text.substr(0, sign)).ticks() + (text[sign] == '+' ? -offset : offset);
    // A service east of Greenwich writes "never" as a moment before the first.
    return DateTime(std::clamp<int64_t>(utc, 0, DateTime::MaxTicks), DateTimeKind::Utc).ToLocalTime();
}

/// A number written or read as its digits: the document holds it as a binary node, which JSON text never gives, so
/// that a Decimal keeps every digit both ways (a double holds 17 at most).
Json Number(std::string_view digits) {
    return Json::binary(Json::binary_t::container_type(digits.begin(), digits.end()));
}

// The node must be binary, or get_binary throws; the callers check this first.
std::string NumberText(const Json& json) {
    const Json::binary_t& digits = json.get_binary();
    return std::string(digits.begin(), digits.end());
}

/// A scalar as the text that its type parses: a string as it is, a number as it was written.
std::string ScalarText(const Json& json) {
    if (json.is_string())
        return json.get<std::string>();
    // What is left for dump are whole numbers and booleans, which come out as plain text such as
    // 42 or true.
    return json.is_binary() ? NumberText(json) : json.dump();
}

/// A number with an exponent ("1.5e3", "2E-5") in plain digits, exactly. An exponent beyond what a Decimal can hold
/// is left as it is, for the parse to refuse.
std::string WithoutExponent(std::string_view text) {
    // The limit also bounds how many zeros are added below, so that a few characters of input
    // cannot ask for a huge string.
    constexpr int Furthest = 29 + Decimal::MaxScale;
    const size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos)
        return std::string(text);
    int exponent = 0;
    if (!TryParseInt(std::string(text.substr(e + 1)), exponent) || std::abs(exponent) > Furthest)
        return std::string(text);
    std::string mantissa(text.substr(0, e));
    // True for a leading plus as well: either sign is cut off the mantissa, but just the minus is
    // put back in front of the result.
    const bool negative = !mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+');
    const std::string sign = negative && mantissa[0] == '-' ? "-" : "";
    if (negative)
        mantissa.erase(0, 1);
    const size_t point = mantissa.find('.');
    std::string digits = Replace(mantissa, ".", "");
    // How many digits stand before the point once the exponent has moved it. "1.5e3" has the
    // digits "15" and whole = 1 + 3 = 4, so zeros are appended to give "1500".
    int whole = static_cast<int>(point == std::string::npos ? mantissa.size() : point) + exponent;
    if (whole <= 0) {
        // For "2E-5" whole is 1 - 5 = -4, so five zeros go in front: "000002", cut after the first
        // digit, gives "0.00002".
        digits.insert(0, static_cast<size_t>(1 - whole), '0');
        whole = 1;
    }
    if (whole > static_cast<int>(digits.size()))
        digits.append(static_cast<size_t>(whole) - digits.size(), '0');
    return sign + digits.substr(0, whole) + (whole < static_cast<int>(digits.size()) ? "." + digits.substr(whole) : "");
}

// Reads one document into a value that already exists, and keeps what the JSON does not mention.
// It holds a reference to the options, which must outlive it.
class Reader {
public:
    explicit Reader(const JsonOptions& options) : options(options) {}

    void Read(const Json& json, const TypeInfo& type, void* value) {
        // Null is dealt with before the kinds are told apart, so it resets a value of whichever
        // kind, whereas an absent member leaves it alone. Untyped therefore never meets a null.
        if (json.is_null())
            return type.Reset(value);
        switch (type.kind) {
        case TypeKind::Value:
            At<Value>(value) = Untyped(json);
            return;
        case TypeKind::Ref:
            return ReadReference(json, type, value);
        case TypeKind::Struct:
            return ReadMembers(json, type.classInfo(), value);
        case TypeKind::Optional:
            // The optional first gets an element to hold, and the same JSON is then read into that
            // element.
            return Read(json, *type.element, type.optional->ensure(value));
        case TypeKind::List:
        case TypeKind::Set:
            return ReadElements(json, type, value);
        case TypeKind::Dict:
            return ReadEntries(json, type, value);
        default:
            // Binary nodes count as primitive for the library, so numbers kept as digits pass
            // here, while objects and arrays are refused.
            Expect(json.is_primitive(), type.name());
            ReadScalar(ScalarText(json), type, value, json.is_binary());
        }
    }

private:
    void Expect(bool holds, std::string_view wanted) const {
        if (!holds)
            Throw(ErrorKind::Format, Format("JSON member '{0}' is no {1}", member, wanted));
    }

    /// `isNumber`: the text is a JSON number's, as the parser took it, which may carry an exponent.
    void ReadScalar(const std::string& text, const TypeInfo& type, void* value, bool isNumber = false) const {
        // Whatever Error the parse throws, overflow included, is replaced by one format Error that
        // names the member and the type wanted.
        bool fits = true;
        try {
            ParseScalar(text, type, value, isNumber);
        } catch (const Error&) {
            fits = false;
        }
        Expect(fits, type.name());
    }

    static void ParseScalar(const std::string& text, const TypeInfo& type, void* value, bool isNumber) {
        // The type of the parsed result decides how the memory at `value` is accessed, so each
        // case must pass exactly the type that its kind stands for.
        const auto store = [value]<class T>(T parsed) { At<T>(value) = std::move(parsed); };
        switch (type.kind) {
        case TypeKind::Bool:
            // A leading digit means a number: 0 is false and others are true. For an empty text,
            // text[0] is the terminating null, which is no digit, so ParseBool decides.
            return store(IsDigit(text[0]) ? ParseLong(text) != 0 : ParseBool(text));
        case TypeKind::UInt64:
            // Apart from the other integers because values above INT64_MAX do not fit ParseLong.
            // The bits pass through int64_t unchanged, and the writer casts them back.
            return type.WriteInteger(value, static_cast<int64_t>(ParseULong(text)));
        case TypeKind::Float:
            return store(ParseFloat(text));
        case TypeKind::Double:
            return store(ParseDouble(text));
        case TypeKind::String:
            return store(text);
        case TypeKind::NullableString:
            return store(NullableString(text));
        case TypeKind::GuidText:
            return store(GuidText(text));
        case TypeKind::Bytes:
            return store(FromBase64(text));
        case TypeKind::Guid:
            return store(Guid::Parse(text));
        case TypeKind::DateTime:
            return store(ParseIsoTime(text));
        case TypeKind::TimeSpan:
            return store(TimeSpan::Parse(text));
        case TypeKind::Decimal:
            // Only a number's exponent is undone: a text is a Decimal's own, and "e5" or "1.2.3e4" in it is no number.
            return store(Decimal::Parse(isNumber ? WithoutExponent(text) : text));
        default:
            const int64_t number = type.enumInfo ? type.enumInfo().Parse(text, true) : ParseLong(text);
            type.WriteInteger(value, number);
            // Reading the number back shows whether the member was wide enough: 300 stored in
            // eight unsigned bits would come back as 44. ReadScalar turns this Error into a format
            // one.
            if (type.ReadInteger(value) != number)
                Throw(ErrorKind::Overflow, type.name());
        }
    }

    void ReadReference(const Json& json, const TypeInfo& type, void* value) {
        // An object that is already there is filled in place, so its members that the JSON leaves
        // out keep their values.
        Ref<Object> object = type.reference->get(value);
        const ClassInfo* info = &type.classInfo();
        // The library's contains is false for anything but an object, so other JSON falls through
        // to ReadMembers, which refuses it.
        if (!options.classKey.empty() && json.contains(options.classKey)) {
            const Json& name = json[options.classKey];
            const ClassInfo* named = name.is_string() ? FindClass(name.get<std::string>()) : nullptr;
            // Checked before the class is used: an unknown name, a name that is no string, or a
            // class not derived from the declared one ends the read.
            Expect(named && named->IsA(*info), "kind of " + info->name);
            info = named;
            // The present object may be of another class than the one named, so a new one is made
            // below.
            object = nullptr;
        }
        if (object.IsNull())
            object = info->Create();
        ReadMembers(json, *info, info->Instance(*object));
        // Set last, so that when a member of a newly made object fails to read, the value still
        // has its former reference.
        type.reference->set(value, object.get());
    }

    void ReadMembers(const Json& json, const ClassInfo& info, void* instance) {
        Expect(json.is_object(), "object");
        for (const auto& [name, memberJson] : json.items()) {
            const FieldInfo* field = FindField(info, name);
            if (!field) {
                // The member that names the class is no field, and must not fail a strict read.
                if (options.strict && name != options.classKey)
                    Throw(ErrorKind::Format, Format("{0} has no member '{1}'", info.name, name));
                continue;
            }
            member = field->name;
            // The field may belong to a base class, whose part can lie at another address than the
            // instance itself.
            void* part = info.Upcast(instance, *field->owner);
            if (field->IsProperty()) {
                // A property is read into a box and then written as a whole. The box starts from
                // the type's default, so an object behind a property is not filled in place as one
                // in a plain field is.
                const Value box = Value::Default(*field->type);
                Read(memberJson, *field->type, box.data());
                field->Write(part, box.data());
            } else {
                Read(memberJson, *field->type, field->Address(part));
            }
        }
    }

    static const FieldInfo* FindField(const ClassInfo& info, std::string_view name) {
        // An exact match goes first, so that of two fields whose names differ just in case the
        // right one is found. Otherwise the first match in the order of the table wins.
        if (const FieldInfo* exact = info.FindField(name))
            return exact;
        for (const FieldInfo* field : info.allFields)
            if (EqualsIgnoreCase(field->name, name))
                return field;
        return nullptr;
    }

    void ReadElements(const Json& json, const TypeInfo& type, void* value) {
        Expect(json.is_array(), "array");
        // The elements read replace the former ones; ReadEntries has no such reset, so it adds to
        // the entries already there.
        type.Reset(value);
        for (const Json& element : json) {
            if (type.list) {
                Read(element, *type.element, type.list->append(value));
            } else {
                // A set is given its element finished, since it has to compare it with the others,
                // whereas a list's element is appended first and read in its place.
                const Value box = Value::Default(*type.element);
                Read(element, *type.element, box.data());
                type.set->add(value, box.data());
            }
        }
    }

    void ReadEntries(const Json& json, const TypeInfo& type, void* value) {
        Expect(json.is_object(), "object");
        for (const auto& [name, entry] : json.items()) {
            const Value key = Value::Default(*type.key);
            const Value element = Value::Default(*type.element);
            // The member's name is parsed as the key's type, so "7" can be an integer key. It
            // counts as text, not as a number, so an exponent in it is not undone.
            ReadScalar(name, *type.key, key.data());
            Read(entry, *type.element, element.data());
            type.dict->set(value, key.data(), element.data());
        }
    }

    // Reads a container whose elements are Values themselves, so Read and Untyped call each other
    // down to the scalars.
    template <class T>
    Value Boxed(const Json& json) {
        T value{};
        Read(json, TypeOf<T>(), &value);
        return value;
    }

    Value Untyped(const Json& json) {
        if (json.is_object())
            return Boxed<JsonObject>(json);
        if (json.is_array())
            return Boxed<JsonArray>(json);
        if (json.is_string())
            return json.get<std::string>();
        if (json.is_boolean())
            return json.get<bool>();
        // A Value has no exact decimal, so here the digits are rounded to a double.
        if (json.is_binary())
            return ParseDouble(ScalarText(json));
        // 9223372036854775807 stays an int64_t; one more no longer fits and becomes a double.
        const bool tooLarge = json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX;
        return json.is_number_integer() && !tooLarge ? Value(json.get<int64_t>()) : Value(json.get<double>());
    }

    const JsonOptions& options;
    // The described field entered last, for the messages of Expect. List elements and dictionary
    // keys do not change it, so a bad one is reported under a field's name.
    std::string_view member = "(root)";
};

// Serves one document: the depth and wroteDigits carry over from call to call.
class Writer {
public:
    Json Write(const TypeInfo& type, const void* value) { return Convert(type, value); }

    /// The document holds a number as its digits, which only our own printing writes.
    bool wroteDigits = false;

private:
    /// An object or an array: a level of the document, counted as the reader counts them, so that whatever was read
    /// can be written. A value that contains itself has no last level.
    class Level {
    public:
        explicit Level(int& depth) : depth(depth) {
            if (++depth > DeepestNesting)
                Throw(ErrorKind::InvalidOperation, "the value contains itself");
        }
        ~Level() { --depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        int& depth;
    };

    Json Convert(const TypeInfo& type, const void* value) {
        switch (type.kind) {
        case TypeKind::Bool:
            return At<bool>(value);
        case TypeKind::UInt64:
            return static_cast<uint64_t>(type.ReadInteger(value));
        case TypeKind::Float: // by way of its text, so that 0.1f stays 0.1
            return ParseDouble(type.ToString(value));
        case TypeKind::Decimal:
            // Must be set wherever Number is used: otherwise WriteJson leaves the printing to the
            // library, which would write the node as an object listing its bytes.
            wroteDigits = true;
            return Number(At<Decimal>(value).ToString());
        case TypeKind::Double:
            return At<double>(value);
        case TypeKind::NullableString:
            // A null string becomes JSON null and an empty one "", so the two stay apart when read
            // again.
            return At<NullableString>(value).IsNull() ? Json() : Json(At<NullableString>(value).str());
        case TypeKind::GuidText:
            return At<GuidText>(value).IsNull() ? Json() : Json(At<GuidText>(value).str());
        case TypeKind::Bytes:
            return ToBase64(At<Bytes>(value));
        case TypeKind::DateTime:
            // Seven decimals hold a fraction down to 100 nanoseconds. No offset is written, so
            // ParseIsoTime hands such a text to DateTime::Parse whole.
            return At<DateTime>(value).ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff");
        case TypeKind::Value:
            return Untyped(At<Value>(value));
        case TypeKind::Ref:
            return Reference(type.reference->get(value), &type.classInfo());
        case TypeKind::Struct:
            return Members(type.classInfo(), value);
        case TypeKind::Optional:
            return type.optional->get(value) ? Write(*type.element, type.optional->get(value)) : Json();
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Dict:
            return Collection(type, value);
        default:
            return type.IsInteger() ? Json(type.ReadInteger(value)) : Json(type.ToString(value));
        }
    }

    Json Untyped(const Value& value) {
        // A Value without a type holds an object or nothing, and Reference writes nothing as null.
        return value.type() ? Write(*value.type(), value.data()) : Reference(value.object(), nullptr);
    }

    Json Reference(const Object* object, const ClassInfo* declared) {
        // Empty braces make a null here, not an empty array or object.
        if (!object)
            return {};
        // The object's own class goes before the declared one, so that the fields of a derived
        // class are written too.
        const ClassInfo* info = object->GetClass() ? object->GetClass() : declared;
        if (!info)
            Throw(ErrorKind::NotSupported, object->ClassName() + " has no class table");
        return Members(*info, info->Instance(*object));
    }

    Json Members(const ClassInfo& info, const void* instance) {
        const Level level(depth);
        Json json = Json::object();
        for (const FieldInfo* field : info.allFields) {
            const Value box = Value::Default(*field->type);
            field->Read(info.Upcast(instance, *field->owner), box.data());
            json[field->name] = Write(*field->type, box.data());
        }
        return json;
    }

    Json Collection(const TypeInfo& type, const void* value) {
        const Level level(depth);
        // forEach takes a plain function and a context pointer, so the callbacks can capture
        // nothing and find their state in this struct.
        struct Walk {
            Writer& writer;
            const TypeInfo& type;
            Json json;
        } walk{*this, type, type.dict ? Json::object() : Json::array()};
        const auto append = [](void* context, const void* element) {
            auto& [writer, type, json] = At<Walk>(context);
            json.push_back(writer.Write(*type.element, element));
        };

        if (type.dict)
            type.dict->forEach(value, &walk, [](void* context, const void* key, void* element) {
                auto& [writer, type, json] = At<Walk>(context);
                // JSON member names are text, so the key is written as its text and ReadEntries
                // parses it back. Keys with the same text would share one member, the last one
                // staying.
                json[type.key->ToString(key)] = writer.Write(*type.element, element);
            });
        else if (type.set)
            type.set->forEach(value, &walk, append);
        else
            for (int i = 0; i < type.list->count(value); ++i)
                append(&walk, type.ElementAt(value, i));
        // A member of a local struct is not moved out by a plain return, which would copy the
        // whole document.
        return std::move(walk.json);
    }

    int depth = 0;
};

/// Copying, reading and printing a document all recurse, so its depth is checked before it is built. This is a pass of
/// its own because a parser with a callback takes quadratic time over an array of objects.
class DepthCheck : public nlohmann::detail::json_sax_acceptor<Json> {
public:
    // These hide the handlers of the base, which accept everything and build nothing; the parser
    // finds them at compile time through the type it is given.
    bool start_object(size_t) { return Enter(); }
    bool start_array(size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }

private:
    bool Enter() {
        if (++depth > DeepestNesting)
            Throw(ErrorKind::Format, "JSON is nested too deeply");
        return true;
    }
    bool Leave() {
        --depth;
        return true;
    }

    int depth = 0;
};

/// Builds the document as the library does, but keeps each number with a fraction or exponent as its digits.
class ExactNumbers : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // The library also comes here for whole numbers too large for 64 bits, so they keep their
    // digits as well.
    bool number_float(double value, const std::string& digits) {
        if (!std::isfinite(value))
            Throw(ErrorKind::Format, "a JSON number is out of range");
        Json::binary_t number(Json::binary_t::container_type(digits.begin(), digits.end()));
        return binary(number);
    }
};

enum class Numbers { AsTheLibraryHasThem, Exact };

Json Parse(std::string_view text, Numbers numbers) {
    constexpr bool IgnoreComments = true;
    try {
        DepthCheck check;
        // The result is ignored on purpose: on malformed text this pass just stops, and the parse
        // below goes over the same text and throws with the position.
        Json::sax_parse(text, &check, Json::input_format_t::json, true, IgnoreComments);
        if (numbers == Numbers::AsTheLibraryHasThem)
            return Json::parse(text, nullptr, true, IgnoreComments);
        Json document;
        ExactNumbers builder(document);
        Json::sax_parse(text, &builder, Json::input_format_t::json, true, IgnoreComments);
        return document;
    } catch (const Json::parse_error& error) {
        // parse_error derives from Json::exception, so it has to be caught first. The message
        // gives the position and none of the text.
        Throw(ErrorKind::Format, Format("malformed JSON at byte {0}", error.byte));
    } catch (const Json::exception&) {
        Throw(ErrorKind::Format, "a JSON number is out of range");
    }
}

std::string Compact(const Json& json) {
    // No line breaks, no escaping of characters beyond ASCII, and bytes that are not valid UTF-8
    // become the replacement character where dump would otherwise throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Compact text, with the numbers that the document holds as digits written as those digits.
void Emit(const Json& json, std::string& out) {
    // Byte arrays are written as Base64 strings, so a binary node in a Writer's document is a
    // Decimal's digits.
    if (json.is_binary()) {
        out += NumberText(json);
    } else if (json.is_object()) {
        out += '{';
        for (auto member = json.begin(); member != json.end(); ++member) {
            out += member == json.begin() ? "" : ",";
            // Wrapped as a JSON string so that the library quotes and escapes the name.
            out += Compact(Json(member.key()));
            out += ':';
            Emit(member.value(), out);
        }
        out += '}';
    } else if (json.is_array()) {
        out += '[';
        for (size_t i = 0; i < json.size(); ++i) {
            out += i == 0 ? "" : ",";
            Emit(json[i], out);
        }
        out += ']';
    } else {
        out += Compact(json);
    }
}

} // namespace

void ReadJson(std::string_view text, const TypeInfo& type, void* value, const JsonOptions& options) {
    // The text is parsed in full before the value is touched, so malformed JSON leaves it as it
    // was. An error found later, while reading, leaves the members read before it changed.
    Reader(options).Read(Parse(text, Numbers::Exact), type, value);
}

std::string WriteJson(const TypeInfo& type, const void* value) {
    Writer writer;
    const Json document = writer.Write(type, value);
    // The flag is known only after the whole value has been converted.
    if (!writer.wroteDigits)
        return Compact(document);
    std::string text;
    Emit(document, text);
    return text;
}

std::string IndentJson(std::string_view text) {
    // The library's dump cannot print digits kept as binary nodes, so numbers are plain doubles
    // here, and a fraction with more digits than a double holds comes out rounded. Comments in the
    // text are dropped.
    return Parse(text, Numbers::AsTheLibraryHasThem).dump(2);
}

} // namespace game
