#pragma once

#include "tables/Table.h"

namespace game {

struct Name_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string surname;
    std::string boy_name1;
    std::string boy_name2;
    std::string girl_name1;
    std::string girl_name2;
};

/// Surnames and given names. The client does not load these.
class Name_Table : public Table<Name_TableItem> {
public:
    /// A random given name: two times in three a whole one, otherwise one made of two halves.
    std::string GetName() const;

    List<std::string> surname_list;
    List<std::string> two_name_list;
    List<std::string> one_boy_name_list;
    List<std::string> one_girl_name_list;

private:
    void InitImp(TableInitType initType) override;
};

} // namespace game
