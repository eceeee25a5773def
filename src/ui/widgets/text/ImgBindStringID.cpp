/*
 * Looks up a sprite by string id in `m_list`; the label is compared just once, at the start, so
 * later changes of its text need a call to `SetID`.
 */
#include "ui/widgets/text/ImgBindStringID.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "tables/TableMgr.h"
#include "tables/rows/texts/StringTable.h"

namespace game {

void ImgBindStringID::IDImg::Describe(Class<IDImg>& c) {
    c.Field<&IDImg::m_id>();
    c.Field<&IDImg::m_sprite>();
}

void ImgBindStringID::Describe(Class<ImgBindStringID>& c) {
    c.Base<Component>();
    c.Field<&ImgBindStringID::m_text>();
    c.Field<&ImgBindStringID::m_list>();
}

void ImgBindStringID::SetID(int id) {
    const Ref<Image> image = node()->Get<Image>();
    // The loop does not stop at a match, so of several entries with one id the last decides.
    for (const IDImg& entry : m_list)
        if (image && entry.m_id == id)
            image->SetSprite(entry.m_sprite);
}

void ImgBindStringID::OnStart() {
    // The whole text must equal the client string without colour.
    for (const IDImg& entry : m_list)
        if (m_text && TableMgr::singleton()->_String->GetClientStringNoColor(entry.m_id) == m_text->text())
            SetID(entry.m_id);
}

} // namespace game
