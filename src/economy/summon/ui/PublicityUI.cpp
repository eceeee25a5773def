/*
 * Fills the showcase of a hero: a short card with names and quality, and a window with the model,
 * skills, partner heroes and descriptive texts. A tap on the card opens the window and hands it
 * the hero id, from which the window fills its own copy of the card and looks up the table rows.
 * Skill entries and the model arrive asynchronously, so their later steps check that their target
 * still exists. Missing rows leave the parts that depend on them unfilled.
 */
#include "economy/summon/ui/PublicityUI.h"

#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Tables.h"
#include "economy/summon/api/Windows.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/scene/Routine.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroWidgets.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/battle/skill/SkillData.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/cards/CardModel.h"
#include "ui/windows/UIMgr.h"

namespace game::summon {

namespace {

// Text ids for the caption above each skill; AddSkill turns them into text.
constexpr int SpecialSkill = 323, PassiveSkill = 324, ComboSkill = 325, ActiveSkill = 326, DefenceSkill = 327;
// Amount of skill cost that one pip stands for.
constexpr int CostPerPip = 50;

} // namespace

void PublicityHeroSimple::Describe(Class<PublicityHeroSimple>& c) {
    c.Base<UIItemWidget>();
    // Being part of the description, the id may already be set when the widget is created, which
    // is what OnCreate relies on.
    c.Field<&PublicityHeroSimple::m_cardTmpID>();
    c.Field<&PublicityHeroSimple::m_real_nameTxt>();
    c.Field<&PublicityHeroSimple::m_nameTxt>();
    c.Field<&PublicityHeroSimple::m_jobText>();
    c.Field<&PublicityHeroSimple::m_posText>();
    c.Field<&PublicityHeroSimple::m_cvTxt>();
    c.Field<&PublicityHeroSimple::m_qualityImg>();
    c.Field<&PublicityHeroSimple::m_heroImg>();
    c.Method<&PublicityHeroSimple::ClickSee>();
}

void PublicityHeroSimple::OnCreate() {
    UIItemWidget::OnCreate();
    // Shows the hero whose id the widget already carries; an id below 1 changes nothing and the
    // widget waits for an outside SetData.
    SetData(m_cardTmpID);
}

void PublicityHeroSimple::SetData(int id) {
    if (id < 1)
        return;
    // Stored before the rows are checked, so ClickSee uses the newest id even if the texts could
    // not be filled.
    m_cardTmpID = id;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> hero = HeroTable::Find(id);
    const Ref<Hero_s_Item> text = tables->_Heros->GetItemByID(id);
    const Ref<model_ITEM> model = hero ? tables->_Model->GetItemByID(hero->model) : nullptr;
    // All three rows are required before the first text is written, so the card never mixes the
    // data of two heroes.
    if (!hero || !text || !model)
        return;
    SetText(m_cvTxt, text->cv);
    SetText(m_real_nameTxt, text->real_name);
    SetText(m_nameTxt, text->name);
    SetText(m_jobText, text->job_name);
    SetText(m_posText, text->position_name);
    if (m_qualityImg)
        UIResourceMgr::singleton()->LoadLanguageImg(m_qualityImg, "heroquality_" + std::to_string(hero->rarity));
    SetPicture(m_heroImg, "UI/Dynamic/CardIcon/" + model->paintingName);
}

void PublicityHeroSimple::ClickSee() {
    const Ref<UIMgr> windows = UIMgr::singleton();
    if (m_cardTmpID < 1 || !windows)
        return;
    // The window is opened with an empty value and gets its hero through SetData afterwards, so it
    // must cope with being open before it has an id.
    if (const Ref<PublicityUI> showcase = As<PublicityUI>(windows->Open(PublicityUIName, Value())))
        showcase->SetData(m_cardTmpID);
}

void PublicityUI::Describe(Class<PublicityUI>& c) {
    c.Base<View>();
    c.Field<&PublicityUI::publicityHeroSimple>();
    c.Field<&PublicityUI::m_cardModel>();
    c.Field<&PublicityUI::friendRoot>();
    c.Field<&PublicityUI::skillRoot>();
    c.Field<&PublicityUI::textRoots>();
}

// Fills the window in two independent halves: the hero's own rows give card, model and skills, the
// publicity rows give partners and texts. Either half can be missing without holding back the
// other.
void PublicityUI::SetData(int cardID) {
    cardTmpID = cardID;
    if (cardID < 1)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> hero = HeroTable::Find(cardID);
    if (hero && tables->_Heros->GetItemByID(cardID)) {
        if (publicityHeroSimple)
            publicityHeroSimple->SetData(cardID);
        // The load is not awaited; skills, partners and texts are filled while the model is still
        // on its way.
        if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(hero->model))
            LoadModel(model->paintingName);
        // The calls give the order in which entries are requested. A hero without one of these
        // skills has an id of 0 there, which AddSkill skips, and both passive skills share one
        // caption.
        AddSkill(hero->speskill, SpecialSkill);
        AddSkill(hero->comboskill, ComboSkill);
        AddSkill(hero->askill, ActiveSkill);
        AddSkill(hero->dskill, DefenceSkill);
        AddSkill(hero->ps1, PassiveSkill);
        AddSkill(hero->ps2, PassiveSkill);
    }
    const Ref<publicity_ITEM> partners = publicity_Table::Find(cardID);
    const Ref<publicity_s_ITEM> texts = publicity_s_Table::Find(cardID);
    // Partners and texts are shown only together: a missing row on either side leaves out both.
    if (!partners || !texts)
        return;
    const Ref<hero::IHeroWidgets> widgets = hero::IHeroWidgets::singleton();
    if (partners->friendHeroIDs.Count() > 0 && friendRoot && widgets) {
        // Removes the partners of the hero shown before, which would otherwise stay beside the new
        // ones.
        ClearChildren(friendRoot);
        for (const int id : partners->friendHeroIDs) {
            // A piece of the list that is no number reads as 0, which names no hero.
            if (id < 1)
                continue;
            const Ref<hero_widgets::IHeroHeadCard> card =
                widgets->CreateHeroHeadCard_NotOwn(id, friendRoot, resources());
            if (!card)
                continue;
            // The handler takes the hero from the tapped card and captures nothing, so it does not
            // depend on the loop's variables.
            card->onClick.Add(this, [](const Ref<hero_widgets::IHeroHeadCard>& tapped) {
                if (const Ref<hero::IHeroWidgets> heroes = hero::IHeroWidgets::singleton())
                    heroes->ShowHeroTips(tapped);
            });
            if (const Ref<hero::IHero> partner = card->hero())
                ShowHeroSSR(card, partner->quality());
        }
    }
    // Pairs each text with the root of the same index and stops at the shorter list. An empty text
    // creates no line, so its root stays bare.
    for (int i = 0; i < textRoots.Count() && i < texts->dess.Count(); ++i) {
        if (!textRoots[i] || texts->dess[i].empty())
            continue;
        if (const Ref<Node> line = AddGameInstance("UI/GetCard/GetCard_heroshow_ msg", textRoots[i]))
            SetText(line->GetBelow<Label>(Search::All), texts->dess[i]);
    }
}

void PublicityUI::AddSkill(int skillID, int typeName) {
    if (skillID <= 0 || !skillRoot)
        return;
    const std::string type = ClientText(typeName);
    // The entry is created later, so the id and the finished caption are captured by value. The
    // callback checks the node, since creation may yield none.
    AddGameInstanceAsync("UI/GetCard/GetCard_heroshow_ Skill", skillRoot, [skillID, type](const Ref<Node>& made) {
        if (const Ref<PublicitySkillItem> item = made ? made->Get<PublicitySkillItem>() : nullptr)
            item->SetData(skillID, type);
    });
}

// The name is taken by value because the task goes on after the caller's string is gone.
Task<> PublicityUI::LoadModel(std::string name) {
    const Ref<CardModel> model = m_cardModel;
    if (!model)
        co_return;
    co_await model->ChangeModel(name);
    // The window may have been closed during the load, so it is checked again before a routine is
    // started on it.
    if (node() && !hasDestroy())
        StartRoutine(SortModelDepth());
}

Routine PublicityUI::SortModelDepth() {
    // Waits until the frame has ended, so the depth is checked with the changed model already in
    // place.
    co_await EndOfFrame();
    if (m_cardModel)
        m_cardModel->CheckCanvasDepth();
}

void PublicitySkillItem::Describe(Class<PublicitySkillItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PublicitySkillItem::m_icon>();
    c.Field<&PublicitySkillItem::m_name>();
    c.Field<&PublicitySkillItem::m_type>();
    c.Field<&PublicitySkillItem::m_des>();
    c.Field<&PublicitySkillItem::m_costRoot>();
    c.Field<&PublicitySkillItem::m_costItem>();
    c.Field<&PublicitySkillItem::m_costMsgObj>();
}

// Needs both the text and the skill record, and returns before touching any label if one is
// missing.
void PublicitySkillItem::SetData(int skillID, const std::string& typeName) {
    const Ref<battle::ISkillMsg> text = battle::BattlePublic::GetSkillMsgData(skillID);
    const Ref<battle::FightSkillData> skills = battle::FightSkillData::singleton();
    const Ref<battle::SkillData> skill = skills ? skills->GetPoolSkill(skillID) : nullptr;
    if (!text || !skill)
        return;
    if (m_icon)
        UIResourceMgr::singleton()->LoadSkillImg(m_icon, std::to_string(text->I_id()));
    SetText(m_name, text->I_name());
    SetText(m_des, text->I_tip());
    // Clears the pips of an earlier skill, so a second call does not add to them.
    ClearChildren(m_costRoot);
    const int cost = skill->m_SkillExpendValue;
    if (cost >= CostPerPip && m_costItem && m_costRoot)
        for (int i = 0; i < cost / CostPerPip; ++i) {
            const Ref<Node> pip = m_costItem->Clone(m_costRoot);
            // m_costItem serves as the template; its copy is switched on explicitly because it
            // takes over the template's state, which may be hidden.
            pip->SetActive(true);
            pip->SetLocalScale({1, 1, 1});
        }
    SetActive(m_costMsgObj, cost >= CostPerPip);
    SetText(m_type, typeName);
}

} // namespace game::summon
