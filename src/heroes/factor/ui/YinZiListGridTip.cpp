/*
 * Fills two windows from the same factor link row: one shows the row's bonuses beside a tapped
 * node, the other compares the hero's attributes before and after them. The first does nothing on
 * creation and stays unfilled until its opener calls SetData with the target and link id. The
 * second fills itself from its window data as it is created. Both format numbers and names through
 * PlaceFightEnum.
 */
#include "heroes/factor/ui/YinZiListGridTip.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "ui/core/NameLabel.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::factor {
namespace {

using battle::ProType;
namespace PlaceFightEnum = battle::PlaceFightEnum;

// Client texts that take a value's magnitude; the row overload of SetData picks one by the sign,
// so the number passed in has no minus.
constexpr int GainText = 2603;
constexpr int LossText = 2604;

std::string NameOf(ProType type) {
    return PlaceFightEnum::GetProMsg(type, PlaceFightEnum::NoValue);
}

} // namespace

void YinZiListGridTip::Describe(Class<YinZiListGridTip>& c) {
    c.Base<View>();
    c.Field<&YinZiListGridTip::name>();
    c.Field<&YinZiListGridTip::hp>();
    c.Field<&YinZiListGridTip::ap>();
    c.Field<&YinZiListGridTip::ap_a>();
    c.Field<&YinZiListGridTip::hp_a>();
    c.Field<&YinZiListGridTip::rect>();
    c.Field<&YinZiListGridTip::bgObj>();
    c.Field<&YinZiListGridTip::bg2>();
}

void YinZiListGridTip::OnStart() {
    UITween::FadeIn(node(), 0.5f);
    if (bgObj)
        EventTriggerListener::Get(bgObj)->onClick = [](const Ref<Node>&) {
            UIMgr::singleton()->Close(YinZiListGridTipName);
        };
}

void YinZiListGridTip::SetData(const Ref<Node>& target, int factor_links_id) {
    if (!name)
        name = NameLabel(node());
    // Named like node attributes, these two cannot be wired by the template.
    if (!rect)
        rect = node()->FindBelow("rect");
    // The canvas is looked up from the target's view once and then kept, so later targets are
    // measured on that same canvas.
    if (!mCanvas && target)
        if (const Ref<View> owner = target->GetAbove<View>())
            mCanvas = owner->RootCanvas();
    const Ref<factor_link_ITEM> link = factor_link_Table::Find(factor_links_id);
    if (!link) {
        MyLog::LogError("YinZiListGridTip SetData factor_link_item id:{0} is null", factor_links_id);
        return;
    }
    const Ref<factor_link_s_ITEM> text = factor_link_s_Table::Find(factor_links_id);
    if (!text) {
        MyLog::LogError("YinZiListGridTip SetData factor_link_s_item is null factor_links_id:{0}", factor_links_id);
        return;
    }
    SetText(name, text->name);
    // These calls pass false for bChangeVisible, so a bonus of zero is still written out instead
    // of being hidden.
    SetData(ap, NameOf(ProType::Attack), ProType::Attack, link->ap, false);
    SetData(hp, NameOf(ProType::HP_Max), ProType::HP_Max, link->hp, false);
    SetData(ap_a, NameOf(ProType::Attack_Assist), ProType::Attack_Assist, link->ap_a, false);
    SetData(hp_a, NameOf(ProType::HP_Assist), ProType::HP_Assist, link->hp_a, false);

    // The texts are already set here; a missing node or canvas only leaves the panel where it was.
    if (!rect || !target || !mCanvas || !RootCanvas())
        return;
    // Beside the target: its point on its own canvas, kept inside this view's.
    const Ref<Camera> camera = mCanvas->camera();
    // The target's world position goes to the screen and back to a point local to its canvas,
    // through the same camera both ways. No point means no move.
    const std::optional<Vector2> point =
        ScreenToLocal(*mCanvas->node(), WorldToScreen(target->position(), camera), camera);
    if (!point)
        return;
    float x = point->x + target->size().x / 2;
    float y = point->y + target->size().y / 2;
    const Vector2 canvas = RootCanvas()->node()->size();
    const Vector2 panel = bg2 ? bg2->size() : rect->size();
    // The panel extends right and down from the point, and the canvas origin is its centre. On a
    // 1920 by 1080 canvas with a 400 by 300 panel, x = 700 would reach 1100, past 960, so x
    // becomes 560; y = -300 would reach -600, below -540, so y becomes -240.
    if (x + panel.x > canvas.x / 2)
        x = canvas.x / 2 - panel.x;
    if (y - panel.y < -canvas.y / 2)
        y = -canvas.y / 2 + panel.y;
    rect->SetAnchoredPosition({x, y});
}

void YinZiListGridTip::SetData(const Ref<Node>& row, const std::string& text, ProType proType, double v,
                               bool bChangeVisible) {
    // The row must carry the value as its first child; the title label sits on the row itself.
    if (!row || row->children().IsEmpty())
        return;
    const Ref<Label> label = row->Get<Label>();
    SetText(label, text);
    const Ref<Node> valueNode = row->children()[0];
    // With bChangeVisible the limit is 0, so a zero value hides its node. Without it the limit
    // lies just below zero: zero passes and takes the gain text, while -0.5 takes the loss text
    // with 0.5.
    const double limit = bChangeVisible ? 0 : -1e-8;
    if (std::abs(v) > limit) {
        // The label as wide as its text, and the value right after it, as wide as its own.
        if (label)
            row->SetSize(0, label->preferredWidth());
        const Ref<Label> value = valueNode->Get<Label>();
        // The text has to be set before the width is read, since preferredWidth follows the
        // current text.
        SetText(value, ClientText(v >= limit ? GainText : LossText, PlaceFightEnum::GetProValue(proType, std::abs(v))));
        if (value)
            valueNode->SetSize(0, value->preferredWidth());
        valueNode->SetAnchoredPosition({label ? label->preferredWidth() : 0, 0});
        valueNode->SetActive(true);
    } else {
        valueNode->SetActive(false);
    }
}

void YinZiCombinTip::Describe(Class<YinZiCombinTip>& c) {
    c.Base<View>();
    c.Field<&YinZiCombinTip::prosTransform>();
    c.Field<&YinZiCombinTip::attr>();
    c.Field<&YinZiCombinTip::nameText>();
    c.Field<&YinZiCombinTip::oldValue>();
    c.Field<&YinZiCombinTip::newValue>();
    c.Method<&YinZiCombinTip::Close>();
}

void YinZiCombinTip::CreateImp() {
    // If the window was opened without data of this type, nothing is filled in.
    if (const Ref<YinZiCombinWindowData> data = Data<YinZiCombinWindowData>())
        SetData(data->factor_link_id, data->hero);
}

void YinZiCombinTip::SetData(int factor_links_id, const Ref<hero::IHero>& hero) {
    const Ref<factor_link_ITEM> link = factor_link_Table::Find(factor_links_id);
    if (!link || !hero)
        return;
    // Holds only what the section adds. The hero's own set must already include it, because
    // SetAttr works out the old values by subtraction.
    battle::PropertySet change;
    change.Set(ProType::Attack, link->ap);
    change.Set(ProType::HP_Max, link->hp);
    change.Set(ProType::Attack_Assist, link->ap_a);
    change.Set(ProType::HP_Assist, link->hp_a);
    SetAttr(&change, hero->GetPublicPro());
}

void YinZiCombinTip::SetAttr(const battle::PropertySet* change, const battle::PropertySet& heroPros) {
    if (!change || !prosTransform)
        return;
    // The child count of the parent caps the rows in use; gains beyond it are dropped.
    const int rows = prosTransform->children().Count();
    int i = 0;
    for (const ProType type : proTypeList) {
        const double delta = change->Get(type);
        // Attributes without a gain take no row, so the rows fill from the top without gaps. If
        // only HP_Max and HP_Assist grow, they take rows 0 and 1, and the loop at the end hides
        // the rest.
        if (delta <= 0 || i >= rows)
            continue;
        if (nameText.HasIndex(i))
            SetText(nameText[i], NameOf(type));
        // The old value is the present total less the gain: a total of 500 with a gain of 40 shows
        // 460 and then 500.
        if (oldValue.HasIndex(i))
            SetText(oldValue[i], PlaceFightEnum::GetProValue(type, heroPros.Get(type) - delta));
        if (newValue.HasIndex(i))
            SetText(newValue[i], PlaceFightEnum::GetProValue(type, heroPros.Get(type)));
        if (attr.HasIndex(i))
            SetActive(attr[i], true);
        ++i;
    }
    for (; i < rows; ++i)
        if (attr.HasIndex(i))
            SetActive(attr[i], false);
}

void YinZiCombinTip::Close() {
    // The base close runs first, so the battle value change is raised once this window has been
    // closed.
    View::Close();
    GetPlayerLogic<hero::IHeroLogic>()->CreateHeroBattleChange();
}

} // namespace game::factor
