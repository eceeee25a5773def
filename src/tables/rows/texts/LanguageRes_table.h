#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game {

struct LanguageRes_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string zh_ch;  // a resource path as the client asks for it
    std::string zh_url; // the path to load instead
};

/// The resources that the current language replaces.
class LanguageRes_table : public SingletonTable<LanguageRes_table, LanguageRes_ITEM> {
public:
    /// The replacement for exactly this path, or the empty text.
    std::string GetLanguageRes(const std::string& path) const;

private:
    void InitImp(TableInitType initType) override;

    Dict<std::string, std::string> langRes;
};

} // namespace game
