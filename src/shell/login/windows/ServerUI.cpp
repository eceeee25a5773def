/*
 * Lists the servers in two tabs that share one set of entries. CreateImp builds an entry for each
 * server, and OnStart turns on the first toggle. A tab's handler sorts serverInfos, sets each
 * entry's visibility and flag, and lets ReArrangeServers carry the order over to the nodes. The
 * sort functions read the character that ServerInfoUI::Init has stored, so entries have to be
 * initialised before a tab is shown.
 */
#include "shell/login/windows/ServerUI.h"

#include "engine/canvas/controls/Toggle.h"
#include "shell/login/LoginPlugin.h"
#include "shell/login/windows/ServerInfoUI.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {
namespace {

using Entry = Ref<ServerInfoUI>;

// Each tells whether `a` is shown before `b`.

/// Characters first, the one that was played last at the top.
bool SortAll(const Entry& a, const Entry& b) {
    if (a->Player() && b->Player())
        return a->Player()->lastOnLineTime > b->Player()->lastOnLineTime;
    // Two entries without a character give false both ways and count as equal, as a sort requires.
    return !a->Player().IsNull();
}

bool SortRecommand(const Entry& a, const Entry& b) {
    const bool recommended = a->ServerData()->isRecommend;
    // Recommended servers come first; within each half SortAll decides.
    return recommended != b->ServerData()->isRecommend ? recommended : SortAll(a, b);
}

/// Characters by rising level, then the newest servers.
bool SortOtherAll(const Entry& a, const Entry& b) {
    if (a->Player() && b->Player())
        return a->Player()->level < b->Player()->level;
    // Exactly one of the two has a character here, as the case of both has returned above.
    if (a->Player() || b->Player())
        return !a->Player().IsNull();
    // A higher app_id counts as newer: 12 comes before 11.
    return a->ServerData()->app_id > b->ServerData()->app_id;
}

} // namespace

void ServerUI::Describe(Class<ServerUI>& c) {
    c.Base<View>();
    c.Field<&ServerUI::serverRoot>();
    c.Field<&ServerUI::toggles>();
    c.Field<&ServerUI::toggleGroup>();
    c.Field<&ServerUI::changeTween>();
    c.Method<&ServerUI::RecommendServerOnClick>();
    c.Method<&ServerUI::AllServerOnClick>();
}

void ServerUI::CreateImp() {
    serverInfos = ShowWidgets<ServerInfoUI>("UI/Login/ServerInfo", serverRoot,
                                            LoginPlugin::singleton()->loginData->servers, &ServerInfoUI::Init);
}

void ServerUI::SwitchToogle(int index) {
    // Switched off first, so that the wanted toggle changes from off to on even if it was on
    // before.
    toggleGroup->SwitchAllOff();
    toggles[index]->SetOn(true);
}

void ServerUI::RecommendServerOnClick(bool isOn) {
    // The tab that is being left reports false; only the one turned on rebuilds the list.
    if (!isOn)
        return;
    serverInfos.Sort(SortRecommand);
    for (const Entry& entry : serverInfos) {
        entry->Show(entry->ServerData()->isRecommend);
        entry->InitFlag(ServerInfoFlag::Recommand);
    }
    ReArrangeServers();
}

void ServerUI::AllServerOnClick(bool isOn) {
    if (!isOn)
        return;
    // The first sort only finds the entry for the top. It is taken out while the rest is sorted by
    // other rules, then put back. With characters of level 20 (played last), 40 and 5, the order
    // becomes 20, 5, 40.
    serverInfos.Sort(SortAll);
    if (!serverInfos.IsEmpty()) {
        const Entry first = serverInfos[0];
        serverInfos.RemoveAt(0);
        serverInfos.Sort(SortOtherAll);
        serverInfos.Insert(0, first);
    }
    for (const Entry& entry : serverInfos) {
        entry->Show(true);
        entry->InitFlag(ServerInfoFlag::Common);
    }
    ReArrangeServers();
}

void ServerUI::ReArrangeServers() {
    // Hidden entries get an index as well, so a node's place equals its place in serverInfos.
    for (int i = 0; i < serverInfos.Count(); ++i)
        serverInfos[i]->node()->SetSiblingIndex(i);
    if (changeTween)
        changeTween->RunTween();
}

} // namespace game
