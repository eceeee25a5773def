// Holds the whole wire, as the client and the stand-in declare it, against WireCatalogue.txt beside this file: every
// remote interface with its type id, every method's id, parameter types and result, every record's fields with their
// numbers and types (those of the binary table file too), each subtype's parent and tag, and the values of the
// enumerations that travel. Both ends share
// one declaration, so a changed number passes every other test; here it shows as a changed line.
//
// A change to the wire that is meant is written into the file on purpose, and the difference is read and committed:
//
//     WIRE_CATALOGUE_WRITE=1 build/dev/bin/wire_tests
//
// writes the file from the declarations and passes; without it the test compares and names each line that differs.

#include "base/ClassInfo.h"
#include "base/Enum.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "net/registry/RemoteRegistry.h"
#include "records/Records.h"
#include "records/codec/PublicSerializer.h"
#include "records/remote/RemoteCatalog.h"
#include "tables/binary/TableProtoData.h"
#include "tests/paths/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace game {
namespace {

constexpr const char* WriteVariable = "WIRE_CATALOGUE_WRITE";

std::string CataloguePath() {
    return SourceDir() + "/tests/records/wire/WireCatalogue.txt";
}

/// Writes the catalogue, and gathers the classes and enumerations that its types reach on the way.
class Catalogue {
public:
    explicit Catalogue(const PublicSerializer& model) : model(model) {}

    std::string Interfaces(const RemoteCatalog& catalog, const nlohmann::json& typeIds) {
        std::string text;
        for (const auto& [info, methods] : catalog.interfaces()) {
            const int id = info->fixedId ? *info->fixedId : typeIds.at(std::string(info->guid)).at("id").get<int>();
            text += Format("interface {0} {1} type {2}\n", info->fullName, info->guid.empty() ? "-" : info->guid, id);
            std::vector<const RemoteMethodInfo*> byId;
            for (const RemoteMethodInfo& entry : methods)
                byId.push_back(&entry);
            std::ranges::sort(byId, {}, [](const RemoteMethodInfo* entry) { return entry->method->id; });
            for (const RemoteMethodInfo* entry : byId) {
                std::string parameters;
                for (const TypeInfo* parameter : entry->parameters)
                    parameters += (parameters.empty() ? "" : ", ") + Name(*parameter);
                text += Format("  {0} {1}({2})", entry->method->id, entry->method->name, parameters);
                text += entry->result ? " -> " + Name(*entry->result) + "\n" : "\n";
            }
        }
        return text;
    }

    /// Every class that has a key of the model, and every one that a field, parameter or result reaches.
    std::string Records() {
        for (int key = 0; key < model.KeyCount(); ++key)
            if (const TypeInfo* type = model.TypeOfKey(key))
                Name(*type);
        std::string text;
        // A field's type may reach a class that is not yet listed; the map grows while it is walked.
        std::set<std::string> written;
        for (bool more = true; more;) {
            more = false;
            for (const auto& [name, info] : std::map(classes)) {
                if (!written.insert(name).second)
                    continue;
                more = true;
                Describe(*info);
            }
        }
        for (const auto& [name, lines] : records)
            text += lines;
        for (const auto& [name, info] : enums)
            text += EnumLine(name, *info);
        return text;
    }

private:
    void Describe(const ClassInfo& info) {
        std::string text = "record " + info.fullName;
        if (info.wireParent)
            text += Format(" : {0} tag {1}", info.wireParent->fullName, info.wireTag);
        text += "\n";
        for (const FieldInfo& field : info.fields)
            if (field.number != 0)
                text += Format("  {0} {1} {2}\n", field.number, field.name, Name(*field.type));
        records[info.fullName] = text;
    }

    static std::string EnumLine(const std::string& name, const EnumInfo& info) {
        std::string text = "enum " + name + ":";
        for (const EnumInfo::Constant& constant : info.constants)
            text += Format(" {0}={1}", constant.name, constant.value);
        return text + "\n";
    }

    /// The type as the wire sees it, noting the classes and enumerations that it names.
    std::string Name(const TypeInfo& type) {
        switch (type.kind) {
        case TypeKind::Bool:
            return "bool";
        case TypeKind::Int8:
            return "int8";
        case TypeKind::UInt8:
            return "uint8";
        case TypeKind::Int16:
            return "int16";
        case TypeKind::UInt16:
            return "uint16";
        case TypeKind::Int32:
            return "int32";
        case TypeKind::UInt32:
            return "uint32";
        case TypeKind::Int64:
            return "int64";
        case TypeKind::UInt64:
            return "uint64";
        case TypeKind::Float:
            return "float";
        case TypeKind::Double:
            return "double";
        case TypeKind::String:
            return "string";
        case TypeKind::NullableString:
            return "nullable string";
        case TypeKind::GuidText:
            return "guid text";
        case TypeKind::Bytes:
            return "bytes";
        case TypeKind::Guid:
            return "Guid";
        case TypeKind::DateTime:
            return "DateTime";
        case TypeKind::TimeSpan:
            return "TimeSpan";
        case TypeKind::Decimal:
            return "Decimal";
        case TypeKind::Enum: {
            const std::string name = FullTypeName(*type.type);
            if (type.enumInfo)
                enums.emplace(name, &type.enumInfo());
            return "enum " + name + " " + Name(*type.element);
        }
        case TypeKind::Ref:
            classes.emplace(type.classInfo().fullName, &type.classInfo());
            return (model.CodecOf(type).isRepeated() ? "sequence " : "Ref ") + type.classInfo().fullName;
        case TypeKind::Struct:
            classes.emplace(type.classInfo().fullName, &type.classInfo());
            return "struct " + type.classInfo().fullName;
        case TypeKind::List:
            return "List<" + Name(*type.element) + ">";
        case TypeKind::Set:
            return "Set<" + Name(*type.element) + ">";
        case TypeKind::Dict:
            return "Dict<" + Name(*type.key) + ", " + Name(*type.element) + ">";
        case TypeKind::Pair:
            return "Pair<" + Name(*type.key) + ", " + Name(*type.element) + ">";
        case TypeKind::Optional:
            return "Optional<" + Name(*type.element) + ">";
        default:
            return "? " + FullTypeName(*type.type);
        }
    }

    const PublicSerializer& model;
    std::map<std::string, const ClassInfo*> classes;
    std::map<std::string, std::string> records;
    std::map<std::string, const EnumInfo*> enums;
};

std::string CatalogueText() {
    PublicSerializer model;
    RegisterRecords(model);
    RegisterTableRecords(model);
    const auto typeIds = nlohmann::json::parse(File::ReadText(ContentDir() + "/Public/NetType.bytes"));
    Catalogue catalogue(model);
    // The interfaces first: their types join the records that follow.
    const std::string interfaces = catalogue.Interfaces(GameCatalog(), typeIds);
    return "# Written by WireCatalogueTest from the declarations; see there before changing it.\n" + interfaces +
           catalogue.Records();
}

/// Each line with the interface or record that it belongs to, since many records have a line "  1 id int32".
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string heading;
    for (const std::string& line : SplitLines(text)) {
        if (!line.starts_with(' '))
            heading = line;
        lines.push_back(line.starts_with(' ') ? heading + " |" + line : line);
    }
    return lines;
}

/// The lines of one text that the other lacks, at most `most` of them.
std::string Missing(const std::vector<std::string>& from, const std::vector<std::string>& in, size_t most) {
    const std::multiset<std::string> other(in.begin(), in.end());
    std::string text;
    size_t count = 0;
    for (const std::string& line : from) {
        if (other.contains(line))
            continue;
        if (++count <= most)
            text += "  " + line + "\n";
    }
    if (count > most)
        text += Format("  and {0} more\n", count - most);
    return text;
}

TEST(WireCatalogue, EveryInterfaceMethodAndRecordFieldKeepsItsNumbersAndTypes) {
    const std::string now = CatalogueText();
    if (std::getenv(WriteVariable)) {
        File::WriteText(CataloguePath(), now);
        std::printf("wrote %s: read its difference before committing it\n", CataloguePath().c_str());
        return;
    }
    ASSERT_TRUE(File::Exists(CataloguePath())) << "run with " << WriteVariable << "=1 to write it";
    const std::string kept = File::ReadText(CataloguePath());
    if (kept == now)
        return;
    const std::vector<std::string> keptLines = LinesOf(kept), nowLines = LinesOf(now);
    ADD_FAILURE() << "the wire differs from " << CataloguePath() << ".\nDeclared now, not in the file:\n"
                  << Missing(nowLines, keptLines, 20) << "In the file, not declared now:\n"
                  << Missing(keptLines, nowLines, 20) << "If the change is meant, run the test with " << WriteVariable
                  << "=1 and commit the file.";
}

} // namespace
} // namespace game
