/*
 * Drives a picture or text that floats over one fighter until it fades. The data setters record
 * the role's id, fill and scale the content and start a fade; each update then calls BindRole with
 * that id and the last offset, so the element follows the fighter. Its life ends in Clear, reached
 * from the end of the fade, from missing content or from a role that can't be found, and Clear
 * takes it off the HurtManager before destroying the node.
 */
#include "battle/stage/overlay/RoleImgUI.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/rules/tables/BattleTexts.h"
#include "battle/rules/tables/SkillMsg_Table.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "ui/effects/gradients/UIGradient.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::stage {

void RoleImgUI::Describe(Class<RoleImgUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RoleImgUI::img>();
    c.Field<&RoleImgUI::txt>();
    c.Field<&RoleImgUI::m_height>();
    c.Field<&RoleImgUI::rect>();
    c.Field<&RoleImgUI::group>();
    c.Field<&RoleImgUI::addHeight>();
    c.Field<&RoleImgUI::uIGradientByID>();
}

void RoleImgUI::OnCreate() {
    // References that are already set win; the element's own node and a CanvasGroup on it are just
    // the fallback.
    if (!rect)
        rect = node();
    if (!group)
        group = node()->GetOrAdd<CanvasGroup>();
}

void RoleImgUI::SetNumData(const Ref<Role>& role, const std::string& url, int effectType) {
    rID = role->id;
    imgUrl = url;
    const Ref<battle::BattleTipName_s_Table> table = battle::BattleTipName_s_Table::singleton();
    const std::string word = table ? table->GetKeyToString(url) : std::string();
    // A key without a text gives nothing to show, so the element removes itself before any fade
    // starts.
    if (word.empty()) {
        Clear();
        return;
    }
    if (rect) {
        txt = node()->GetBelow<Label>(Search::All);
        if (txt) {
            txt->SetText(word);
            const float h = std::max(txt->preferredHeight(), 1.0f);
            rect->SetSizeDelta({txt->preferredWidth(), h});
            // Scales the text so that it is drawn m_height tall whatever its font size: a
            // preferred height of 50 with m_height 40 gives 0.8. The floor of 1 on h rules out a
            // division by zero.
            const float s = m_height / h;
            rect->SetLocalScale({s, s, 0});
        }
        effectType == 1 ? DoEffect() : DoEffect1();
    }
}

// Takes its arguments by value, since the coroutine may resume after the caller's own have gone.
Task<> RoleImgUI::SetNumData1(Ref<Role> role, std::string url, int effectType) {
    rID = role->id;
    imgUrl = url;
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (pictures && img)
        co_await pictures->LoadImg(img, UIResourceMgr::GetLanguagePath(url));
    if (!img || !img->sprite()) {
        Clear();
        co_return;
    }
    if (rect) {
        const Vector2 size = img->sprite()->rect.size();
        rect->SetSizeDelta(size);
        const float s = m_height / std::max(size.y, 1.0f);
        rect->SetLocalScale({s, s, 0});
        effectType == 1 ? DoEffect() : DoEffect1();
    }
}

void RoleImgUI::SetTxtData(const Ref<Role>& role, const std::string& v, int skillid) {
    if (skillid > 0 && uIGradientByID)
        if (const auto row = battle::SkillMsg_Table::Find(skillid))
            uIGradientByID->SetColorID(row->nameGradientColorID);
    if (txt)
        txt->SetText(v);
    rID = role->id;
    DoEffect1();
}

void RoleImgUI::BindRole(int id, float offsetY) {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    if (!rect || !field)
        return;
    // Stored so that OnUpdate can repeat the call with the same offset.
    m_bindOffsetY = offsetY;
    const Ref<Role> role = field->FindRole(id);
    if (!role) {
        Clear();
        return;
    }
    Vector3 p = role->node()->position();
    if (addHeight)
        p.y += role->GetHeight();
    Vector2 at = OverlayPoint(p);
    // Lifts the element by half its drawn height: 50 units at scale 0.8 give 20.
    at.y += rect->sizeDelta().y * rect->localScale().y * 0.5f;
    node()->SetLocalPosition({at.x, at.y + offsetY, 0});
}

void RoleImgUI::Fade(float in, float hold, float out) {
    const Ref<CanvasGroup> fade = group;
    if (fade)
        fade->SetAlpha(0);
    // Runs on unscaled time, so slowing or pausing the game clock doesn't stretch the fade.
    const Ref<Sequence> sequence = Sequence::Create(node());
    sequence->Append(Tween::Drive(node(), in, [fade](float x) {
                         if (fade)
                             fade->SetAlpha(x);
                     })->SetUnscaled());
    sequence->AppendInterval(hold);
    sequence->Append(Tween::Drive(node(), out, [fade](float x) {
                         if (fade)
                             fade->SetAlpha(1 - x);
                     })->SetUnscaled());
    // The weak reference keeps the sequence from holding the element alive.
    sequence->AppendCallback([self = Weak<RoleImgUI>(Ref<RoleImgUI>(this))] {
        if (const Ref<RoleImgUI> tip = self.Lock())
            tip->Clear();
    });
    sequence->SetUnscaled();
}

void RoleImgUI::DoEffect() {
    Fade(0.5f, 1.5f, 0.5f);
}

void RoleImgUI::DoEffect1() {
    Fade(0.1f, 0.8f, 0.1f);
}

void RoleImgUI::Clear() {
    // Several paths lead here; the flag is set before the manager is called, so a second or nested
    // call does nothing.
    if (std::exchange(isCleared, true))
        return;
    if (const Ref<HurtManager> numbers = HurtManager::singleton())
        numbers->RemoveRoleImgUI(Ref<RoleImgUI>(this));
    Tween::KillAllOf(node());
    node()->Destroy();
}

} // namespace game::stage
