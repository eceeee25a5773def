/*
 * Binds the talk tables' columns and checks their contents while loading. TalkEvent_ITEM gathers
 * numbered columns into two lists, which its Init joins into one dictionary of behaviours and time
 * lags. TalkBehavior_Table goes over its rows once they are loaded and tests the text parameters
 * against what each kind of behaviour needs. Faulty data found by these two is logged with the
 * row's id and does not stop the load.
 */
#include "social/talk/Tables.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::talk {
namespace {

/// Every column whose title begins so, in file order; a file may have any number of them.
template <class T>
void BindColumnsStartingWith(Columns& c, List<T>& list, std::string_view prefix) {
    // Emptied first, so that binding the same row again does not append to the old entries.
    list.Clear();
    for (const std::string& title : c.columeNames())
        if (title.starts_with(prefix))
            c.FieldTitle(list.Add(T{}), title);
}

// Only whether the text parses matters; the value is dropped.
bool IsInt(const std::string& text) {
    int value = 0;
    return TryParseInt(text, value);
}

bool IsNumber(const std::string& text) {
    float value = 0;
    return TryParseFloat(text, value);
}

// The part shared by the slides, the fades and UnderAttack: parameter1 must not be empty and
// parameter2 must be an int. Both are tested, so one row can log two errors.
void CheckPortraitAndSlot(const TalkBehavior_ITEM& row) {
    if (row.parameter1.empty())
        MyLog::LogError("{0}:TalkBehavior table item parameter1 is null,id:{1}", TableMgr::DataError(), row.id);
    if (!IsInt(row.parameter2))
        MyLog::LogError("{0}:TalkBehavior table item parameter2 is not int,id:{1}", TableMgr::DataError(), row.id);
}

// Reports only: a row that fails stays in the table as it was read. A new kind of behaviour goes
// unchecked through the default until it gets a case here.
void CheckRow(const TalkBehavior_ITEM& row) {
    switch (row.kind()) {
    case TalkBehaviorEnum::SlideInto:
    case TalkBehaviorEnum::SlideOut:
        // The slides need an int in parameter3 on top of the checks that they share with the
        // fades.
        if (!IsInt(row.parameter3))
            MyLog::LogError("{0}:TalkBehavior table item parameter3 is not int,id:{1}", TableMgr::DataError(), row.id);
        CheckPortraitAndSlot(row);
        break;
    case TalkBehaviorEnum::FadeIn:
    case TalkBehaviorEnum::FadeOut:
    case TalkBehaviorEnum::UnderAttack:
        CheckPortraitAndSlot(row);
        break;
    case TalkBehaviorEnum::RedScreen:
    case TalkBehaviorEnum::NormalToBlack:
    case TalkBehaviorEnum::BlackToNormal:
    case TalkBehaviorEnum::ScreenShake:
    case TalkBehaviorEnum::WhilteScreenTwinkle:
    case TalkBehaviorEnum::PlaySound:
        // These kinds take a fraction as well, so 0.5 passes here where IsInt is used elsewhere.
        if (!IsNumber(row.parameter1))
            MyLog::LogError("{0}:TalkBehavior table item parameter1 is not int or float,id:{1}", TableMgr::DataError(),
                            row.id);
        break;
    case TalkBehaviorEnum::RoleFace:
        // An empty parameter1 is allowed for this kind; only text that is not an int is reported.
        if (!row.parameter1.empty() && !IsInt(row.parameter1))
            MyLog::LogError("{0}:TalkBehavior table item parameter1 is not int,id:{1}", TableMgr::DataError(), row.id);
        break;
    default:
        break;
    }
}

} // namespace

void talk_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(msgStartID, "msg_startID");
}

void talkPerson_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(img, "img");
    c.FieldTitle(layer, "layer");
}

void talkPerson_ITEM::CheckImp(AssertContont& check) {
    // A talk shows the person's illustration, or its painting where the illustration cannot load.
    check.CheckModel("Lihui\\Prefabs\\" + img, "img");
    check.CheckTexture("Texture\\RoleImg\\" + img, "img");
}

void talkPerson_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

void TalkEvent_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // The order of the columns matters: Init pairs the two lists by position, so the nth behaviour
    // column belongs to the nth time_lag column.
    BindColumnsStartingWith(c, TalkBehaviorID, "TalkBehaviorID");
    BindColumnsStartingWith(c, time_lag, "time_lag");
}

// Joins the two lists by index. Behaviours 12, -1, 15 with time lags 0, 2, 5 give 12 with 0 and 15
// with 5; the lag beside the -1 is dropped.
void TalkEvent_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Init fills the dictionary from the start each time, so pairs of an earlier call must not
    // remain.
    behaviorDic.Clear();
    for (int i = 0; i < TalkBehaviorID.Count(); ++i) {
        const int behaviour = TalkBehaviorID[i];
        // -1 marks an unused slot. The second test keeps the index inside time_lag when the file
        // has fewer of those columns; the behaviours beyond it are left out without a log.
        if (behaviour == -1 || i >= time_lag.Count())
            continue;
        // An Error from Add costs only this pair: it is logged and the loop goes on with the next.
        try {
            behaviorDic.Add(behaviour, time_lag[i]);
        } catch (const Error& error) {
            MyLog::LogError("{0}:TalkEvent_ITEM:{1},TalkBehaviorID:{2}:msg:{3}", TableMgr::DataError(), id, behaviour,
                            error.what());
        }
    }
}

void TalkBehavior_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(parameter1, "parameter1");
    c.FieldTitle(parameter2, "parameter2");
    c.FieldTitle(parameter3, "parameter3");
    c.FieldTitle(parameter4, "parameter4");
    c.FieldTitle(is_hidden, "is_hidden");
}

void TalkBehavior_Table::InitImp(TableInitType initType) {
    // The base class's step runs before the rows are gone through.
    SingletonTable::InitImp(initType);
    for (const Ref<TalkBehavior_ITEM>& row : items())
        CheckRow(*row);
}

} // namespace game::talk
