/*
 * Binds two row types that belong together by id: the steps of a dialogue and the texts spoken in
 * them. Both are bound by field number in Describe and by column title in CollectCustomFields, so
 * a new member needs an entry in each.
 */
#include "tables/rows/texts/TalkMessages.h"

#include "base/Class.h"
#include "tables/binding/Columns.h"

namespace game {

void talkMsg_ITEM::Describe(Class<talkMsg_ITEM>& c) {
    c.Base<TableItem>();
    // Subtype numbers under TableItem must differ from one another; the texts below take 108.
    c.Subtype<TableItem>(107);
    c.Field<&talkMsg_ITEM::id>(1);
    c.Field<&talkMsg_ITEM::nextTalkID>(2);
    // The three places repeat the same trio of person, status and face: 3 to 5 for the left, 6 to
    // 8 for the middle, 9 to 11 for the right.
    c.Field<&talkMsg_ITEM::leftPersonID>(3);
    c.Field<&talkMsg_ITEM::leftPersonStatus>(4);
    c.Field<&talkMsg_ITEM::left_face>(5);
    c.Field<&talkMsg_ITEM::midPersonID>(6);
    c.Field<&talkMsg_ITEM::midPersonStatus>(7);
    c.Field<&talkMsg_ITEM::mid_face>(8);
    c.Field<&talkMsg_ITEM::rightPersonID>(9);
    c.Field<&talkMsg_ITEM::rightPersonStatus>(10);
    c.Field<&talkMsg_ITEM::right_face>(11);
    c.Field<&talkMsg_ITEM::soundID>(12);
    c.Field<&talkMsg_ITEM::bgImg>(13);
    c.Field<&talkMsg_ITEM::centerImg>(14);
    c.Field<&talkMsg_ITEM::TalkEventID>(15);
    c.Field<&talkMsg_ITEM::skipmark>(16);
}

void talkMsg_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // Several titles differ from the member names, as here and for the persons and statuses, so
    // renaming a member must leave its title alone.
    c.FieldTitle(nextTalkID, "next_talkID");
    c.FieldTitle(leftPersonID, "person_leftID");
    c.FieldTitle(leftPersonStatus, "left_status");
    c.FieldTitle(left_face, "left_face");
    c.FieldTitle(midPersonID, "person_midID");
    c.FieldTitle(midPersonStatus, "mid_status");
    c.FieldTitle(mid_face, "mid_face");
    c.FieldTitle(rightPersonID, "person_rightID");
    c.FieldTitle(rightPersonStatus, "right_status");
    c.FieldTitle(right_face, "right_face");
    c.FieldTitle(soundID, "soundID");
    c.FieldTitle(bgImg, "bgImg");
    c.FieldTitle(centerImg, "centerImg");
    c.FieldTitle(TalkEventID, "TalkEventID");
    c.FieldTitle(skipmark, "skipmark");
}

void talkMsg_s_ITEM::Describe(Class<talkMsg_s_ITEM>& c) {
    c.Base<TableItem>();
    c.Subtype<TableItem>(108);
    // Field numbers count within one type, so 1 can be the id here as well.
    c.Field<&talkMsg_s_ITEM::id>(1);
    c.Field<&talkMsg_s_ITEM::msg>(2);
}

void talkMsg_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(msg, "msg");
}

} // namespace game
