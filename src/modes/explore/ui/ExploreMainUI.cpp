/*
 * Runs the exploration window: the chapter list, the currency points, and a map on which the
 * player's figure walks and opens boxes. RefreshList sets curChapter and beginTarget, which later
 * steps read, and RefPos scatters possible stops around the chapter. Explore asks the logic for
 * results, adds a hidden entry for each and files its stop in exploreResultPos. OnPlayerArrive
 * then drives the loop through Arrive, which shows an entry, plays its box and walks on until no
 * stop is left. Chapter and currency items send clicks back through the OnClickEvent in their
 * data.
 */
#include "modes/explore/ui/ExploreMainUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/BaseRandom.h"
#include "framework/calendar/RefreshMgr.h"
#include "framework/calendar/RefreshRules.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeInfo.h"
#include "framework/time/TimeMgr.h"
#include "modes/explore/Tables.h"
#include "modes/explore/api/IExploreClientLogic.h"
#include "modes/main_line/api/Windows.h"
#include "modes/map/api/IMapUI.h"
#include "records/explore/ExploreData.h"
#include "records/money/IMoney.h"
#include "records/reward/RewardGroupSet.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/layout/EffectInRect.h"
#include "ui/widgets/layout/RectBinds.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <cmath>

namespace game::explore {
namespace {

constexpr int TitleText = 304300;
constexpr int HelpMsg = 4812;
constexpr int BusyMsg = 4815;
constexpr int EntryTitleText = 304301;
constexpr int LevelText = 307000;
constexpr int StageText = 307001;
constexpr int RiskerText = 307002;
// The number of stops RefPos scatters around a chapter. Explore draws from them at random for each
// result, so two results may share a stop.
constexpr int StopCount = 24;
constexpr float WalkSpeed = 50;
constexpr int ChapterWalkSeconds = 2;
constexpr const char* MapPath = "UI/Common/MapWindow";
constexpr const char* ChapterPath = "UI/Explore/ExploreChapterItem";
constexpr const char* PointPath = "UI/Explore/ChallengePointItem";
constexpr const char* ResultPath = "UI/Explore/ExploreResultItem";
constexpr const char* MyItemPath = "UI/Explore/myItem";
constexpr Color Green{0.45703125f, 0.828125f, 0.6953125f, 1};
constexpr Color Red{0.9609375f, 0.484375f, 0.33984375f, 1};

// Clamps each channel to 0..1, scales it to 255 and rounds; alpha is dropped. Green gives 117,
// 211, 177 and so "75D3B1", the form the unlock texts take as their colour argument.
std::string Hex(Color color) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return Format("{0:X2}{1:X2}{2:X2}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace

// A missing image or a currency without a template leaves the picture as it was.
void ShowMoneyIcon(UIItemWidget& owner, const Ref<Image>& image, int moneyType) {
    if (!image)
        return;
    if (const Ref<money::IMoneyTemplate> row =
            money::MoneyPublicPlugin::GetMoneyTemplate(static_cast<money::Currency>(moneyType)))
        owner.LoadImage(image, "UI/Dynamic/" + row->I_iconset() + "/" + row->I_iconimg());
}

void ExploreMainUI::Describe(Class<ExploreMainUI>& c) {
    c.Base<View>();
    c.Field<&ExploreMainUI::mapWindow>();
    c.Field<&ExploreMainUI::TopMoneyRoot>();
    c.Field<&ExploreMainUI::content>();
    c.Field<&ExploreMainUI::mapPlayerSpeed>();
    c.Field<&ExploreMainUI::middleObjUI>();
    c.Field<&ExploreMainUI::zhuizongRoot>();
    c.Field<&ExploreMainUI::middleRoot>();
    c.Field<&ExploreMainUI::middleWindow>();
    c.Field<&ExploreMainUI::exploreResultScroll>();
    c.Field<&ExploreMainUI::exploreResultRoot>();
    c.Field<&ExploreMainUI::newMapRoot>();
    c.Field<&ExploreMainUI::newMapPlayer>();
    c.Field<&ExploreMainUI::challengePointRoot>();
    c.Field<&ExploreMainUI::moneyImg1>();
    c.Field<&ExploreMainUI::moneyImg5>();
    c.Method<&ExploreMainUI::OpenStoreHouse>();
    c.Method<&ExploreMainUI::ExploreOnce>();
    c.Method<&ExploreMainUI::ExploreMore>();
}

void ExploreMainUI::OnCreate() {
    View::OnCreate();
    // Without a map prefab instance mapUI stays null and the rest of the setup is skipped, which
    // is why later methods test mapUI before they use it.
    const Ref<Node> made = mapWindow ? AddGameInstance(MapPath, mapWindow) : nullptr;
    mapUI = made ? made->GetBelow<map::IMapUI>(Search::All) : nullptr;
    if (!mapUI)
        return;
    mapUI->SetNewMapPlayer(newMapRoot, As<map::IPlayerInMap>(newMapPlayer), true, true);
    mapUI->SetData(map::MapType::Explore, true, false, true);
    mapUI->LoadExplorePos();
    mapUI->SetMapScale(3, 3);
    mapUI->CloseMapOperate();
    // Both kinds of walk, to a chapter and to a box, end here; Arrive tells them apart by
    // exploreIng.
    mapUI->CameraArriveOk.Add<&ExploreMainUI::OnPlayerArrive>(this);
    scrollRect = exploreResultScroll ? exploreResultScroll->Get<ScrollView>() : nullptr;
}

void ExploreMainUI::CreateImp() {
    if (TopMoneyRoot)
        if (const Ref<money::ITopMoneyTitle> title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
                resources(), TopMoneyRoot, ClientText(TitleText), Bind<&ExploreMainUI::ReturmAdvanture>(this)))
            title->RegisterRegularHelpBtn(HelpMsg);
    StartRoutine(FirstFrame());
}

// Waits a frame, then reads what the window was opened with. The data's mere presence matters:
// with it dropFrom exists, even if it holds no item, and ReturmAdvanture later takes that to mean
// the window was not opened from the main line.
Routine ExploreMainUI::FirstFrame() {
    co_await NextFrame();
    if (const Ref<ExploreChapterSelectData> data = Data<ExploreChapterSelectData>()) {
        dropFrom = New<DropFromItemData>();
        if (data->id > 0 && data->itemData) {
            dropFrom->itemData = data->itemData;
            // The tracked count starts from the amount already given in the data; Arrive adds to
            // it as boxes open.
            dropFrom->count = data->itemData->itemAmount;
        }
        Init(data->id);
        RefreshZhuiZong();
    } else {
        dropFrom = nullptr;
        Init(-1);
        SetActive(zhuizongRoot, false);
    }
    InitMiddlePos();
}

void ExploreMainUI::Init(int id) {
    // An id below 1 or missing from the table becomes -1, which picks the last open chapter. This
    // runs before SetPlayerInitPos because it fills beginTarget.
    RefreshList(id >= 1 && explore_Table::Find(id) ? id : -1);
    if (mapUI)
        mapUI->SetPlayerInitPos(beginTarget);
    exploreIng = false;
    exploreResultPos.clear();
    RefreshCount();
}

// Gives the map and the figure two frames before the panel is placed beside them. The window may
// be closed during the wait, hence the hasDestroy test.
Task<> ExploreMainUI::InitMiddlePos() {
    co_await TimeMgr::singleton()->NextFrameAsync();
    co_await TimeMgr::singleton()->NextFrameAsync();
    if (!hasDestroy())
        SetMiddlePos();
}

// Takes a place counted from 0. Callers pass the chapter's ID less 1, so the IDs must run 1, 2, 3
// in table order. No list or a place outside it gives null.
Ref<Node> ExploreMainUI::ChapterRow(int index) const {
    return content && content->children().HasIndex(index) ? content->children()[index] : nullptr;
}

// Rebuilds the chapter rows and the currency points. With -1 the last open chapter is chosen;
// otherwise chooseId is, and its row, map place and scroll position replace those found in the
// loop.
void ExploreMainUI::RefreshList(int chooseId) {
    if (!content)
        return;
    DestroySubTrans(content, true);
    const Ref<explore_Table> chapters = explore_Table::singleton();
    int closed = 0, open = 0;
    Ref<ExploreChapterItem> chosen;
    if (chapters)
        for (const Ref<explore_ITEM>& row : chapters->items()) {
            const Ref<ExploreChapterItemData> data = GetExploreChapterItemData(row);
            // Shows the first closed chapter as a preview and stops at the second. With 1 to 3
            // open and 4 and 5 closed, four rows are made, curChapter is 3 and open is 3.
            if (!data->canChallenge && ++closed > 1)
                break;
            const Ref<Node> made = AddGameInstance(ChapterPath, content);
            const Ref<ExploreChapterItem> item = made ? made->Get<ExploreChapterItem>() : nullptr;
            if (!item)
                continue;
            made->SetName(Format("chapter{0}", row->ID));
            if (data->canChallenge) {
                curChapter = row->ID;
                beginTarget = row->coordinate;
                ++open;
                if (chooseId == -1)
                    chosen = item;
            }
            item->Init(data);
        }
    int n = open;
    if (chooseId != -1 && explore_Table::Find(chooseId)) {
        curChapter = chooseId;
        const Ref<Node> row = ChapterRow(chooseId - 1);
        chosen = row ? row->Get<ExploreChapterItem>() : nullptr;
        beginTarget = explore_Table::Find(chooseId)->coordinate;
        n = chooseId;
    }
    if (chosen) {
        chosen->SetChoose();
        if (mapUI)
            RefPos(mapUI->GetPostByName(beginTarget));
    }
    // The list scrolls so that the chosen row comes first; its scroll view brings the rows above it back.
    const Ref<GridLayout> grid = content->Get<GridLayout>();
    // With cells 100 high and 10 apart the step is 110, so n = 4 moves the list by 330. With no
    // open chapter n is 0 and the list stays at the top.
    const float step = grid ? grid->cellSize().y + grid->spacing().y : 0;
    content->SetAnchoredPosition({content->anchoredPosition().x, n < 1 ? 0 : (n - 1) * step});
    if (const Ref<UINodeChildsTween> tween = content->Get<UINodeChildsTween>())
        tween->RunTween();

    if (!challengePointRoot || !chapters)
        return;
    DestroySubTrans(challengePointRoot, true);
    List<int>& types = chapters->GetmoneyTypes();
    // Descending, so the currency with the highest number comes first.
    types.Sort([](int a, int b) { return a > b; });
    for (const int type : types) {
        const Ref<Node> made = AddGameInstance(PointPath, challengePointRoot);
        const Ref<ChallengePointItem> point = made ? made->Get<ChallengePointItem>() : nullptr;
        if (!point)
            continue;
        made->SetName(Format("point{0}", type));
        const auto data = New<ChallengePointItemData>();
        data->Id = type;
        // The type is captured by value, so each point buys its own currency; the purchase's
        // answer refreshes all the points.
        data->OnClickEvent = Bind(this, [this, type] {
            GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(static_cast<money::Currency>(type),
                                                           Bind<&ExploreMainUI::BuyChallengeCountScussess>(this));
        });
        point->Init(data);
    }
}

Ref<ExploreChapterItemData> ExploreMainUI::GetExploreChapterItemData(const Ref<explore_ITEM>& item) {
    const auto data = New<ExploreChapterItemData>();
    data->id = item->ID;
    data->canChallenge = CheckCanChallenge(item->ID, false);
    data->OnClickEvent = Bind<&ExploreMainUI::OnChapterClick>(this);
    return data;
}

// An unknown chapter counts as closed. showMsg only selects which of the two system-open queries
// answers: building the list passes false, a click passes true.
bool ExploreMainUI::CheckCanChallenge(int chapterID, bool showMsg) const {
    const Ref<explore_ITEM> row = explore_Table::Find(chapterID);
    if (!row)
        return false;
    const Ref<system_open::ISystemOpenClinetLogic> systems = GetPlayerLogic<system_open::ISystemOpenClinetLogic>();
    return showMsg ? systems->GetSystemIsOpen(row->systemOpenID) : systems->GetIsOpen(row->systemOpenID);
}

// Clicking the current chapter does nothing, and a change is refused while boxes are still being
// walked to, since the switch below clears the result entries those stops point at.
void ExploreMainUI::OnChapterClick(const Ref<ExploreChapterItemData>& data) {
    if (!data || data->id == curChapter)
        return;
    if (exploreIng) {
        ShowTip(BusyMsg);
        return;
    }
    if (!CheckCanChallenge(data->id, true))
        return;
    // The old row is found through curChapter, so its mark must be cleared before curChapter
    // changes.
    if (const Ref<Node> row = ChapterRow(curChapter - 1))
        if (const Ref<ExploreChapterItem> item = row->Get<ExploreChapterItem>())
            item->ClearChoose();
    curChapter = data->id;
    if (const Ref<Node> row = ChapterRow(curChapter - 1))
        if (const Ref<ExploreChapterItem> item = row->Get<ExploreChapterItem>())
            item->SetChoose();
    if (!mapUI) {
        MyLog::LogError("MapUI is null");
        return;
    }
    // Emptying the results makes the numbering of the next exploration start again at 1, as
    // Explore counts the children.
    DestroySubTrans(exploreResultRoot, true);
    const Ref<explore_ITEM> row = explore_Table::Find(data->id);
    MyWalk(row->coordinate);
    // New stops are scattered around the new chapter, or the next exploration would walk near the
    // old one.
    RefPos(mapUI->GetPostByName(row->coordinate));
}

// Hides the middle panel for the length of the walk; SetMiddlePos brings it back on arrival. The
// caller has already made sure that mapUI is there.
void ExploreMainUI::MyWalk(const std::string& stageName) {
    mapUI->FadeOutBox();
    SetActive(middleRoot, false);
    mapUI->ExploreWalkTo(stageName, 0, ChapterWalkSeconds);
}

void ExploreMainUI::MyWalk(Vector2 position) {
    if (!mapUI)
        return;
    mapUI->FadeOutBox();
    SetActive(middleRoot, false);
    mapUI->ExploreWalkTo(Vector3{position.x, position.y, 0}, WalkSpeed);
}

void ExploreMainUI::RefreshCount() {
    if (!challengePointRoot)
        return;
    for (const Ref<Node>& child : challengePointRoot->children())
        if (const Ref<ChallengePointItem> point = child->Get<ChallengePointItem>())
            point->RefreshCount();
}

void ExploreMainUI::BuyChallengeCountScussess(bool ok) {
    if (ok)
        RefreshCount();
}

// Draws the tracked item again from scratch. The grid is made for a single item with its own count
// hidden, and the bottom text shows the found amount against needAmount instead.
void ExploreMainUI::RefreshZhuiZong() {
    if (!zhuizongRoot)
        return;
    DestroySubTrans(zhuizongRoot, true);
    if (!dropFrom || !dropFrom->itemData)
        return;
    SetActive(zhuizongRoot, true);
    const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
    const Ref<goods_source::GoodSourceItemData>& item = dropFrom->itemData;
    const Ref<backpack::IItemGrid> grid = bag->CreatGrid(
        bag->GeBackPackItem(item->item_Id, 1, static_cast<backpack::ItemType>(item->item_Type)), zhuizongRoot);
    if (!grid)
        return;
    grid->SetCountVisible(false);
    grid->SetBottomCountVisible(true);
    grid->SetTipsVisible(false);
    grid->SetBottomCountText(dropFrom->count, item->needAmount);
}

void ExploreMainUI::SetMiddlePos() {
    const Ref<explore_ITEM> row = explore_Table::Find(curChapter);
    if (!middleRoot || !row)
        return;
    ShowMoneyIcon(*this, moneyImg1, row->moneyType);
    ShowMoneyIcon(*this, moneyImg5, row->moneyType);
    const Ref<map::IPlayerInMap> avatar = mapUI ? mapUI->playerInMap() : nullptr;
    const Ref<Component> figure = As<Component>(avatar);
    // Puts the panel on the figure first, because CheckRectLR3D shifts it from where it stands.
    // Without a figure it is shown where it is.
    if (figure)
        middleRoot->SetPosition(figure->node()->position());
    SetActive(middleRoot, true);
    if (figure)
        CheckRectLR3D(figure->node(), middleRoot);
}

// Moves the panel to the side of the figure that has room and mirrors its window to match. The
// shifts are added to the current local position, so rect must be put back on the source before
// each call, as SetMiddlePos does.
void ExploreMainUI::CheckRectLR3D(const Ref<Node>& source, const Ref<Node>& rect) {
    if (!middleObjUI || !source || !rect)
        return;
    const Ref<Node> canvas = node();
    const Vector3 a = canvas->InverseTransformPoint(source->position());
    const Vector3 b = canvas->InverseTransformPoint(middleObjUI->position());
    const float w = middleObjUI->size().x;
    const Vector2 panel = rect->size();
    Vector3 at = rect->localPosition();
    const Vector3 scale = middleWindow ? middleWindow->localScale() : Vector3{1, 1, 1};
    Vector3 mirrored = scale;
    // The panel goes right if the figure's right edge plus the panel's width stays inside
    // middleObjUI's right edge. With b.x 0, w 1200, a figure 80 wide and a panel 400 wide, a.x =
    // 100 gives 540 < 600, so right by 200; a.x = 200 gives 640, so left by 200.
    if (a.x + 0.5f * source->size().x + panel.x < b.x + 0.5f * w) {
        at.x += 0.5f * panel.x;
        // The size comes from fabs and only the sign is chosen, so a scale mirrored by an earlier
        // call does not flip back.
        mirrored.x = -std::fabs(scale.x);
    } else {
        at.x -= 0.5f * panel.x;
        mirrored.x = std::fabs(scale.x);
    }
    // Compares distances from the canvas origin, not signed heights: a figure nearer to it than
    // middleObjUI gets the panel a full height up, otherwise 0.7 of its height down.
    if (std::fabs(a.y) < std::fabs(b.y)) {
        at.y += panel.y;
        mirrored.y = std::fabs(scale.y);
    } else {
        at.y -= 0.7f * panel.y;
        mirrored.y = -std::fabs(scale.y);
    }
    rect->SetLocalPosition(at);
    if (middleWindow)
        middleWindow->SetLocalScale(mirrored);
}

void ExploreMainUI::ReturmAdvanture() {
    const Ref<UIMgr> ui = UIMgr::singleton();
    // Read before the close, so nothing of the window is needed afterwards. A window opened with
    // data just closes; one opened without it goes back to the main line.
    const bool fromHub = !dropFrom;
    ui->Close(ExploreMainName);
    if (fromHub)
        ui->OpenAsync(main_line::MainLineName);
}

void ExploreMainUI::OpenStoreHouse() {
    UIMgr::singleton()->OpenAsync(ExploreStoreHouseMainName);
}

// Fills explorePos with stops up to about 30 units from the chapter on either axis. Without a
// money title the ceiling is taken 1000 above the chapter, too high to matter.
void ExploreMainUI::RefPos(Vector3 pos3) {
    const float top = TopMoneyRoot ? node()->InverseTransformPoint(TopMoneyRoot->position()).y : pos3.y + 1000;
    explorePos.Clear();
    for (int key = 0; key < StopCount; ++key) {
        const int r1 = BaseRandom::Next(-30, 30);
        const int r2 = BaseRandom::Next(-30, 30);
        // Keeps stops at least 50 below the title. With pos3.y 400 and top 430 the cap is 380, so
        // an r2 of 10 gives 380 and an r2 of -25 gives 375.
        explorePos.Set(key, Vector2{pos3.x + r1, std::min(pos3.y + r2, top - 50)});
    }
}

void ExploreMainUI::OnClickItem(int num) {
    Explore(num);
}

// num is passed on as the exploration's type. A null answer adds no entries, but stops left from
// an earlier exploration are still walked to and the counts are still refreshed.
Task<> ExploreMainUI::Explore(int num) {
    const Ref<ExploreResultData> answer =
        co_await GetPlayerLogic<IExploreClientLogic>()->Explore(curChapter, static_cast<ExploreTypeEnum>(num));
    // The window may have been closed while the server answered.
    if (hasDestroy())
        co_return;
    if (answer && exploreResultRoot)
        for (const Ref<RewardSetInfo>& rewards : answer->Rewards) {
            // Numbering goes on from the entries already listed: with two present the new one is
            // number 3 and child 2. Arrive relies on this when it looks up key k as child k - 1.
            const int n = exploreResultRoot->childCount();
            const Ref<Node> made = AddGameInstance(ResultPath, exploreResultRoot);
            const Ref<ExploreResultItem> entry = made ? made->Get<ExploreResultItem>() : nullptr;
            if (!entry)
                continue;
            made->SetName(Format("result{0}", n + 1));
            const auto data = New<ExploreResultShowItemData>();
            data->index = n + 1;
            data->Reward = rewards;
            if (dropFrom && dropFrom->itemData) {
                // Every entry gets its own copy of the tracked item's id and type, so it counts
                // only its own finds; the window's total must not rise before the box opens.
                data->dropFrom = New<DropFromItemData>();
                data->dropFrom->itemData = New<goods_source::GoodSourceItemData>();
                data->dropFrom->itemData->item_Id = dropFrom->itemData->item_Id;
                data->dropFrom->itemData->item_Type = dropFrom->itemData->item_Type;
            }
            entry->Init(data);
            // Hidden until the figure reaches its stop; Arrive turns it on.
            made->SetActive(false);
            if (explorePos.Count() > 0)
                exploreResultPos[n + 1] = explorePos[BaseRandom::Next(0, explorePos.Count())];
        }
    if (!exploreResultPos.empty()) {
        exploreIng = true;
        MyWalk(exploreResultPos.begin()->second);
    }
    RefreshCount();
}

void ExploreMainUI::OnPlayerArrive() {
    Arrive();
}

// Runs at the end of each walk. Outside an exploration it only shows the panel at the chapter;
// during one it handles the front stop, removes it and either walks to the next or ends the
// exploration.
Task<> ExploreMainUI::Arrive() {
    if (!exploreIng) {
        SetMiddlePos();
        co_return;
    }
    if (!exploreResultPos.empty()) {
        // Key and position are copied, because another exploration may change exploreResultPos
        // while this one waits for the box.
        const auto [k, p] = *exploreResultPos.begin();
        const Ref<Node> entry = exploreResultRoot && exploreResultRoot->children().HasIndex(k - 1)
                                    ? exploreResultRoot->children()[k - 1]
                                    : nullptr;
        if (entry) {
            // A stop on show is not shown again by a second arrival (an exploration started during its box walks to
            // it); the running stop walks on when its box has opened.
            if (showingStop)
                co_return;
            showingStop = true;
            entry->SetActive(true);
            SetResultPos();
            if (const Ref<map::IPlayerInMap> avatar = mapUI->playerInMap())
                avatar->Win();
            mapUI->ExploreLoadBox({p.x, p.y, 0});
            mapUI->PlayBox();
            const Ref<ExploreResultItem> result = entry->Get<ExploreResultItem>();
            if (result)
                result->Active();
            // The condition holds the map itself rather than the window, so polling it does not
            // touch the window's fields.
            const Ref<map::IMapUI> map = mapUI;
            co_await TimeMgr::singleton()->ConditionAsync([map] { return !map->IsPlayBox(); }, 0, 0.1);
            showingStop = false;
            if (hasDestroy())
                co_return;
            // The entry counted its finds when it was made; they join the total only now, so the
            // tracker rises together with the opened box.
            if (dropFrom && dropFrom->itemData && result && result->exploreResultData &&
                result->exploreResultData->dropFrom) {
                dropFrom->count += result->exploreResultData->dropFrom->count;
                RefreshZhuiZong();
            }
        }
        // A stop whose entry is gone is dropped here too, without a box, so the walk cannot stick
        // on it.
        exploreResultPos.erase(k);
    }
    if (exploreResultPos.empty()) {
        exploreIng = false;
        // Reached once the last stop is done: clearing exploreIng first lets chapters be changed
        // again, and the panel returns.
        SetMiddlePos();
    } else {
        MyWalk(exploreResultPos.begin()->second);
    }
}

void ExploreMainUI::SetResultPos() {
    if (scrollRect)
        StartRoutine(SetContentPos());
}

// The two frames give the layout time to take in the entry Arrive has just turned on before the
// list's height is read; elastic movement returns a tenth of a second later.
Routine ExploreMainUI::SetContentPos() {
    // Held at the ends, the list comes to rest on its newest entry rather than springing past it.
    const Ref<ScrollView> view = scrollRect;
    view->movement = ScrollMovement::Clamped;
    co_await NextFrame();
    co_await NextFrame();
    if (exploreResultRoot)
        exploreResultRoot->SetLocalPosition({exploreResultRoot->localPosition().x, exploreResultRoot->size().y, 0});
    co_await Seconds(0.1f);
    if (view)
        view->movement = ScrollMovement::Elastic;
}

void ExploreChapterItem::Describe(Class<ExploreChapterItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ExploreChapterItem::guankaText>();
    c.Field<&ExploreChapterItem::bgMap>();
    c.Field<&ExploreChapterItem::rewardRoot>();
    c.Field<&ExploreChapterItem::onChoose>();
    c.Field<&ExploreChapterItem::costTxt>();
    c.Field<&ExploreChapterItem::unlockState>();
    c.Field<&ExploreChapterItem::unlock_LevelTxt>();
    c.Field<&ExploreChapterItem::unlock_StageTxt>();
    c.Field<&ExploreChapterItem::unlock_RiskerTxt>();
    c.Field<&ExploreChapterItem::moneyImg>();
    c.Method<&ExploreChapterItem::OnClickBtn>();
}

// Fills the row from the tables, and for a closed chapter adds the conditions that open it. An
// unknown chapter keeps its data but draws nothing.
void ExploreChapterItem::Init(const Ref<ExploreChapterItemData>& data) {
    exploreChapterItemData = data;
    const Ref<explore_ITEM> row = explore_Table::Find(data->id);
    if (!row)
        return;
    SetText(costTxt, row->count);
    if (bgMap && !row->mapimg.empty())
        UIResourceMgr::singleton()->LoadSceneMapImg(bgMap, row->mapimg);
    if (const Ref<explore_s_ITEM> texts = explore_s_Table::Find(row->ID))
        SetText(guankaText, texts->name);
    const Ref<IExploreClientLogic> logic = GetPlayerLogic<IExploreClientLogic>();
    if (rewardRoot) {
        // Old grids are removed first, so a second Init does not add to them.
        DestroySubTrans(rewardRoot);
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(row->ShowRewards, rewardRoot, false);
    }
    ShowMoneyIcon(*this, moneyImg, row->moneyType);
    if (data->canChallenge) {
        SetActive(unlockState, false);
        return;
    }
    SetActive(unlockState, true);
    const Ref<system_open::IMenu_Data> menu =
        GetPlayerLogic<system_open::ISystemOpenClinetLogic>()->GetMenuData(row->systemOpenID);
    if (!menu)
        return;
    // Shows one unlock condition, or hides its label when the value is -1, meaning there is none.
    // A level of 30 not yet reached gives LevelText with "F57C57" and "30"; once reached, the
    // colour is "75D3B1".
    const auto line = [](const Ref<Label>& text, int value, int textId, const auto& met, const auto& argument) {
        SetActive(text, value != -1);
        if (value != -1)
            SetText(text, ClientText(textId, Hex(met(value) ? Green : Red), argument(value)));
    };
    line(
        unlock_LevelTxt, menu->unlockLevel(), LevelText, [&](int v) { return logic->LevelIsOk(v); },
        [](int v) { return std::to_string(v); });
    line(
        unlock_StageTxt, menu->unLockMainLineID(), StageText, [&](int v) { return logic->StageIsOk(v); },
        [&](int v) { return logic->GetStageName(v); });
    line(
        unlock_RiskerTxt, menu->unLockRiskerLevel(), RiskerText, [&](int v) { return logic->RiskIsOk(v); },
        [&](int v) { return logic->GetRiskName(v); });
}

void ExploreChapterItem::OnClickBtn() {
    // Hands the row's own data back, which lets one handler, OnChapterClick, serve all rows.
    if (exploreChapterItemData && exploreChapterItemData->OnClickEvent)
        exploreChapterItemData->OnClickEvent(exploreChapterItemData);
}

void ChallengePointItem::Describe(Class<ChallengePointItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ChallengePointItem::curPoint>();
    c.Field<&ChallengePointItem::maxPoint>();
    c.Field<&ChallengePointItem::replyRoot>();
    c.Field<&ChallengePointItem::replyTime>();
    c.Field<&ChallengePointItem::moneyImg>();
    c.Method<&ChallengePointItem::OnClickBtn>();
}

// The data is stored first, since RefreshCount does nothing without it. The countdown part is
// shown only for ExplorePoint.
void ChallengePointItem::Init(const Ref<ChallengePointItemData>& data) {
    itemdata = data;
    ShowMoneyIcon(*this, moneyImg, data->Id);
    if (replyRoot) {
        SetActive(replyRoot, data->Id == static_cast<int>(money::Currency::ExplorePoint));
        if (data->Id == static_cast<int>(money::Currency::ExplorePoint))
            ShowTime();
    }
    GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction.Add<&ChallengePointItem::MoneyLogic_ChangeMoneyAction>(
        this);
    RefreshCount();
}

// Shows the owned amount and, given a label for it, the limit. For ExplorePoint the countdown
// shows only below the limit: 3 of 5 shows it, 5 of 5 hides it. With no money record the limit
// counts as 0.
void ChallengePointItem::RefreshCount() {
    if (!itemdata)
        return;
    const Ref<money::IMoneyLogic> money = GetPlayerLogic<money::IMoneyLogic>();
    const auto currency = static_cast<money::Currency>(itemdata->Id);
    const int64_t owned = money->GetMoneyCount(currency);
    SetText(curPoint, owned);
    int64_t limit = 0;
    if (maxPoint) {
        const Ref<money::IMoneyDBData> record = money->GetMoneyDBData(currency);
        limit = record ? record->I_addLimit() : 0;
        SetText(maxPoint, limit);
    }
    if (currency == money::Currency::ExplorePoint) {
        SetActive(replyRoot, owned < limit);
        ShowTime();
    }
}

// Init and every refresh may call this, so the running timer is cancelled before a new one is
// stored and a single one is left. The exchange empties _timer first, so a handle is not cancelled
// twice.
void ChallengePointItem::ShowTime() {
    if (const Ref<IEventHandle> running = std::exchange(_timer, nullptr))
        running->Cancle();
    _timer = TimeMgr::singleton()->AddEvent(1, Bind(this, [this] { UpdateTime(); }));
}

// Writes the time left until the currency's next refill. A refresh id without a loop, or with one
// that is not a CycleItem, is logged and leaves the text as it was.
void ChallengePointItem::UpdateTime() {
    const int id = GetPlayerLogic<IExploreClientLogic>()->GetMoneyRefreshId();
    const Ref<RefreshMgr> refreshes = RefreshMgr::singleton();
    const Ref<LoopItem> loop = refreshes ? refreshes->LoopItemMap(id) : nullptr;
    if (!loop) {
        MyLog::LogWarning("RefreshTime refreshid not exist {0}", id);
        return;
    }
    const auto cycle = As<CycleItem>(loop->timeItem);
    if (!cycle) {
        MyLog::LogWarning("RefreshShopTime loopitem.timeItem cannot convert to  CycleItem{0}", id);
        return;
    }
    const int64_t now = TimeMgr::singleton()->curTime().totalSecondL;
    // What is left of the current cycle. With a loop of 300 begun at 1000, now = 1720 is 120 into
    // its cycle, leaving 180. Exactly on a boundary it gives the full 300, not 0. m_LoopTime must
    // not be zero.
    const int64_t left = cycle->m_LoopTime - ((now - cycle->m_BeginTime) % cycle->m_LoopTime);
    SetText(replyTime, TimeTool::SwitchLeftSecondToHMS(static_cast<int>(left)));
}

// Only changes of ExplorePoint refresh the item from here; the other currencies are redrawn by the
// window's own RefreshCount after an exploration or a purchase.
void ChallengePointItem::MoneyLogic_ChangeMoneyAction(const Ref<Object>& obj) {
    const auto record = As<money::SC_Money_Item>(obj);
    if (record && record->mType == money::Currency::ExplorePoint)
        RefreshCount();
}

void ChallengePointItem::OnClickBtn() {
    if (itemdata && itemdata->OnClickEvent)
        itemdata->OnClickEvent();
}

void ChallengePointItem::DestroyImp() {
    UIItemWidget::DestroyImp();
    // TimeMgr keeps the event, not the item, so it is cancelled here to stop the ticking when the
    // item goes.
    if (const Ref<IEventHandle> running = std::exchange(_timer, nullptr))
        running->Cancle();
}

void ExploreResultItem::Describe(Class<ExploreResultItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ExploreResultItem::indexText>();
    c.Field<&ExploreResultItem::rewardRoot>();
    c.Field<&ExploreResultItem::tweenRoot>();
    c.Method<&ExploreResultItem::OnClickBtn>();
}

// Lists the rewards as normal, tequan and then special, and counts the tracked item among them.
// The data is shared, not copied, so Arrive reads the count from the same object.
void ExploreResultItem::Init(const Ref<ExploreResultShowItemData>& data) {
    exploreResultData = data;
    SetText(indexText, ClientText(EntryTitleText, data->index));
    if (!data->Reward)
        return;
    // Without a place for the items the entry still counts what it found of the tracked item.
    const auto add = [this](const Ref<RewardSet>& set, bool isbao, bool istequan) {
        if (!set || !rewardRoot)
            return;
        for (const Reward& reward : set->rewards)
            if (const Ref<Node> made = AddGameInstance(MyItemPath, rewardRoot))
                if (const Ref<MyItem> item = made->Get<MyItem>())
                    item->Init(reward, isbao, istequan);
    };
    add(data->Reward->normalReward, false, false);
    add(data->Reward->tequanReward, false, true);
    add(data->Reward->specialRewards, true, false);
    if (!data->dropFrom || !data->dropFrom->itemData)
        return;
    const auto& tracked = *data->dropFrom->itemData;
    // Type and id must both match, and all three sets count: 3 in the normal set and 2 in the
    // special one add 5. A missing set is skipped.
    for (const Ref<RewardSet>& set :
         {data->Reward->normalReward, data->Reward->tequanReward, data->Reward->specialRewards})
        if (set)
            for (const Reward& reward : set->rewards)
                if (static_cast<int>(reward.subType) == tracked.item_Type && reward.id == tracked.item_Id)
                    data->dropFrom->count += static_cast<int>(reward.count);
}

// Called by Arrive once the entry is visible. The shine hangs on the tweens' end, so without
// tweenRoot there is none.
void ExploreResultItem::Active() {
    if (!tweenRoot)
        return;
    // The run gives each child its tweens afresh, so the end calls go on after it has begun.
    tweenRoot->RunTween();
    tweenRoot->AddOneEndCallBack(Bind(this, [this](const Ref<Node>& tr) { ItemTweenEnd(tr); }));
}

void ExploreResultItem::ItemTweenEnd(const Ref<Node>& tr) {
    // Children that are not a MyItem are passed over.
    if (const Ref<MyItem> item = tr ? tr->Get<MyItem>() : nullptr)
        item->ShowRewardEffect();
}

void MyItem::Describe(Class<MyItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MyItem::isBaoZang>();
    c.Field<&MyItem::itemRoot>();
    c.Field<&MyItem::effectInRect>();
    c.Method<&MyItem::OnClickBtn>();
}

// Looks upward from the node, so the item must already stand under its list and window. The list's
// viewport is preferred to its own node as the rectangle, and with no list above there is none.
void MyItem::SetEffectInRect() {
    if (!effectInRect)
        return;
    const Ref<View> window = node()->GetAbove<View>();
    const Ref<Canvas>& canvas = window ? window->RootCanvas() : nullptr;
    effectInRect->rootCamera = canvas ? canvas->camera() : nullptr;
    const Ref<ScrollView> list = node()->GetAbove<ScrollView>();
    effectInRect->rect = list ? (list->viewport ? list->viewport : list->node()) : nullptr;
}

void MyItem::Init(const Reward& reward, bool isbao, bool istequan) {
    SetEffectInRect();
    SetActive(isBaoZang, isbao);
    if (!itemRoot)
        return;
    const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
    // A tequan reward is wrapped alone in a Privilege group, so the grid is made by way of its
    // group. This path sets neither mGrid nor bBao, so it brings no shine.
    if (istequan) {
        const auto groups = New<RewardGroupSet>();
        const auto one = New<RewardSet>();
        one->AddRewardList({reward});
        groups->AddRewardSet(eRewardGroupType::Privilege, one);
        rewards->CreateRewardGrids(groups, itemRoot, true);
        return;
    }
    mGrid = rewards->CreateRewardGrid(reward, itemRoot, true);
    // The shine needs both a special reward and a grid to sit on.
    bBao = mGrid && isbao;
}

void MyItem::ShowRewardEffect() {
    if (!bBao || !mGrid)
        return;
    const Ref<Node> grid = mGrid->GetTransform();
    if (!grid)
        return;
    if (const Ref<UIEffect> shine = UIEffectMgr::singleton()->CreateEffect("Ui_Shine_Ty_Better01", grid)) {
        const Vector2 size = grid->size();
        // The effect is taken as 100 units wide and high at scale 1, so a grid of 120 by 90 scales
        // it to 1.2 and 0.9.
        shine->node()->SetLocalScale({size.x / 100, size.y / 100, 1});
        if (effectInRect)
            effectInRect->AddUIEffect(shine);
    }
}

} // namespace game::explore
