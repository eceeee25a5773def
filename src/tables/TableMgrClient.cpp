/*
 * Adds the client's own tables to the shared ones and sorts all of them into lists for login, main
 * load and editor. The login and main lists each build on a list of the base class and add what
 * only the client reads. Localized paths go through zh_ch_path(), so the language must be known
 * before a list is collected. Memory reports compare the heap with the figure kept from the call
 * before.
 */
#include "tables/TableMgrClient.h"

#include "framework/log/MyLog.h"
#include "tables/rows/media/Sounds.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "tables/rows/platform/Platform_Table.h"
#include "tables/rows/platform/StatisticsTrack_Table.h"
#include "tables/rows/texts/EditorMsg_Table.h"
#include "tables/rows/texts/LanguageRes_table.h"
#include "tables/rows/texts/Msgbox_TableItem.h"
#include "tables/rows/texts/StringTable.h"
#include "tables/rows/texts/player_name_Table.h"
#include "tables/rows/texts/textImg_Table.h"
#include "tables/rows/ui/Colors.h"
#include "tables/rows/ui/SystemSwitch_TableItem.h"
#include "tables/rows/ui/uiConfig_table.h"
#include "tables/values/Value_Table.h"

#include <malloc.h>

namespace game {

TableMgrClient::TableMgrClient(Ref<AssertContont> context, TableInitType side)
    : TableMgr(std::move(context), side), _Msgbox(New<Msgbox_Table>()),
      _SystemSwitch(New<Table<SystemSwitch_TableItem>>()) {}

std::string TableMgrClient::zh_ch_path() {
    if (_language.empty() && !Language().empty())
        _language = publicTablePath() + Language() + "/";
    // The default is returned but not stored, so a later call can still pick up the language. With
    // the language "en" the stored folder is "Table/en/", and later changes of language no longer
    // matter.
    return _language.empty() ? "Table/zh_ch/" : _language;
}

void TableMgrClient::CollectClientLoginTables() {
    WillLoadLocalized<LanguageRes_table>("LanguageRes");
    WillLoad(publicTablePath() + "value", values);
    WillLoad(publicTablePath() + "platform_logic", platform_logic);
    WillLoad(publicTablePath() + "platformFeature", platform_feature);
    WillLoad(public_zh_ch_path() + "string", _String, ReplaceEnter);
    WillLoad(public_zh_ch_path() + "msg_s", _Msgbox, ReplaceEnter);
    WillLoadPublic<uiConfig_table>("UIConfig");
    WillLoadPublic<textImg_Table>("textImg");
    CollectExtraPublicTables();
    WillLoad(publicTablePath() + "SoundAudio", _SoundAudio);
    WillLoadPublic<StatisticsTrack_Table>("StatisticsTrack");
}

void TableMgrClient::CollectClientTables() {
    // The table is made once and reused by later calls. It must be in the dictionary before the
    // "name" file is queued below.
    if (!_PlayerNameDic.ContainsKey(PlayerType::Player))
        _PlayerNameDic.Add(PlayerType::Player, New<player_name_Table>());

    // This queues value, platform_logic, platformFeature and string again after the login list.
    CollectPublicTables();
    WillLoad(publicTablePath() + "SystemSwitch", _SystemSwitch);
    WillLoadPublic<GradientColor_Table>("GradientColor");
    WillLoad(public_zh_ch_path() + "name", _PlayerNameDic[PlayerType::Player]);
    WillLoad(public_zh_ch_path() + "LoadingTips", _LoadingTips, ReplaceEnter);
}

void TableMgrClient::CollectEditorTables() {
    WillLoadLocalized<EditorMsg_Table>("EditorMsg");
}

void TableMgrClient::OutPutMemory(std::string_view context, bool foceOutPut) {
    constexpr double MiB = 1024 * 1024;
    // The keyword struct is needed because the function of the same name hides the type.
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps directly are not part of uordblks, so hblkhd is added.
    const double total = heap.uordblks + heap.hblkhd;
    // last_mem moves on with every call, logged or not: three calls that each find 0.6 MiB more
    // log nothing. The first call compares with 0 and so counts the whole heap.
    const double change = total - std::exchange(last_mem, total);
    if (change > MiB || foceOutPut)
        MyLog::Log("mem:{0},cur:{1},mgr total :{2},change:{3}", context, (GetMemorySize ? GetMemorySize() : 0) / MiB,
                   total / MiB, change / MiB);
}

} // namespace game
