/*
 * Keeps the tags of polymorphic subtypes stable from one run to the next. Init parses the stored
 * configuration, checks the declared GUIDs, and has AssignTags merge each family into its set.
 * Each change raises needSave, and the text is written once at the end.
 */
#include "net/registry/SerializerTypeConfigMgr.h"

#include "base/Class.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "records/services/SerializerTypeConfig.h"

namespace game {

namespace {

// Never returns null: blank text, a parse error and a JSON null all end in a new configuration.
Ref<SerializerTypeConfig> Parse(std::string_view json) {
    Ref<SerializerTypeConfig> config;
    try {
        if (!IsBlank(json))
            config = FromJson<Ref<SerializerTypeConfig>>(json);
    } catch (const std::exception& error) {
        MyLog::LogError("pirse SerializerTypeConfig error:{0}", error);
    }
    return config ? config : New<SerializerTypeConfig>();
}

// GUIDs must differ across all families, and between bases and subtypes as well, because one table
// holds them all.
void RequireDistinctGuids(const List<RecordFamily>& families) {
    Dict<Guid, std::string> holders;
    const auto claim = [&](const MarkedType& type) {
        if (!holders.TryAdd(type.guid, type.fullName))
            Throw(ErrorKind::DuplicateKey,
                  Format("{0} tow type has same key:{1},{2}", type.guid, holders[type.guid], type.fullName));
    };
    for (const RecordFamily& family : families) {
        claim(family.base);
        std::ranges::for_each(family.subtypes, claim);
    }
}

void InitSet(SerializerTypeSet& set, int startTag) {
    set.hasInit = true;
    // Starting from 100 with stored tags 101 and 107, the next new tag is 108. A stored tag below
    // the start is kept and only logged.
    set.cur_max_id = startTag;
    for (const auto& [guid, entry] : set.types) {
        if (entry->id < startTag)
            MyLog::LogWarning("SerializerType id:{0} less then start_id :{1}. type:{2},Guid:{3}", entry->id, startTag,
                              entry->typeName, ToUpper(guid.ToString()));
        set.cur_max_id = std::max(set.cur_max_id, entry->id);
    }
}

/// Whether anything changed.
bool AddOrUpdate(SerializerTypeSet& set, const MarkedType& type) {
    // A new GUID yields a null entry here, which is filled in below through the reference.
    Ref<SerializerType>& entry = set.types.GetOrAdd(type.guid);
    if (entry && entry->typeName == type.fullName)
        return false;
    // Skipped for a renamed type, so data written under its old name keeps its tag.
    if (!entry) {
        entry = New<SerializerType>();
        entry->id = ++set.cur_max_id;
    }
    entry->typeName = type.fullName;
    return true;
}

} // namespace

Ref<SerializerTypeConfig> SerializerTypeConfigMgr::Init(std::string_view json, const SaveFile& save,
                                                        const List<RecordFamily>& families) {
    const Ref<SerializerTypeConfig> config = Parse(json);
    // Done before any tag is given out, so a duplicate stops Init with nothing saved.
    RequireDistinctGuids(families);
    for (const RecordFamily& family : families)
        AssignTags(*config, family);

    if (needSave && !save)
        Throw(ErrorKind::Io, "the serializer types have changed, but their file is read-only");
    if (needSave)
        save(IndentJson(ToJson(config)));
    needSave = false;
    return config;
}

void SerializerTypeConfigMgr::AssignTags(SerializerTypeConfig& config, const RecordFamily& family) {
    Ref<SerializerTypeSet>& set = config.deriveClass->IncludeTypes.GetOrAdd(family.base.guid);
    if (!set) {
        set = New<SerializerTypeSet>();
        // A new set counts as a change even if the family has no subtypes.
        NotifySave();
    }
    // Must precede AddOrUpdate, which counts on from cur_max_id.
    if (!set->hasInit)
        InitSet(*set, family.start_tag);
    for (const MarkedType& subtype : family.subtypes)
        if (AddOrUpdate(*set, subtype))
            NotifySave();
}

} // namespace game
