/*
 * Runs the window in which a player browses portraits and frames, previews them and puts one on.
 * CreateImp fills a page of ids for both types, and ShowPage switches between them. A tap on a
 * cell arrives in UpdateIntroMsg, which moves the selection, binds the list again and refreshes
 * the details. ConfirmSet only sends a request; the marks and the button change when the player's
 * data does, through InfoChange.
 */
#include "economy/profile/ui/HeadSettingUI.h"

#include "economy/profile/Portraits.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/profile/Remote.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::profile {
namespace {

// Ids of client texts. Days is filled with one number, HoursAndMinutes with two.
constexpr int Use = 200504;
constexpr int Locked = 200508;
constexpr int Days = 200509;
constexpr int HoursAndMinutes = 200510;
constexpr int Permanent = 200511;

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 24 * SecondsPerHour;

int Worn(int type) {
    return WornHeadShow(*GetPlayerLogic<IPlayerUserLogic>()->GetPlayerUserData(), type);
}

Ref<Headportrait_ITEM> RowOrLog(int id) {
    const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(id);
    if (!row)
        MyLog::LogError("Headportrait is null,id:{0}", id);
    return row;
}

// Usable ids come first, each group in ascending order: of 1 to 4 with 2 and 4 usable, the list is
// 2, 4, 1, 3. CreateImp calls this once per type, so the order stays as it is while the window is
// open.
List<int> ListedIds(int type) {
    List<int> usable;
    List<int> locked;
    for (const Ref<Headportrait_ITEM>& row : Headportrait_Table::singleton()->items())
        if (row->type == type)
            (GetPlayerLogic<IPlayerUserLogic>()->CanUse(*row) ? usable : locked).Add(row->id);
    usable.Sort();
    locked.Sort();
    usable.AddRange(locked);
    return usable;
}

/// What is left of a grant, or else how long one lasts.
std::string ValidityOf(const Headportrait_ITEM& row) {
    // A usage_time below 1 marks an entry that doesn't expire.
    if (row.usage_time < 1)
        return ClientText(Permanent);
    const Ref<IPlayerUserLogic> logic = GetPlayerLogic<IPlayerUserLogic>();
    const int left = logic->GetUseEndSecond(row.type, row.id) - TimeMgr::singleton()->totalSecond();
    // The remaining time counts only while the entry is usable and its end lies ahead. Otherwise,
    // as for one never granted, whose end is -1, the full usage_time is shown.
    const int seconds = logic->CanUse(row) && left > 0 ? left : row.usage_time;
    // Whole days are rounded down: 200000 seconds give 2 days. Exactly 86400 is not above the
    // limit and gives 24 hours 0 minutes, and 5400 gives 1 hour 30 minutes.
    if (seconds > SecondsPerDay)
        return ClientText(Days, seconds / SecondsPerDay);
    return ClientText(HoursAndMinutes, seconds / SecondsPerHour, seconds % SecondsPerHour / 60);
}

} // namespace

void HeadSettingUI::Describe(Class<HeadSettingUI>& c) {
    c.Base<View>();
    c.Field<&HeadSettingUI::nowFrame>();
    c.Field<&HeadSettingUI::nowIcon>();
    c.Field<&HeadSettingUI::HeadNameTxt>();
    c.Field<&HeadSettingUI::timeLimit>();
    c.Field<&HeadSettingUI::getPath>();
    c.Field<&HeadSettingUI::HeadIconRoot>();
    c.Field<&HeadSettingUI::HeadFrameRoot>();
    c.Field<&HeadSettingUI::HeadIconParentRoot>();
    c.Field<&HeadSettingUI::HeadFrameParentRoot>();
    c.Field<&HeadSettingUI::HeadIconBtnSelect>();
    c.Field<&HeadSettingUI::HeadFrameBtnSelect>();
    c.Field<&HeadSettingUI::SetUseBtn>();
    c.Field<&HeadSettingUI::BtnTxt>();
    c.Method<&HeadSettingUI::SetHeadIconShow>();
    c.Method<&HeadSettingUI::SetHeadFrameShow>();
    c.Method<&HeadSettingUI::ConfirmSet>();
}

void HeadSettingUI::CreateImp() {
    GetPlayerLogic<IPlayerUserLogic>()->GetPlayerUserData()->onChangeValue.Add<&HeadSettingUI::InfoChange>(this);
    // Both pages must be filled before the first one is shown, since ShowPage binds its list from
    // them. Each starts with the worn entry selected.
    for (const int type : {HeadType::Portrait, HeadType::Frame})
        PageOf(type) = {ListedIds(type), Worn(type)};
    // The preview has a frame around the portrait from the start.
    if (const Ref<Headportrait_ITEM> frame = Headportrait_Table::Find(frames.selected))
        SetPicture(nowFrame, frame->iconPath());
    SetHeadIconShow();
}

HeadSettingUI::Page& HeadSettingUI::PageOf(int type) {
    return type == HeadType::Portrait ? portraits : frames;
}

void HeadSettingUI::SetHeadIconShow() {
    ShowPage(HeadType::Portrait);
}

void HeadSettingUI::SetHeadFrameShow() {
    ShowPage(HeadType::Frame);
}

void HeadSettingUI::ShowPage(int type) {
    // Stores the new type and compares the old one in a single step. A tap on the tab that is
    // already open ends here, so the list keeps its position and the details their entry.
    if (std::exchange(showType, type) == type)
        return;
    SetActive(HeadIconBtnSelect, type == HeadType::Portrait);
    SetActive(HeadIconParentRoot, type == HeadType::Portrait);
    SetActive(HeadFrameBtnSelect, type == HeadType::Frame);
    SetActive(HeadFrameParentRoot, type == HeadType::Frame);
    BindList(type, true);
    // Changing tabs selects the worn entry of that type again, whatever was last looked at there.
    UpdateIntroMsg(Worn(type));
}

void HeadSettingUI::BindList(int type, bool resetPos) {
    (type == HeadType::Portrait ? HeadIconRoot : HeadFrameRoot)->SetData(PageOf(type).ids, resetPos);
}

// Binding the list again moves the mark of the worn entry, without scrolling. The button is
// refreshed for the entry in the details, which may be of the other type; the preview stays.
void HeadSettingUI::InfoChange(const Ref<PlayerInfo>&, eAsyncPlayerStateType changeType, const Ref<AsyncValueBase>&) {
    if (changeType == eAsyncPlayerStateType::HeadImage)
        BindList(HeadType::Portrait, false);
    else if (changeType == eAsyncPlayerStateType::HeadFrame)
        BindList(HeadType::Frame, false);
    else
        return;
    if (const Ref<Headportrait_ITEM> row = Headportrait_Table::Find(nowID))
        ShowUseButton(*row);
}

void HeadSettingUI::UpdateIntroMsg(int id) {
    nowID = id;
    const Ref<Headportrait_ITEM> row = RowOrLog(id);
    if (!row)
        return;
    const Ref<Headportrait_s_ITEM> texts = Headportrait_s_Table::Find(id);
    if (!texts)
        return MyLog::LogError("Headportrait_s is null,id:{0}", id);

    ShowUseButton(*row);
    // Set before the list is bound, because the cells ask IsSelected while they are filled.
    PageOf(row->type).selected = id;
    BindList(row->type, false);
    SetPicture(row->isPortrait() ? nowIcon : nowFrame, row->iconPath());
    SetText(HeadNameTxt, texts->name);
    SetText(timeLimit, ValidityOf(*row));
    SetText(getPath, texts->getpath);
}

// The button is hidden for the worn entry, and grey with the locked text for one that can't be
// used.
void HeadSettingUI::ShowUseButton(const Headportrait_ITEM& row) {
    const bool usable = GetPlayerLogic<IPlayerUserLogic>()->CanUse(row);
    SetActive(SetUseBtn, row.id != Worn(row.type));
    UIEffectMgr::singleton()->ShowGray(SetUseBtn, !usable);
    SetText(BtnTxt, ClientText(usable ? Use : Locked));
}

void HeadSettingUI::ConfirmSet() {
    const Ref<IPlayerUserLogic> logic = GetPlayerLogic<IPlayerUserLogic>();
    // -1 means that no entry has been looked at yet, which is no error and so skips the logging
    // lookup.
    const Ref<Headportrait_ITEM> row = nowID == -1 ? nullptr : RowOrLog(nowID);
    // Checks usability itself instead of relying on the grey button. The null test must come
    // first, as the others read the row.
    if (!row || nowID == Worn(row->type) || !logic->CanUse(*row))
        return;

    // A success shows once the server has pushed the change.
    const auto& change =
        row->isPortrait() ? IPlayerUserServer::ChangePlayerHeadImage : IPlayerUserServer::ChangePlayerHeadFrame;
    // Only an answered refusal is logged; a request without an answer ends silently.
    Player::Me()->SendR(change, nowID).SetCallback([](bool answered, bool changed) {
        if (answered && !changed)
            MyLog::LogError("服务端设置头像失败");
    });
}

} // namespace game::profile
