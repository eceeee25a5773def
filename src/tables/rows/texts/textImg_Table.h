#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game {

struct textImg_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string tk; // the code as it is written in texts: a lead character and a key of four
    std::string tv; // the picture's path
};

/// The pictures that texts can show inline.
class textImg_Table : public SingletonTable<textImg_Table, textImg_ITEM, OnClearSingleton::KeepRows> {
public:
    static constexpr int KeyLength = 4;

    /// The picture of a key, or the empty text.
    std::string GetKeyImgUrl(const std::string& key) const;

private:
    void InitImp(TableInitType initType) override;

    Dict<std::string, std::string> dic;
};

} // namespace game
