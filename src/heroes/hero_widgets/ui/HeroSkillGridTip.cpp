/*
 * Fills a tip with a skill's name, description, keywords, mana cost and cooldown, then sizes the
 * panel to its text. SetData sets the parts from the skill's tables and passes the description to
 * ShowContent, which shows it plainly and starts a routine that swaps in energy icons a frame
 * later. Resize therefore runs twice, once for each form of the text. SetLocateTarget places the
 * tip separately, and a click closes it by its window name.
 */
#include "heroes/hero_widgets/ui/HeroSkillGridTip.h"

#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/definitions/SkillLookups.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero/api/VoiceTables.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "records/battle/skill/SkillData.h"
#include "resources/config/GameConfig.h"
#include "shell/player/Player.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/TextImage.h"
#include "ui/windows/UIMgr.h"

namespace game::hero_widgets {

namespace {

// Ids of client texts: one wraps a keyword, two are the notes for combo and assist skills, and two
// word a single cooldown and a range.
constexpr int KeyWord = 837;
constexpr int ComboNote = 2903;
constexpr int AssistNote = 2904;
constexpr int CoolDownOne = 829;
constexpr int CoolDownRange = 830;
constexpr float TipPlaneDistance = 80;

} // namespace

void HeroSkillKeyDesItem::Describe(Class<HeroSkillKeyDesItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HeroSkillKeyDesItem::keyText>();
    c.Field<&HeroSkillKeyDesItem::descText>();
}

void HeroSkillKeyDesItem::SetData(const std::string& key, const std::string& text) {
    SetText(keyText, key);
    SetText(descText, text);
}

void HeroSkillGridTip::Describe(Class<HeroSkillGridTip>& c) {
    c.Base<View>();
    c.Implements<IPointerClickHandler>();
    c.Field<&HeroSkillGridTip::name>();
    c.Field<&HeroSkillGridTip::typeText>();
    c.Field<&HeroSkillGridTip::msg>();
    c.Field<&HeroSkillGridTip::desc>();
    c.Field<&HeroSkillGridTip::descObj>();
    c.Field<&HeroSkillGridTip::levelTipObj>();
    c.Field<&HeroSkillGridTip::bg>();
    c.Field<&HeroSkillGridTip::expendColdRootObj>();
    c.Field<&HeroSkillGridTip::expendObj>();
    c.Field<&HeroSkillGridTip::expendContent>();
    c.Field<&HeroSkillGridTip::coldObj>();
    c.Field<&HeroSkillGridTip::coldText>();
    c.Field<&HeroSkillGridTip::StarImage>();
    c.Field<&HeroSkillGridTip::keyObj>();
    c.Field<&HeroSkillGridTip::offsetY>();
    c.Field<&HeroSkillGridTip::minHeight>();
    c.Field<&HeroSkillGridTip::LianJiItem>();
    c.Field<&HeroSkillGridTip::YuanHuItem>();
    c.Field<&HeroSkillGridTip::rect>();
}

void HeroSkillGridTip::SetData(const Ref<SkillGrid>&, const Ref<hero::ISkill>& data) {
    // Done before the data is tested, so the canvas distance is set even when there is no skill to
    // show.
    if (const Ref<Canvas> own = RootCanvas())
        own->SetPlaneDistance(TipPlaneDistance);
    if (!data)
        return;
    const int skillID = data->I_templateID();
    const Ref<battle::FightSkillData> skills = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> skill = skills ? skills->GetPoolSkill(skillID) : nullptr;
    const Ref<battle::ISkillMsg> texts = battle::BattlePublic::GetSkillMsgData(skillID);
    // Leaving here keeps the whole content of an earlier skill, since nothing has been cleared
    // yet.
    if (!skill || !texts)
        return;

    // A tip that is reused shows only the keywords of its new skill.
    if (keyObj)
        ClearChildren(keyObj);
    std::string description = texts->I_tip();
    bool anyKey = false;
    for (const Ref<hero::SkillKeyMsg_s_ITEM>& row : hero::SkillKeyMsg_s_Table::singleton()->items()) {
        // An empty key is skipped because every string contains the empty string. The search runs
        // on the description as already changed by earlier rows.
        if (row->key.empty() || !Contains(description, row->key))
            continue;
        // Wraps the keyword wherever it occurs in the description, while the list below gets one
        // entry for it, however often it appears.
        description = Replace(description, row->key, ClientText(KeyWord, row->key));
        anyKey = true;
        if (keyObj)
            AddWidget<HeroSkillKeyDesItem>(HeroSkillKeyDesItemPath, keyObj)->SetData(row->key, row->content);
    }
    SetActive(keyObj, anyKey);
    SetText(name, texts->I_name());
    if (GameConfig::singleton() && GameConfig::singleton()->Language() == LanguageEnum::China)
        description = "\u3000\u3000" + description;
    ShowContent(description);

    SetActive(levelTipObj, data->I_star() > 0);
    SetText(typeText, data->I_typeName());
    const hero::SkillType type = data->I_skillType();
    if (LianJiItem) {
        LianJiItem->node()->SetActive(type == hero::SkillType::ComboSkill);
        LianJiItem->SetData(data->I_typeName(), ClientText(ComboNote));
    }
    if (YuanHuItem) {
        YuanHuItem->node()->SetActive(type == hero::SkillType::ASkill || type == hero::SkillType::DSkill);
        YuanHuItem->SetData(data->I_typeName(), ClientText(AssistNote));
    }

    const int perIcon = hero::Values::Get().m_EverySkillExpendValue;
    // Whole icons only: a cost of 120 at 50 per icon gives 2. Other cost types, or a step that is
    // not positive, give 0 and so hide the cost.
    const int icons = skill->m_SkillExpendType == battle::SkillExpendType::Mana && perIcon > 0
                          ? skill->m_SkillExpendValue / perIcon
                          : 0;
    if (expendContent)
        for (int i = 0; i < expendContent->childCount(); ++i)
            expendContent->Child(i)->SetActive(i < icons);
    SetActive(expendObj, icons > 0);

    const battle::CDRangeData cooldown = battle::GetCDRange(*skill);
    if (cooldown.min >= 1 && cooldown.max >= 1)
        SetText(coldText, cooldown.min == cooldown.max ? ClientText(CoolDownOne, cooldown.min)
                                                       : ClientText(CoolDownRange, cooldown.min, cooldown.max));
    // The block appears when both ends are above 1, so a range of 2 to 3 is shown, while a plain
    // cooldown of 1 has its text set but stays hidden.
    SetActive(coldObj, cooldown.min > 1 && cooldown.max > 1);
    // Must follow both SetActive calls above, because it reads their outcome; the shared root is
    // hidden when neither cost nor cooldown is visible.
    SetActive(expendColdRootObj, (coldObj && coldObj->active()) || (expendObj && expendObj->active()));

    if (data->I_star() > 0 && StarImage)
        if (const Ref<hero::rising_ITEM> star = GetPlayerLogic<hero::IHeroLogic>()->GetRisingItem(data->I_star()))
            UIResourceMgr::singleton()->LoadHeroPublicIconImg(StarImage, Format("herostar{0}", star->colour));
    Resize();
}

void HeroSkillGridTip::ShowContent(const std::string& text) {
    // Gives the label readable text at once, so that the Resize at the end of SetData has
    // something to measure before the icons arrive.
    if (msg)
        if (const Ref<Label> plain = msg->node()->Get<Label>())
            plain->SetText(text);
    StartRoutine(ShowEnergyIcons(text));
}

// The text is taken by value because the routine goes on after its caller has returned; a
// reference could point to a string that is gone by the next frame.
Routine HeroSkillGridTip::ShowEnergyIcons(std::string text) {
    co_await NextFrame();
    if (msg)
        msg->UpdateContent(EnergyIcons(std::move(text)));
    // The icons can change the preferred height, so the panel is measured again.
    Resize();
}

// One mark stands for 50 energy, so 100 becomes two marks and 200 four. Neither of those amounts
// contains "50能量", so their place in the order is free.
std::string HeroSkillGridTip::EnergyIcons(std::string text) {
    // 150 first, so that its "50" is not taken for an amount of its own.
    text = Replace(text, "150能量", "/v003/v003/v003能量");
    text = Replace(text, "50能量", "/v003能量");
    text = Replace(text, "100能量", "/v003/v003能量");
    return Replace(text, "200能量", "/v003/v003/v003/v003能量");
}

void HeroSkillGridTip::Resize() {
    if (!desc)
        return;
    const float preferred = desc->preferredHeight();
    // The label's own offset is part of the panel height: with a preferred height of 120, offsetY
    // 20 and a label at y -60 the panel needs 200. A minHeight of 240 would raise that to 240, and
    // a minHeight of 0 sets no floor.
    float height = preferred + static_cast<float>(offsetY) - desc->node()->anchoredPosition().y;
    if (minHeight > 0 && height < static_cast<float>(minHeight))
        height = static_cast<float>(minHeight);
    // The label keeps its preferred height; the minimum applies to the panel alone.
    desc->node()->SetSize(1, preferred);
    if (descObj)
        descObj->SetSize(1, height);
}

void HeroSkillGridTip::SetLocateTarget(const Ref<Canvas>& targetCanvas, const Ref<Node>& target) {
    if (!targetCanvas || !target || !rect)
        return;
    const Ref<Camera> camera = targetCanvas->camera();
    // Goes from world to screen and back into the target canvas, using that canvas's camera both
    // ways so the two steps agree. If the screen point cannot be mapped, the tip stays where it
    // is.
    const Vector2 screen = WorldToScreen(target->position(), camera);
    if (const std::optional<Vector2> point = ScreenToLocal(*targetCanvas->node(), screen, camera))
        rect->SetAnchoredPosition(*point);
}

void HeroSkillGridTip::OnPointerClick(const PointerEvent&) {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(HeroSkillGridTipName);
}

} // namespace game::hero_widgets
