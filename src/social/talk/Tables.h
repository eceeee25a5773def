#pragma once

// The dialogue is table data only. A talk names its first message, each message the next one; a message shows up to
// three persons and may first play an event, which is a list of behaviours with the delay that follows each.

#include "base/Dict.h"
#include "base/Enum.h"
#include "base/NullableString.h"
#include "tables/SingletonTable.h"
#include "tables/rows/texts/TalkMessages.h"

namespace game::talk {

GAME_ENUM(TalkBehaviorEnum, FadeIn = 101, SlideInto = 102, FadeOut = 103, SlideOut = 104, RedScreen = 105,
          UnderAttack = 106, NormalToBlack = 107, BlackToNormal = 108, ScreenShake = 109, WhilteScreenTwinkle = 110,
          PlaySound = 111, RoleFace = 112);

struct talk_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int msgStartID = 0;
};

/// A person on stage. `img` is the name of the portrait model.
struct talkPerson_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string img;
    int layer = 0; // 1 leaves the portrait's drawing order alone
};

/// The name of the person with the same id; "{myname}" stands for the player's.
struct talkPerson_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
};

struct TalkEvent_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    List<int> TalkBehaviorID; // -1 is an empty slot
    List<float> time_lag;     // the seconds that follow the behaviour of the same index
    /// Behaviour to its delay, in column order; an id given twice keeps its first delay.
    Dict<int, float> behaviorDic;
};

struct TalkBehavior_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    TalkBehaviorEnum kind() const { return static_cast<TalkBehaviorEnum>(type); }

    int id = 0;
    int type = 0;
    std::string parameter1;
    std::string parameter2;
    std::string parameter3;
    std::string parameter4;
    int is_hidden = 0; // the dialogue box meanwhile: 1 all of it, 2 the role area only, else nothing
};

struct talk_Table : SingletonTable<talk_Table, talk_ITEM> {};
struct talkMsg_Table : SingletonTable<talkMsg_Table, talkMsg_ITEM> {};
struct talkMsg_s_Table : SingletonTable<talkMsg_s_Table, talkMsg_s_ITEM> {};
struct talkPerson_Table : SingletonTable<talkPerson_Table, talkPerson_ITEM> {};
struct talkPerson_s_Table : SingletonTable<talkPerson_s_Table, talkPerson_s_ITEM> {};
struct TalkEvent_Table : SingletonTable<TalkEvent_Table, TalkEvent_ITEM> {};

/// Its rows are checked once loaded; a bad one is reported and stays.
struct TalkBehavior_Table : SingletonTable<TalkBehavior_Table, TalkBehavior_ITEM> {
    void InitImp(TableInitType initType) override;
};

} // namespace game::talk
