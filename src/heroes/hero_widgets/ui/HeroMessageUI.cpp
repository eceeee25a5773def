/*
 * Fills a window with one hero's job, five properties and skills, each as a numbered client text
 * with values put into it. Init reads the hero and the tables once and keeps no reference to the
 * hero, so the labels are a snapshot that another Init replaces. Missing table rows lead to empty
 * names, not to an early exit. A click closes the window by its name.
 */
#include "heroes/hero_widgets/ui/HeroMessageUI.h"

#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/windows/UIMgr.h"

namespace game::hero_widgets {

namespace {

// Ids of client texts, handed to ClientText together with the values each text takes.
constexpr int JobText = 542;
constexpr int HpText = 543;
constexpr int AttackText = 544;
constexpr int AssistText = 545;
constexpr int PhysicsDefenceText = 546;
constexpr int MagicDefenceText = 547;
constexpr int SkillText = 548;
constexpr int SpecialText = 549;
constexpr int OtherSkillsText = 550;

// Gives an empty string for an id of 0 or less without asking the tables, and also when the skill
// has no texts. Init relies on this for heroes that lack a row or a skill.
std::string SkillName(int skillID) {
    const Ref<battle::ISkillMsg> texts = skillID > 0 ? battle::BattlePublic::GetSkillMsgData(skillID) : nullptr;
    return texts ? texts->I_name() : "";
}

// An absent property counts as 0. The cast drops the fraction towards zero, so 1234.9 is shown as
// 1234.
int64_t Whole(const battle::PropertySet& pros, battle::ProType type) {
    const double* value = pros.Find(type);
    return value ? static_cast<int64_t>(*value) : 0;
}

} // namespace

void HeroMessageUI::Describe(Class<HeroMessageUI>& c) {
    c.Base<View>();
    c.Implements<IPointerClickHandler>();
    c.Field<&HeroMessageUI::CareerType>();
    c.Field<&HeroMessageUI::lifeGrow>();
    c.Field<&HeroMessageUI::physicsAtttackGrow>();
    c.Field<&HeroMessageUI::magicAttackGrow>();
    c.Field<&HeroMessageUI::physicsDefenseGrow>();
    c.Field<&HeroMessageUI::magicDefenseGrow>();
    c.Field<&HeroMessageUI::skill1>();
    c.Field<&HeroMessageUI::skill2>();
    c.Field<&HeroMessageUI::otherSkill>();
    c.Field<&HeroMessageUI::heroModel>();
}

void HeroMessageUI::Init(const Ref<hero::IHero>& hero) {
    if (!hero)
        return;
    const int heroID = hero->resID();
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Hero_s_Item> texts = tables->_Heros ? tables->_Heros->GetItemByID(heroID) : nullptr;
    SetText(CareerType, ClientText(JobText, texts ? texts->job_name : ""));

    using battle::ProType;
    const battle::PropertySet now = hero->GetPublicPro();
    const battle::PropertySet base = hero->GetCardPro();
    // Puts the current value first and the card's base value second. The client texts depend on
    // that order, so swapping the arguments would swap the two numbers on screen.
    const auto both = [&](const Ref<Label>& label, int text, ProType type) {
        SetText(label, ClientText(text, Whole(now, type), Whole(base, type)));
    };
    both(lifeGrow, HpText, ProType::HP_Max);
    both(physicsAtttackGrow, AttackText, ProType::Attack);
    both(magicAttackGrow, AssistText, ProType::Attack_Assist);
    both(physicsDefenseGrow, PhysicsDefenceText, ProType::Physics_Defense);
    both(magicDefenseGrow, MagicDefenceText, ProType::Magic_Defense);

    // Without a row both ids become 0: the two named skill lines get empty names, and the hero's
    // skills with positive ids all land in the list of others.
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    const int normal = row ? row->norskill : 0, special = row ? row->speskill : 0;
    SetText(skill1, ClientText(SkillText, SkillName(normal)));
    SetText(skill2, ClientText(SpecialText, SkillName(special)));
    List<std::string> others;
    // Skips the two skills that already have their own line, and those without a name, so the
    // joined text has no empty entries: names "A", "" and "C" give "A, C".
    for (const auto& [skillID, level] : hero->GetSkills())
        if (skillID != normal && skillID != special)
            if (std::string name = SkillName(skillID); !name.empty())
                others.Add(std::move(name));
    SetText(otherSkill, ClientText(OtherSkillsText, Join(", ", others)));
}

void HeroMessageUI::OnPointerClick(const PointerEvent&) {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(HeroMessageUIName);
}

} // namespace game::hero_widgets
