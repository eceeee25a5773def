/*
 * Draws the parts that different mark tips share, as free functions that keep no state of their
 * own. ShowMarkHead fills the grid, name, level and attribute lists and reports whether it could;
 * ShowMarkDescription fills the texts below. Both first look up the mark's two table rows by
 * templateID and leave the labels untouched when either is absent.
 */
#include "heroes/holy_mark/ui/tips/MarkTip.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/MarkGrid.h"
#include "heroes/holy_mark/ui/tips/HolyMarkProsTemplate.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"

namespace game::holy_mark {
namespace {

// Level texts have consecutive ids after this base: level 1 reads text 955, level 3 reads 957.
constexpr int LevelTextBase = 954;
constexpr int RefineReturnText = 6046;
constexpr int PurpleQuality = 4;

} // namespace

bool ShowMarkHead(UIItemWidget& owner, const MarkHeadPlaces& places, const Ref<DBHolyMarkData>& mark, Guid guid) {
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
    const Ref<holymark_s_ITEM> texts = holymark_s_Table::Find(mark->templateID);
    if (!row || !texts)
        return false;
    const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
    const Ref<backpack::IItem> found = bag->GetIItem(guid);
    const Ref<backpack::IItem> item = found ? found : Ref<backpack::IItem>(mark);
    if (places.itemRoot)
        if (const Ref<backpack::IItemGrid> grid = ShowInGrid(places.itemRoot, item).grid) {
            // The grid already sits inside a tip, so its own tip is turned off.
            grid->SetTipsVisible(false);
            grid->SetCountVisible(false);
        }
    SetText(places.nameText, texts->name);
    // Level 1 stands unless a listener reports a positive one; zero and negative answers are
    // ignored, and the last positive answer wins. The callback writes to this local by reference,
    // so listeners must answer before Raise returns.
    int level = 1;
    bag->GetLevelEvent.Raise(item, [&level](int value) {
        if (value > 0)
            level = value;
    });
    SetText(places.lvText, ClientText(LevelTextBase + level));
    HolyMarkProsTemplate::SetData(owner, places.mainProsContent, places.subProsContent, item);
    return true;
}

void ShowMarkDescription(const Ref<DBHolyMarkData>& mark, const Ref<Label>& tipTxt, const Ref<Label>& functionTipTxt) {
    const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID);
    const Ref<holymark_s_ITEM> texts = holymark_s_Table::Find(mark->templateID);
    if (!row || !texts) {
        MyLog::LogError("ShowHolyMarkTip id:{0} holymarkItem is null!", mark->templateID);
        return;
    }
    SetText(tipTxt, texts->res);
    const bool returns = static_cast<int>(mark->quality) >= PurpleQuality;
    SetActive(functionTipTxt, returns);
    // Below quality 4 the line is hidden and its old text left alone. The level handed over is the
    // one in the table row, not the level shown in the head.
    if (returns)
        SetText(functionTipTxt,
                ClientText(RefineReturnText,
                           GetPlayerLogic<IHolyMarkLogic>()->GetRefineMoneyReturnCount(mark, row->level)));
}

} // namespace game::holy_mark
