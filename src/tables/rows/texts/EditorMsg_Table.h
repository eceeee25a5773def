#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game {

/// A message of the content editor, with the placeholders it defines. The client does not load these.
struct EditorMsg_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    std::string value;
    int isBuff = 0; // above 0: its placeholders hold for the whole table
    List<std::string> wks;
    List<std::string> wvs;

    Dict<std::string, std::string> wildcardValues;
};

class EditorMsg_Table : public SingletonTable<EditorMsg_Table, EditorMsg_ITEM, OnClearSingleton::KeepRows> {
public:
    Dict<std::string, std::string> allWildcardValues;

private:
    void InitImp(TableInitType initType) override;
};

} // namespace game
