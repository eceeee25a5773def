#pragma once

#include "base/NullableString.h"
#include "tables/Table.h"

namespace game {

/// One step of a dialogue. Each of the three places has a person (below 1: nobody), a status (1: speaking) and an
/// expression.
struct talkMsg_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    static void Describe(Class<talkMsg_ITEM>& c);

    int id = 0;
    int nextTalkID = 0; // below 1 ends the talk
    int leftPersonID = 0;
    int leftPersonStatus = 0;
    int left_face = 0;
    int midPersonID = 0;
    int midPersonStatus = 0;
    int mid_face = 0;
    int rightPersonID = 0;
    int rightPersonStatus = 0;
    int right_face = 0;
    int soundID = 0;
    NullableString bgImg; // empty keeps the current background
    NullableString centerImg;
    int TalkEventID = 0;
    int skipmark = 0; // where skipping leads; below 1 it ends the talk
};

/// The text of the step with the same id.
struct talkMsg_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    static void Describe(Class<talkMsg_s_ITEM>& c);

    int id = 0;
    NullableString msg;
};

template <>
inline constexpr bool IsProtoRow<talkMsg_ITEM> = true;
template <>
inline constexpr bool IsProtoRow<talkMsg_s_ITEM> = true;

} // namespace game
