/*
 * Binds the columns of the two growth target tables to their fields and turns each target's raw
 * condition cell into typed values. The condition type decides the form: a single integer for
 * kinds 1 to 5, a list of ids for kind 6.
 */
#include "economy/growth_target/Tables.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::growth_target {

void Growthtarget_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(order, "order");
    c.FieldTitle(con_type, "con_type");
    // The cell is read as text because its form depends on con_type; Init fills con_para or
    // staticsIDs from it.
    c.FieldTitle(paramStr, "con_para");
    c.FieldTitle(title_icon, "title_icon");
    c.FieldTitle(title_path, "title_path");
    c.FieldTitle(bg_name, "bg_name");
    c.FieldTitle(bg_path, "bg_path");
    c.FieldTitle(menuID, "menuID");
    c.FieldTitle(rewardID, "rewardID");
    c.FieldTitle(showMoneyType, "rewardshow");
    c.FieldTitle(showMoneyNum, "rewardnum");
}

void Growthtarget_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    const GrowthTargetType kind = conditionType();
    // Relies on these kinds being numbered without gaps, 1 to 5. A type outside 1 to 6 passes both
    // branches, leaving con_para at 0 and staticsIDs empty with nothing logged.
    if (kind >= GrowthTargetType::Level && kind <= GrowthTargetType::CreateDay) {
        if (!TryParseInt(paramStr, con_para)) {
            con_para = 0;
            MyLog::LogError(Format("growthtarget item data not invalide, colomn:{0}, value:{1}, should be int",
                                   con_para, paramStr));
        }
    } else if (kind == GrowthTargetType::StaticsCondition) {
        // For example, "3#7#12" gives the ids 3, 7 and 12.
        staticsIDs.AddRange(CommonUtils::SplitArrayInt(paramStr, '#'));
        if (staticsIDs.IsEmpty())
            MyLog::LogError(
                Format("growthtarget item data not invalide, colomn:{0}, value:{1}, should be 'int#int#int'", con_para,
                       paramStr));
    }
}

void Growthtarget_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(title, "title");
    c.FieldTitle(content, "content");
    c.FieldTitle(unlock_desc1, "unlock_desc1");
    c.FieldTitle(unlock_desc2, "unlock_desc2");
}

} // namespace game::growth_target
