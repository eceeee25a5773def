/*
 * Writes a guild's member count and then the cap from its level's table row; without a table or
 * row the cap label keeps whatever text it had before.
 */
#include "social/guild/ui/MemberCount.h"

#include "framework/log/MyLog.h"
#include "social/guild/Tables.h"
#include "ui/core/Setters.h"

namespace game::guild {

void ShowMemberCount(const Ref<Label>& count, const Ref<Label>& cap, int members, int level) {
    SetText(count, members);
    const Ref<UnionLevel_Table> levels = UnionLevel_Table::singleton();
    if (const Ref<UnionLevel_ITEM> row = levels ? levels->GetItemByLevel(level) : nullptr)
        SetText(cap, row->people_num);
    else
        MyLog::LogError("unionLevelItem is null,level:{0}", level);
}

} // namespace game::guild
