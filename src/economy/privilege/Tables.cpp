/*
 * Maps table columns onto row fields and checks what was read. A privilege's bonuses are first
 * read into a list, one entry per column group, and Init then indexes that list by kind.
 * DetailPrivileges is therefore filled only once Init has run.
 */
#include "economy/privilege/Tables.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::privilege {

void privilege_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(duration, "duration");
    c.FieldTitle(right1, "right1");
    c.FieldTitle(right2, "right2");
    c.FieldTitle(right3, "right3");
    c.FieldTitle(right4, "right4");
    c.FieldTitle(iconImg, "iconImg");
    c.FieldTitle(commodity, "commodity");
    // The number replaces {0} in each title, so group 2 reads detailPrivilege2, calculateType2,
    // value2 and limitNumber2.
    c.ClassTitles(tempArr, c.CountColumns("detailPrivilege"), [&](DetailPrivilegeValue& bonus, int n) {
        c.FieldTitle(bonus.privilegeEnumID, {"detailPrivilege{0}", n});
        c.FieldTitle(bonus.calculateType, {"calculateType{0}", n});
        c.FieldTitle(bonus.value, {"value{0}", n});
        c.FieldTitle(bonus.LimitNumber, {"limitNumber{0}", n});
    });
}

void privilege_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (const Ref<DetailPrivilegeValue>& bonus : tempArr) {
        // The first group of a kind wins; a later one is logged and kept out of the dictionary,
        // though it stays in tempArr.
        if (DetailPrivileges.ContainsKey(bonus->privilegeEnumID)) {
            MyLog::LogError("privilege_ITEM has the repeat detailPrivilege id");
            continue;
        }
        // Kinds of 0 or less are never added, so several groups with kind 0 in one row log no
        // repeat.
        if (bonus->privilegeEnumID > 0)
            DetailPrivileges.Add(bonus->privilegeEnumID, bonus);
    }
}

void privilegeenum_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(addType, "addType");
}

void privilegeenum_ITEM::CheckImp(AssertContont& check) {
    if (type >= 1)
        check.CheckTable("money", type, Format("{0} :type:{1}, 没有对应货币类型", TableMgr::DataError(), type));
}

void privilegeenum_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

} // namespace game::privilege
