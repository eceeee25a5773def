/*
 * Binds the columns of a message box and checks the two images that its buttons may use.
 */
#include "tables/rows/texts/Msgbox_TableItem.h"

#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"

namespace game {

void Msgbox_TableItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(m_id, "id");
    c.FieldTitle(m_title, "title");
    c.FieldTitle(m_msg, "msg");
    c.FieldTitle(m_okstring, "okstring");
    c.FieldTitle(m_ccstring, "ccstring");
    c.FieldTitle(m_okstringimg, "okstringimg");
    c.FieldTitle(m_ccstringimg, "ccstringimg");
    // Read through TopDisplay(), which takes every value above 0 as true.
    c.FieldTitle(topDisplay, "topDisplay");
    c.FieldTitle(judgingreturnkey, "judgingreturnkey");
}

void Msgbox_TableItem::CheckImp(AssertContont& check) {
    // Both images are optional, so an empty cell is passed over instead of being looked up.
    if (!m_okstringimg.empty())
        check.CheckAtlas(m_okstringimg, "m_okstringimg");
    if (!m_ccstringimg.empty())
        check.CheckAtlas(m_ccstringimg, "m_ccstringimg");
}

} // namespace game
