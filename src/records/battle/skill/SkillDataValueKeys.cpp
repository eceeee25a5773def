/*
 * Ties fields of a skill's nodes to named wildcards through the texts in proKeys: a key joins a
 * field name and a node GUID, its value a wildcard and the current value, as in m_Time#g1 with
 * atk#50. UpdateSkillModelObj takes new values by wildcard, walks the whole skill and keeps
 * proKeys in step. SkillModelObj takes them by key and leaves proKeys alone. GetReplaceMsg fills a
 * message from the same entries.
 */
#include "records/battle/skill/SkillData.h"

#include "base/ClassInfo.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Set.h"
#include "base/Text.h"
#include "framework/text/StringExt.h"
#include "records/battle/skill/SkillNodes.h"

#include <vector>

namespace game::battle {
namespace {

constexpr char Separator = '#';

using FieldVisitor = std::function<void(const std::string& key, const TypeInfo& type, void* value)>;

// Goes on below a node without a GUID, skipping just that node's own fields, whereas WriteByNode
// stops there.
void ForEachField(SkillData& skill, const FieldVisitor& visit) {
    ForEachNode(skill, [&](Object& node) {
        if (const NullableString* id = NodeId(node))
            for (const FieldInfo* field : node.GetClass()->allFields)
                visit(field->name + Separator + id->str(), *field->type, field->Address(field->owner->Instance(node)));
    });
}

/// Only numbers and texts are written.
void WriteField(const TypeInfo& type, void* value, const std::string& text) {
    if (type.kind == TypeKind::Int32)
        *static_cast<int*>(value) = ParseIntOr(text, 0);
    else if (type.kind == TypeKind::Float)
        *static_cast<float*>(value) = ParseFloatOr(text, 0);
    else if (type.kind == TypeKind::NullableString)
        *static_cast<NullableString*>(value) = text;
}

/// A value to write, by the GUID of its node and the name of its field.
struct KeyedValue {
    // The views and the pointer reach into the map given to SkillModelObj, so a value must not
    // outlive that map.
    std::string_view node;
    std::string_view field;
    const std::string* text;
};
using KeyedValues = std::vector<KeyedValue>;

// An enum takes a number only if it defines it: 3 is written to a TargetPointWay, while 9 leaves
// the field as it was.
void WriteValue(const TypeInfo& type, void* value, const std::string& text) {
    if (type.kind != TypeKind::Enum)
        WriteField(type, value, text);
    else if (const int number = ParseIntOr(text, 0); type.enumInfo().IsDefined(number))
        type.WriteInteger(value, number);
}

/// The fields of the nodes that the values name; a node without a GUID ends the way down.
void WriteByNode(SkillData& skill, const KeyedValues& values) {
    ForEachNodeWhile(skill, [&](Object& node) {
        const NullableString* id = NodeId(node);
        if (!id)
            return false;
        for (const KeyedValue& value : values)
            if (value.node == id->str())
                for (const FieldInfo* field : node.GetClass()->allFields)
                    if (field->name == value.field)
                        WriteValue(*field->type, field->Address(field->owner->Instance(node)), *value.text);
        return true;
    });
}

// Seven significant digits hide the rounding of float sums, so 0.1 + 0.2 shows as 0.3.
std::string ShownNumber(float value) {
    return ToString(value, "G7");
}

} // namespace

// Compares just the part before the separator, so an entry that has no value yet is found too;
// FindProValue passes over it.
std::string SkillData::FindProKey(std::string_view wildcard) const {
    for (const auto& [key, value] : proKeys)
        if (Split(value, Separator).First() == wildcard)
            return key;
    return {};
}

std::string SkillData::FindProValue(std::string_view wildcard) const {
    for (const auto& [key, value] : proKeys)
        if (const auto parts = Split(value, Separator); parts.Count() >= 2 && parts[0] == wildcard)
            return parts[1];
    return {};
}

void SkillData::AddProKeys(const Texts& p) {
    for (const auto& [key, value] : p) {
        const auto parts = Split(value, Separator);
        // A wildcard that already has an entry keeps that entry's key: with m_Time#g1 holding
        // atk#50, an incoming m_Speed#g2 with atk#60 sets m_Time#g1 to atk#60 and adds no key.
        const std::string ownKey = parts.Count() == 2 ? FindProKey(parts[0]) : std::string();
        proKeys.Set(ownKey.empty() ? key : ownKey, value);
    }
}

void SkillData::CheckProKey() {
    // The GUIDs of the whole skill are gathered before any key is judged. A key without a
    // separator names no node and stays.
    Set<std::string> ids;
    ForEachNode(*this, [&](Object& node) {
        if (const NullableString* id = NodeId(node))
            ids.Add(*id);
    });
    for (const std::string& key : proKeys.Keys())
        if (const auto parts = Split(key, Separator); parts.Count() >= 2 && !ids.Contains(parts[1]))
            proKeys.Remove(key);
}

void SkillData::SkillModelObj(const Texts& byKey) {
    // A key is the name of a field, which holds no separator, and the GUID of its node. Only the fields that a key
    // names are looked at, in the nodes of its GUID.
    KeyedValues values;
    for (const auto& [key, text] : byKey)
        if (const size_t at = key.find(Separator); at != std::string::npos)
            values.push_back({std::string_view(key).substr(at + 1), std::string_view(key).substr(0, at), &text});
    if (!values.empty())
        WriteByNode(*this, values);
}

void SkillData::UpdateSkillModelObj(const Texts& byWildcard) {
    ForEachField(*this, [&](const std::string& key, const TypeInfo& type, void* value) {
        if (const std::string text = SetProKeyValue(key, byWildcard); !text.empty())
            WriteField(type, value, text);
    });
}

// Returns the text to write into the field, or an empty one to leave the field alone. With atk#50
// stored, a given 60 stores atk#60 and returns 60, while a given 50 changes nothing.
std::string SkillData::SetProKeyValue(const std::string& key, const Texts& byWildcard) {
    const auto parts = Split(proKeys.Get(key), Separator);
    const std::string& wildcard = parts.First();
    if (wildcard.empty()) {
        proKeys.Remove(key);
        return {};
    }
    const std::string* text = byWildcard.Find(wildcard);
    if (!text || *text == (parts.Count() == 2 ? parts[1] : std::string()))
        return {};
    proKeys.Set(key, wildcard + Separator + *text);
    return *text;
}

std::string SkillData::GetReplaceMsg(std::string_view v, const Texts& newwks) const {
    std::string message = CommonUtils::GetStringAreaValue(v, "{", "}", [&](const std::string& wildcards) {
        // Each wildcard between the braces adds its stored value, or 0 if it has none: with atk#50
        // and def#20, atk+def gives 70.
        float sum = 0;
        for (const std::string& wildcard : Split(wildcards, '+'))
            sum += ParseFloatOr(FindProValue(wildcard), 0);
        return ShownNumber(sum);
    });
    for (const auto& [key, value] : proKeys) {
        const auto parts = Split(value, Separator);
        if (parts.Count() < 2)
            continue;
        const std::string given = newwks.Get(parts[0]);
        const std::string& text = given.empty() ? parts[1] : given;
        const float number = ParseFloatOr(text, 0);
        // The sign of a negative number is dropped, so -20 reads as 20; other text goes in
        // unchanged.
        message = Replace(message, Separator + parts[0] + Separator, number < 0 ? ShownNumber(-number) : text);
    }
    return message;
}

} // namespace game::battle
