#pragma once

#include "base/Dict.h"
#include "base/NullableString.h"
#include "tables/TableItem.h"

namespace game {

class PublicSerializer;

/// Finished rows, by the path under which their table is registered. The tables filled from it share the rows.
class TableProtoData : public Object {
public:
    static void Describe(Class<TableProtoData>& c);

    bool HasData(const std::string& name) const { return allData.ContainsKey(name); }
    List<Ref<TableItem>> FindItemsByName(const std::string& name) const { return allData.Get(name); }
    void AddItems(const std::string& name, List<Ref<TableItem>> items) { allData.Set(name, std::move(items)); }

    Dict<std::string, List<Ref<TableItem>>> allData;
};

/// One table of the binary table file.
struct TableProtoInfoData : Object {
    static void Describe(Class<TableProtoInfoData>& c);

    NullableString name;
    List<Ref<TableItem>> list;
};

/// The rows of the common folder and those of the language folder.
struct TestTableProto : Object {
    Ref<TableProtoData> protoData = New<TableProtoData>();
    Ref<TableProtoData> zhchProtoData = New<TableProtoData>();
};

/// Adds these records, and the rows they carry, to the model.
void RegisterTableRecords(PublicSerializer& model);

} // namespace game
