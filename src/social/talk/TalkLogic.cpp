/*
 * Turns talk ids into windows, backdrops and message summaries by following table rows: a talk
 * gives its first message, and each message gives the next. The ShowTalk family looks the row up
 * before touching the UI, so an unknown id leaves an open dialogue as it was. The full-screen path
 * may hand a new talk to the live window, while the other path goes through UIMgr::Open with a
 * config of its own. The backdrop and summary methods walk the message chain themselves and need
 * no dialogue window.
 */
#include "social/talk/TalkLogic.h"

#include "base/Set.h"
#include "framework/log/MyLog.h"
#include "resources/sets/ResourceSet.h"
#include "social/talk/Tables.h"
#include "social/talk/api/Windows.h"
#include "social/talk/ui/TalkBGCommonUI.h"
#include "social/talk/ui/TalkSelectCommonUI.h"
#include "social/talk/ui/TalkUI.h"
#include "tables/TableMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::talk {
namespace {

constexpr const char* BGCommonTemplate = "UI/Talk/TalkBGCommonUI";

/// Opens the window with `data` and `end`, or gives them to the one already open; one that is closing is left alone.
Ref<TalkUI> OpenOrReuse(const Ref<TalkUIData>& data, Action<> end) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    const Ref<Window> live = ui->FindLive(TalkUIName);
    // No live window, or a live one without a TalkUI view, falls through to a normal open.
    if (const Ref<TalkUI> open = live ? As<TalkUI>(live->view()) : nullptr) {
        open->endCallBack = std::move(end); // first, as the new talk may end at once
        open->SetData(data);
        return open;
    }
    // The view exists only once Open returns, so the callback can't be set before the data here,
    // unlike in the branch above.
    const Ref<TalkUI> view = As<TalkUI>(ui->Open(TalkUIName, data));
    if (view)
        view->endCallBack = std::move(end);
    return view;
}

/// The same, with the screen behind left drawn.
Ref<TalkUI> OpenNotFullScreen(const Ref<TalkUIData>& data) {
    // A fresh config without MakeFullScreen, used in place of the registered one for this call.
    const auto config = New<UIConfig>(TalkUIName, "UI/Talk/TalkUI");
    return As<TalkUI>(UIMgr::singleton()->Open(config, data));
}

Ref<TalkUIData> DataFor(const Ref<talk_ITEM>& row, bool screenShot) {
    const auto data = New<TalkUIData>();
    data->ScreentState = screenShot;
    data->talkItem = row;
    return data;
}

// Logs which of the two steps failed, the template or its widget, so callers just pass the null
// on.
Ref<TalkBGCommonUI> InstantiateBackdrop(const Ref<ResourceSet>& set, const Ref<Node>& parent) {
    const Ref<Node> made = set->AddGameInstanceAsSubObject(BGCommonTemplate, parent);
    if (!made) {
        MyLog::LogError("UI/Talk/TalkBGCommonUI is null");
        return nullptr;
    }
    const Ref<TalkBGCommonUI> widget = made->Get<TalkBGCommonUI>();
    if (!widget)
        MyLog::LogError("TalkBGCommonUI is not in UI/Talk/TalkBGCommonUI");
    return widget;
}

} // namespace

// The leading false selects the overload below, which plays the talk normally and returns the
// concrete view.
Ref<ITalkUILogic> TalkLogic::ShowTalk(int talkID, Action<> endCallBack) {
    return As<ITalkUILogic>(ShowTalk(false, talkID, std::move(endCallBack)));
}

Ref<TalkUI> TalkLogic::ShowTalk(bool ScreenShot, int talkID, Action<> endCallBack) {
    const Ref<talk_ITEM> row = talk_Table::Find(talkID);
    if (!row)
        return nullptr;
    return OpenOrReuse(DataFor(row, ScreenShot), std::move(endCallBack));
}

bool TalkLogic::ShowGameTalk(int talkID, Action<> endCallBack) {
    // The callback has been handed over by now; only whether a window came back is reported.
    return static_cast<bool>(ShowTalk(talkID, std::move(endCallBack)));
}

Ref<ITalkUILogic> TalkLogic::ShowTalk_NotFullScreen(int talkID, Action<> endCallBack) {
    const Ref<talk_ITEM> row = talk_Table::Find(talkID);
    if (!row)
        return nullptr;
    const Ref<TalkUI> view = OpenNotFullScreen(DataFor(row, false));
    if (!view)
        return nullptr;
    view->endCallBack = std::move(endCallBack);
    return As<ITalkUILogic>(view);
}

Ref<ITalkUILogic> TalkLogic::ShowTalk_NotFullScreen(int talkID, const Dict<std::string, std::string>& wvs,
                                                    Action<> endCallBack) {
    const Ref<talk_ITEM> row = talk_Table::Find(talkID);
    if (!row)
        return nullptr;
    const Ref<TalkUIData> data = DataFor(row, false);
    const Ref<TalkUI> view = OpenNotFullScreen(data);
    if (!view)
        return nullptr;
    // The replacements go in before the data, so that the talk set on the next line is shown with
    // them.
    view->Wks(wvs);
    view->SetData(data); // a window that was open already takes this talk too
    view->endCallBack = std::move(endCallBack);
    return As<ITalkUILogic>(view);
}

Ref<ITalkBGCommonUI> TalkLogic::CreateTalkBGCommonUI(const Ref<TalkBGCommonUIData>& commonUIData,
                                                     const Ref<ResourceSet>& set, const Ref<Node>& parent) {
    if (!set) {
        LogError("{0},ResourceSet is null", ToString());
        return nullptr;
    }
    if (!commonUIData) {
        LogError("TalkBGCommonUIData is null,{0}", ToString());
        return nullptr;
    }
    const Ref<TalkBGCommonUI> widget = InstantiateBackdrop(set, parent);
    if (!widget)
        return nullptr;
    widget->SetRightPeopleByModelID(commonUIData->RightmodelID);
    // The left portrait is always this one, since the data names only the right-hand model.
    // Neither portrait is awaited, so the widget is returned without waiting for them.
    widget->SetPerson_LeftAsync("duolin");
    widget->SetSceneBG(commonUIData->sceneid);
    return widget;
}

Ref<ITalkBGCommonUI> TalkLogic::CreateTalkBGCommonUI(int talkID, const Ref<ResourceSet>& set, const Ref<Node>& parent) {
    const Ref<talk_ITEM> row = talk_Table::Find(talkID);
    if (!row) {
        LogError("Talk Item is null ,talkID：{0}", talkID);
        return nullptr;
    }
    const Ref<talkMsg_ITEM> first = talkMsg_Table::Find(row->msgStartID);
    if (!first) {
        LogError("TalkMsgItem is null,talkMsgID:{0}", row->msgStartID);
        return nullptr;
    }

    // The first person met on each side, along the chain.
    int leftPerson = 0;
    // Zero means that nobody has been found for the side yet. With messages (left 5, right 0) and
    // then (left 7, right 9), the result is left 5 and right 9, and the walk stops there.
    int rightPerson = 0;
    Set<int> met;
    // Add fails on an id already met, which ends a chain that loops: in 1, 2, 1 the third step
    // stops the walk. A next id without a row ends it too.
    for (Ref<talkMsg_ITEM> msg = first; msg && met.Add(msg->id); msg = talkMsg_Table::Find(msg->nextTalkID)) {
        if (leftPerson == 0)
            leftPerson = msg->leftPersonID;
        if (rightPerson == 0)
            rightPerson = msg->rightPersonID;
        if (leftPerson != 0 && rightPerson != 0)
            break;
    }

    if (!set)
        return nullptr;
    const Ref<TalkBGCommonUI> widget = InstantiateBackdrop(set, parent);
    if (!widget)
        return nullptr;
    // Takes the setter as a member pointer so that both sides share the lookup. A missing person
    // is logged and leaves that side unset, but the backdrop is still returned.
    const auto showPerson = [&](int personId, Task<> (TalkBGCommonUI::*show)(std::string)) {
        if (const Ref<talkPerson_ITEM> person = talkPerson_Table::Find(personId))
            ((*widget).*show)(person->img);
        else
            LogError("talkperson Item si null,id:{0}", personId);
    };
    showPerson(rightPerson, &TalkBGCommonUI::SetPerson_RightAsync);
    showPerson(leftPerson, &TalkBGCommonUI::SetPerson_LeftAsync);
    // The picture comes from the first message, even where a person was found further along. Its
    // path is used as stored, so this skips SetSceneBG, which would put the background folder in
    // front.
    widget->SetSceneBG_Detail(first->bgImg.str());
    return widget;
}

Task<Ref<ITalkSelectCommonUI>> TalkLogic::CreateTalkSelectCommonUIAsync() {
    // Opening suspends this coroutine, so the caller gets the options only after the window is
    // there.
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(TalkSelectCommonUIName);
    if (!view) {
        LogError("UI/Talk/TalkSelectCommonUI is null");
        co_return nullptr;
    }
    const Ref<ITalkSelectCommonUI> options = view->node()->Get<ITalkSelectCommonUI>();
    if (!options)
        LogError("TalkSelectCommonUI is not in UI/Talk/TalkSelectCommonUI");
    co_return options;
}

Ref<TalkMsgData> TalkLogic::GetTalkMsgShowData(int talkID, int talkMsgID) {
    const Ref<talk_ITEM> row = talk_Table::Find(talkID);
    if (!row) {
        LogError("{0}: talkItem is null,id:{1}", TableMgr::DataError(), talkID);
        return nullptr;
    }
    // The id is settled here once, because the row, the background walk and the text below must
    // all refer to the same message.
    if (talkMsgID < 1)
        talkMsgID = row->msgStartID;
    const Ref<talkMsg_ITEM> msg = talkMsg_Table::Find(talkMsgID);
    if (!msg) {
        LogError("{0}: talkMsg item is null,id；{1}", TableMgr::DataError(), talkMsgID);
        return nullptr;
    }

    // The background in force: the last one set up to this message.
    std::string background;
    Set<int> met;
    // Backgrounds carry over: if messages 1, 2 and 3 have "a/x", none and "a/y", then message 2
    // gets "a/x". For a message that is not on this talk's chain the walk runs to the end, and the
    // last background found is used.
    for (Ref<talkMsg_ITEM> step = talkMsg_Table::Find(row->msgStartID); step && met.Add(step->id);
         step = talkMsg_Table::Find(step->nextTalkID)) {
        if (!step->bgImg.empty())
            background = step->bgImg.str();
        // Tested after the background is taken, so the message's own picture counts.
        if (step->id == talkMsgID)
            break;
    }

    const Ref<talkMsg_s_ITEM> text = talkMsg_s_Table::Find(talkMsgID);
    if (!text) {
        LogError("{0}: talkMsg_s item is null,id；{1}", TableMgr::DataError(), talkMsgID);
        return nullptr;
    }

    const auto data = New<TalkMsgData>();
    // Fills one side. An id of 0 or below leaves the role empty, and a missing person or name row
    // leaves its field as it was, without failing the summary.
    const auto takePerson = [&](int personId, int status, std::string& role) {
        if (personId <= 0)
            return;
        if (const Ref<talkPerson_ITEM> person = talkPerson_Table::Find(personId))
            role = person->img;
        // Status 1 marks the side whose name is shown.
        if (status == 1)
            if (const Ref<talkPerson_s_ITEM> name = talkPerson_s_Table::Find(personId))
                data->talkName = name->name;
    };
    // Left before right matters: when both sides have status 1, the second call overwrites the
    // name.
    takePerson(msg->leftPersonID, msg->leftPersonStatus, data->leftRole);
    takePerson(msg->rightPersonID, msg->rightPersonStatus, data->rightRole);
    data->talkMsg = text->msg.str();
    data->BGFullName = background;
    const size_t slash = background.rfind('/');
    // "Texture/Bg/town" gives "town"; a name without a slash is kept whole.
    data->BGName = slash == std::string::npos ? background : background.substr(slash + 1);
    return data;
}

} // namespace game::talk
