/*
 * Fills the add-friend page with recommended or searched players and lets the player pick the
 * server to search. Showing the page selects the own server and loads a recommended batch; Search
 * replaces it with the matches on currentServer. Both turn the answer into rows with Rows and
 * RefreshPlayerList. SelectServerViewUI builds a button per server, and a pressed button passes
 * its server through that view back to the page. The coroutines test Exists() after waiting, since
 * the page may be gone by then.
 */
#include "social/friends/ui/AddFriendViewUI.h"

#include "engine/canvas/controls/InputField.h"
#include "shell/helpers/words/WordChecks.h"
#include "shell/player/Player.h"
#include "social/friends/Values.h"
#include "social/friends/api/IFriendLogic.h"
#include "social/friends/api/PlayerClientData.h"
#include "social/friends/ui/FriendItemUI.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/text/ImgBindStringID.h"

namespace game::friends {
namespace {

constexpr int SearchTitle = 110015;
constexpr int RecommendedTitle = 110016;
constexpr int ServerNumberText = 110042;
constexpr int EmptyNameTip = 2634;
constexpr int BlockedWordTip = 2627;
constexpr const char* ServerButtonPath = "UI/Friend/ServerButtonItemUI";

// Players without info are left out, so the result can be shorter than the input. The rows share
// the one server given, so the players passed should belong to it.
List<Ref<PlayerClientData>> Rows(const List<PlayerInfoState>& players, const Ref<ServerInfo>& server) {
    List<Ref<PlayerClientData>> rows;
    for (const PlayerInfoState& player : players) {
        if (!player.info)
            continue;
        const auto row = rows.Add(New<PlayerClientData>());
        row->playerInfo = player;
        row->serverInfo = server;
    }
    return rows;
}

} // namespace

void SelectServerViewUI::Describe(Class<SelectServerViewUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SelectServerViewUI::serverItemRoot>();
    c.Field<&SelectServerViewUI::addFriendView>();
    c.Field<&SelectServerViewUI::childsTween>();
    c.Method<&SelectServerViewUI::Close>();
}

void SelectServerViewUI::Show(const List<Ref<ServerInfo>>& serverList) {
    AddReturnInstance(true);
    node()->SetActive(true);
    SetServerList(serverList);
    // Runs after the list is built, so that the buttons to animate exist.
    if (childsTween)
        childsTween->RunTween();
}

void SelectServerViewUI::SetServerList(const List<Ref<ServerInfo>>& serverList) {
    if (!serverItemRoot)
        return;
    // The old buttons go first, since Show fills the list at each opening and they would otherwise
    // pile up.
    for (const Ref<Node>& child : serverItemRoot->children())
        DeleteInstance(child);
    int shown = 0;
    for (const Ref<ServerInfo>& server : serverList)
        if (const Ref<Node> made = AddGameInstance(ServerButtonPath, serverItemRoot)) {
            // The counter rises only for buttons that were made, so the names have no gaps: if the
            // second of three fails, the others are item0 and item1.
            made->SetName(Format("item{0}", shown++));
            if (const Ref<ServerButtonItemUI> button = made->Get<ServerButtonItemUI>())
                button->Init(server, Ref<SelectServerViewUI>(this));
        }
}

void SelectServerViewUI::Close() {
    node()->SetActive(false);
}

void SelectServerViewUI::SelectServer(const Ref<ServerInfo>& server) {
    Close();
    if (addFriendView)
        addFriendView->OnSelectServer(server);
}

void ServerButtonItemUI::Describe(Class<ServerButtonItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ServerButtonItemUI::buttonText>();
    c.Field<&ServerButtonItemUI::serverIDText>();
    c.Field<&ServerButtonItemUI::myServerTag>();
    c.Field<&ServerButtonItemUI::stage>();
    c.Method<&ServerButtonItemUI::SelectServer>();
}

// The info must not be null, as its fields are read at once. The own server may be missing, and
// then no button carries the tag.
void ServerButtonItemUI::Init(const Ref<ServerInfo>& info, const Ref<SelectServerViewUI>& parentView) {
    server = info;
    selectServerView = parentView;
    SetText(buttonText, info->serverName.str());
    SetText(serverIDText, ClientText(ServerNumberText, info->serverID));
    const Ref<ServerInfo> own = GetPlayerLogic<IFriendLogic>()->userServer();
    SetActive(myServerTag, own && own->serverID == info->serverID);
    if (stage)
        stage->SetID(ToNumber(info->state));
}

void ServerButtonItemUI::SelectServer() {
    // The button does not keep its view alive, and a press after the view is gone does nothing.
    if (const Ref<SelectServerViewUI> view = selectServerView.Lock())
        view->SelectServer(server);
}

void AddFriendViewUI::Describe(Class<AddFriendViewUI>& c) {
    c.Base<FriendItemListUIBase>();
    c.Field<&AddFriendViewUI::serverName>();
    c.Field<&AddFriendViewUI::nameInputField>();
    c.Field<&AddFriendViewUI::titleText>();
    c.Field<&AddFriendViewUI::noMoreText>();
    c.Field<&AddFriendViewUI::selectServerViewUI>();
    c.Method<&AddFriendViewUI::GotoSelectServerView>();
    c.Method<&AddFriendViewUI::Search>();
    c.Method<&AddFriendViewUI::ChangeBatchPlayersAsync>();
    c.Method<&AddFriendViewUI::AddAllPlayersAsync>();
}

// A null server is stored too, while the name on screen stays as it was; Search then asks with
// server id 0.
void AddFriendViewUI::SetCurrentServer(const Ref<ServerInfo>& server) {
    currentServer = server;
    if (server)
        SetText(serverName, server->serverName.str());
}

void AddFriendViewUI::OnShow() {
    FriendItemListUIBase::OnShow();
    // Each showing goes back to the own server, so one picked earlier does not carry over.
    SetCurrentServer(GetPlayerLogic<IFriendLogic>()->userServer());
    ChangeBatchPlayersAsync();
}

Task<> AddFriendViewUI::ChangeBatchPlayersAsync() {
    const Ref<IFriendLogic> logic = GetPlayerLogic<IFriendLogic>();
    // Without an answer the list and the name field stay as they were.
    const std::optional<List<PlayerInfoState>> players = co_await logic->GetRecommandListAsync();
    if (!players || !Exists())
        co_return;
    RefreshPlayerList(Rows(*players, logic->userServer()), ShowPlayersType::Recommand_Players);
    if (nameInputField)
        nameInputField->SetText("");
}

Task<> AddFriendViewUI::Search() {
    const std::string name = nameInputField ? nameInputField->text() : std::string();
    // The name is tested before the server call, so an empty or blocked one costs no request and
    // leaves the list alone.
    if (name.empty()) {
        ShowTip(EmptyNameTip);
        co_return;
    }
    if (const Ref<NameCheckMgr> words = NameCheckMgr::singleton(); words && words->is_black(name)) {
        ShowTip(BlockedWordTip);
        co_return;
    }
    // Taken before the wait: if another server is picked meanwhile, the rows still carry the one
    // that was searched.
    const Ref<ServerInfo> server = currentServer;
    const std::optional<List<PlayerInfoState>> found =
        co_await GetPlayerLogic<IFriendLogic>()->RequestSearchAsync(server ? server->serverID : 0, name);
    // A missing answer keeps the old list, while an empty one clears it; RequestSearchAsync has
    // already shown the tip for both.
    if (!found || !Exists())
        co_return;
    RefreshPlayerList(Rows(*found, server), ShowPlayersType::Query_Players);
    PlayChildsTween();
}

void AddFriendViewUI::RefreshPlayerList(const List<Ref<PlayerClientData>>& players, ShowPlayersType showType) {
    BeginLoad();
    for (const Ref<PlayerClientData>& player : players)
        AddRow(player, ToNumber(EEnterPageType::Add_Friend_Page));
    const bool recommended = showType == ShowPlayersType::Recommand_Players;
    SetText(titleText, ClientText(recommended ? RecommendedTitle : SearchTitle));
    // The count must exceed the limit: with 30, a batch of 30 hides the text and 31 shows it.
    // Search results hide it at any length.
    SetActive(noMoreText, recommended && players.Count() > Values::Get().queryPlayerMaxAmount);
    PlayChildsTween();
}

Task<> AddFriendViewUI::AddAllPlayersAsync() {
    List<ObjectNetGuid> players;
    // Asks the rows now in the list, not the last answer, so players whose rows a click has
    // removed are not asked again.
    for (int n = 0; n < childCount(); ++n)
        if (const Ref<FriendItemUI> row = GetChild(n); row && row->Player())
            players.Add(row->Player()->playerInfo.netID());
    const std::optional<ERequestFriendState> state =
        co_await GetPlayerLogic<IFriendLogic>()->RequestAddAllFriendsAsync(players);
    if (!Exists())
        co_return;
    // Without an answer the tip is that of an unknown error, and the players asked stay listed.
    ShowTip(TipOf(state.value_or(ERequestFriendState::Fail_Unknow_Error)));
    if (state)
        ChangeBatchPlayersAsync();
}

void AddFriendViewUI::AfterClickItemBtn(const Ref<FriendItemUI>& itemUI, EClickButtonType buttonType) {
    FriendItemListUIBase::AfterClickItemBtn(itemUI, buttonType);
    // Counted before the removal, so 1 means that the list is about to become empty and a
    // recommended batch is loaded, after a search as well. The row must still hold its player
    // here, whose guid names what to remove.
    const int count = GetItemCount();
    RemoveItem(itemUI->Player()->playerInfo.guid());
    if (count == 1)
        ChangeBatchPlayersAsync();
}

void AddFriendViewUI::GotoSelectServerView() {
    if (selectServerViewUI)
        selectServerViewUI->Show(GetPlayerLogic<IFriendLogic>()->servers().Values());
}

} // namespace game::friends
