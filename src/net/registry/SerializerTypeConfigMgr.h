#pragma once

// Keeps "Public/SerializerTypes.bytes", which gives every subtype of a polymorphic record a tag that never changes.
// The client's record model has its tags compiled in and declares no families here, so start-up only reads the file.

#include "base/Guid.h"
#include "framework/Singleton.h"
#include "net/registry/GuidTypeIDSerializer.h"

namespace game {

class SerializerTypeConfig;

struct MarkedType {
    Guid guid;
    std::string fullName;
};

/// The root of a polymorphic record, and its subtypes in the order in which new ones get their tags.
struct RecordFamily {
    MarkedType base;
    List<MarkedType> subtypes;
    /// Tags lie above it.
    int start_tag = 100;
};

class SerializerTypeConfigMgr : public Singleton<SerializerTypeConfigMgr> {
public:
    /// An unreadable text is logged and counts as empty. A subtype that is new gets the next tag of its family, and one
    /// that was renamed keeps its tag; either change is saved. Throws for a GUID that two types declare, and for a
    /// change that cannot be saved.
    Ref<SerializerTypeConfig> Init(std::string_view json, const SaveFile& save = {},
                                   const List<RecordFamily>& families = {});
    void NotifySave() { needSave = true; }

private:
    void AssignTags(SerializerTypeConfig& config, const RecordFamily& family);

    bool needSave = false;
};

} // namespace game
