/*
 * Turns JSON definitions of skills, actions and buffs into the binary files of a content folder,
 * held in memory under their output paths. Each definition is parsed, given repeatable node ids,
 * serialized and read back for comparison before it is accepted.
 */
#include "tools/skills/SkillFiles.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "records/Records.h"
#include "records/battle/action/BuffActionData.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/battle/skill/SkillData.h"
#include "records/battle/skill/SkillNodes.h"
#include "records/codec/Serializer.h"

namespace game::tool {
namespace {

using namespace battle;

/// A node that the source gives no GUID has drawn a random one. It gets one by its place in the file instead.
void SettleNodeIds(Object& root, int fileId, std::string_view source) {
    int count = 0;
    // An id that occurs in the source text was written there and stays. In file 1001 the first two
    // others become 00001001-0000-0000-0000-000000000001 and the same ending in 2; nodes that keep
    // their id are not counted.
    ForEachNode(root, [&](Object& node) {
        if (NullableString* id = NodeId(node); id && !Contains(source, *id))
            *id = Format("{0:D8}-0000-0000-0000-{1:D12}", fileId, ++count);
    });
}

template <class T>
void Compile(const std::string& text, std::string_view kind, Dict<std::string, Bytes>& files) {
    const auto definition = FromJson<Ref<T>>(text, {.classKey = "class", .strict = true});
    SettleNodeIds(*definition, definition->m_ID, text);
    Bytes bytes = Serializer::ToBuff(definition);
    // A zero is not stored, so a field that starts at 1 and is set to 0 would come back as 1.
    // Comparing the JSON of both objects catches this.
    if (ToJson(Serializer::FromBuff<T>(bytes)) != ToJson(definition))
        throw Error("it would not be read back as it is: a zero cannot stand where a field starts at another value");
    files.Add(Format("Table/{0}/{1}.txt", kind, definition->m_ID), std::move(bytes));
}

template <class T>
void CompileFolder(const std::string& source, std::string_view kind, Dict<std::string, Bytes>& files) {
    const std::string folder = Path::Combine(source, kind);
    for (const std::string& name : Directory::Files(folder)) {
        const std::string path = Path::Combine(folder, name);
        try {
            if (Path::Extension(name) == ".json")
                Compile<T>(File::ReadText(path), kind, files);
        } catch (const Error& error) {
            // Keeps the kind of the error and adds the path.
            Throw(error.kind(), path + ": " + error.message());
        }
    }
}

} // namespace

Dict<std::string, Bytes> CompileSkillFiles(const std::string& source) {
    RegisterRecords(Serializer::Defualt());
    Dict<std::string, Bytes> files;
    CompileFolder<SkillData>(source, "skill", files);
    CompileFolder<SkillActionData>(source, "action", files);
    CompileFolder<BuffActionData>(source, "buff", files);
    return files;
}

} // namespace game::tool
