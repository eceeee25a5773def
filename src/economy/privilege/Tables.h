#pragma once

// "privilege": the privileges and their bonuses, one group of four columns per bonus. "privilegeenum": the currency
// whose figures a kind of bonus changes. "privilegeenum_s": the line that describes a kind, with {0} for its value.

#include "base/Dict.h"
#include "base/NullableString.h"
#include "economy/privilege/api/PrivilegePublicPlugin.h"
#include "records/privilege/PrivilegeData.h"
#include "tables/SingletonTable.h"

namespace game::privilege {

struct privilege_ITEM : TableItem, IPrivilegeTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int Duration() const override { return duration; }

    int id = 0;
    int duration = 0; // in seconds
    int right1 = 0;
    int right2 = 0;
    int right3 = 0; // 1: battles may be skipped
    int right4 = 0;
    NullableString iconImg;
    int commodity = 0;
    List<Ref<DetailPrivilegeValue>> tempArr;
    /// By kind, in column order.
    Dict<int, Ref<DetailPrivilegeValue>> DetailPrivileges;
};

struct privilegeenum_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int type = 0; // the currency; 0 or less for none
    int addType = 0;
};

struct privilegeenum_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    NullableString name;
};

struct privilege_Table : SingletonTable<privilege_Table, privilege_ITEM> {};
struct privilegeenum_Table : SingletonTable<privilegeenum_Table, privilegeenum_ITEM> {};
struct privilegeenum_s_Table : SingletonTable<privilegeenum_s_Table, privilegeenum_s_ITEM> {};

} // namespace game::privilege
