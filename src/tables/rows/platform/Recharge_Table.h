#pragma once

#include "base/Dict.h"
#include "tables/Table.h"

namespace game {

/// A top-up product. The client does not load these.
struct Recharge_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int price = 0;
    int value = 0;
    int kqdvalue = 0;
    int type = 0;
    int first_double = 0;
    int recommend = 0;
    std::string path; // the atlas of its picture
    std::string iosid;
};

struct Recharge_s_TableItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
    std::string rec_text;
};

class Recharge_Table : public Table<Recharge_TableItem> {
public:
    // The last row with this iosid or kqdvalue, or null.
    Ref<Recharge_TableItem> GetItemByIosId(const std::string& iosid) const { return iosDic.Get(iosid); }
    Ref<Recharge_TableItem> GetItemByValue(int value) const { return valueDic.Get(value); }

private:
    void InitImp(TableInitType initType) override;

    Dict<std::string, Ref<Recharge_TableItem>> iosDic;
    Dict<int, Ref<Recharge_TableItem>> valueDic;
};

} // namespace game
