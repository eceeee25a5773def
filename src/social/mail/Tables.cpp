/*
 * Binds the columns of both mail tables to their fields. The strings are the column titles and do
 * not always follow the member names: m_see is bound to "See" and m_vip_level to "vip_lv".
 */
#include "social/mail/Tables.h"

#include "tables/binding/Columns.h"

namespace game::mail {

void Mail_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_title, "title");
    c.FieldTitle(m_content, "content");
    c.FieldTitle(m_sendername, "sendername");
    c.FieldTitle(m_rewardid, "rewardid");
    c.FieldTitle(m_time, "time");
    c.FieldTitle(m_endTime, "endTime");
    c.FieldTitle(m_preload, "preload");
    c.FieldTitle(m_see, "See");
    c.FieldTitle(m_Refresh_ID, "Refresh_ID");
    c.FieldTitle(m_vip_level, "vip_lv");
    c.FieldTitle(m_level, "level");
}

void Mail_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
    c.FieldTitle(text, "text");
}

} // namespace game::mail
