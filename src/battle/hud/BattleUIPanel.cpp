// The detail panel of the fighter whose head the player holds, and the rows of buff grids that the panel and the
// front-row heads share.

#include "battle/hud/BattleUI.h"
#include "battle/hud/BuffGrid.h"
#include "battle/hud/FighterRows.h"
#include "battle/hud/MpBar.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/rules/Values.h"
#include "battle/rules/fighter/NewBuffData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/stage/fighters/Role.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tween.h"
#include "records/battle/impact/Enums.h"
#include "records/battle/record/PlaceRoleData.h"
#include "resources/sets/ResourceMgr.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/progress/FollowSlider.h"
#include "ui/widgets/progress/SpliteImg.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <cmath>

namespace game::hud {
namespace {

using battle::ProType;

// A text id: ClientText puts the number of ten thousands into that text.
constexpr int TenThousands = 2;
constexpr double TenThousandsFrom = 100000;
// In seconds. After the head is let go the panel lingers for PanelLinger and then fades for
// PanelFade, so it is gone after 5.5 seconds unless an open tip pauses it.
constexpr float PanelFade = 0.5f;
constexpr float PanelLinger = 5;
constexpr float BuffRowSeconds = 1;
constexpr const char* DefaultFrame = "item_quality_bg_2";
constexpr const char* WeaponGroupIcon = "WeaponGroup";
constexpr const char* EmblemGroupIcon = "GodGridGroup";

double Pro(const replay::IFighterAI& ai, ProType type) {
    return ai.GetProValue(type);
}

// A maximum of zero or below gives an empty bar instead of a division by zero.
double Share(double current, double max) {
    return max > 0 ? current / max : 0;
}

/// Whole numbers, and from a hundred thousand on in ten thousands.
std::string HpText(double value, bool current) {
    const double rounded = battle::PlaceFightEnum::GetRealProValue(ProType::HP_Max, value);
    // The limit is tested on the raw value, but the number printed comes from the rounded one. The
    // cast drops the fraction: a rounded 123456 gives 12 and 199999 gives 19.
    if (value >= TenThousandsFrom)
        return ClientText(TenThousands, static_cast<int64_t>(rounded / 10000));
    // A fighter with a trace of health must not read as having none: 0.4 is rounded up to 1, while
    // exactly 0 stays 0.
    if (current && value < 1)
        return std::to_string(static_cast<int64_t>(std::ceil(value)));
    return std::to_string(static_cast<int64_t>(rounded));
}

bool IsMonster(const stage::Role& r) {
    return r.roleType == battle::RoleType::Monster;
}

std::string MonsterText(const stage::Role& r) {
    const Ref<monster_ITEM> monster = MonsterRowOf(r);
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!monster || !tables || !tables->_Monsters)
        return {};
    const Ref<monster_s_item> texts = tables->_Monsters->GetItemByID(monster->id);
    return texts ? texts->race + "," + texts->country_name : std::string();
}

/// The fighter's id on the field. The field keys its fighters by their first place, which the model does not carry.
int FighterIdOf(const stage::Role& r) {
    // A positive id is taken as it is. Otherwise places 1 to 18 are searched for this very object,
    // compared by address. 0 means it was not found, and RefreshPanel does nothing for that id.
    if (r.id > 0)
        return r.id;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    if (field)
        for (int key = 1; key <= 18; ++key)
            if (field->FindRole(key).get() == &r)
                return key;
    return 0;
}

/// One shown definition of a fighter's buffs: its latest layer and how many layers and alike buffs there are.
struct BuffEntry {
    Ref<battle::BuffActionData> definition;
    Ref<battle::NewBuffData> shown;
    int count = 1;
};

// Merges first by definition, then by repeat id, and skips buffs that show no icon. Take
// definitions A and B, both with repeat id 7, and the list A, A, B. The first A makes an entry,
// the second raises its count to 2 and becomes the layer shown, and B raises the count to 3
// without being shown. The result is one entry of A with a count of 3, in the place of the first
// A.
List<BuffEntry> MergeBuffs(const List<Ref<battle::NewBuffData>>& buffs) {
    List<BuffEntry> entries;
    Dict<Ref<battle::BuffActionData>, int> byDefinition;
    Dict<int, int> byRepeat;
    for (const Ref<battle::NewBuffData>& buff : buffs) {
        if (!buff || !buff->baseData || !buff->baseData->m_IsShowIcon)
            continue;
        const Ref<battle::BuffActionData>& definition = buff->baseData;
        if (const int* taken = byDefinition.Find(definition)) {
            entries[*taken].count += 1;
            entries[*taken].shown = buff;
            continue;
        }
        // Below 1 there is no repeat id, and only buffs of the very same definition merge.
        const int repeat = definition->m_RepeatID;
        if (repeat >= 1)
            if (const int* owner = byRepeat.Find(repeat)) {
                entries[*owner].count += 1;
                continue;
            }
        // Both maps hold indexes into `entries`, so the count is read before the entry is added.
        // Entries are only appended, which keeps the indexes valid.
        byDefinition.Add(definition, entries.Count());
        if (repeat >= 1)
            byRepeat.Add(repeat, entries.Count());
        entries.Add(BuffEntry{definition, buff, 1});
    }
    return entries;
}

// Keeps the layer shown for each definition and drops the counts, which a group grid does not
// display.
BuffGroup GroupOf(const List<BuffEntry>& entries) {
    BuffGroup group;
    for (const BuffEntry& entry : entries)
        group.Set(entry.definition, entry.shown);
    return group;
}

} // namespace

// Writes the names only; the numbers come from ShowProValues. The label lists may be shorter than
// `pros` or hold nulls, so both are tested.
void BattleUI::ShowProLabels() {
    for (int i = 0; i < pros.Count(); ++i) {
        if (i < proTxts.Count() && proTxts[i]) {
            proTxts[i]->SetText(battle::PlaceFightEnum::GetProMsg(pros[i], battle::PlaceFightEnum::NoValue, ""));
            proTxts[i]->node()->SetActive(true);
        }
        if (i < proValueTxts.Count() && proValueTxts[i])
            proValueTxts[i]->node()->SetActive(true);
    }
}

// Turns the panel to a fighter and fades it in. The pictures, the skills and the monster's text
// are set here and RefreshPanel leaves them alone; it keeps the bars, values and buffs current
// through chooseID. A null fighter changes nothing.
void BattleUI::ChooseRole(const Ref<stage::Role>& r) {
    if (!r)
        return;
    chooseID = FighterIdOf(*r);
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (const Ref<model_ITEM> model = ModelRowOf(*r); model && proHead)
        pictures->LoadHeroHeadImg(proHead, model->headimg);
    const Ref<replay::IFighterAI> ai = r->aiData.Lock();
    const Ref<battle::PlaceRoleData> data = ai ? ai->roleData() : nullptr;
    // The rarity is part of the picture's name: 4 gives "item_quality_bg_4". Without data or a
    // positive rarity the default frame is used.
    if (proQuality)
        pictures->LoadHeroPublicIconImg(proQuality, data && data->rarity > 0
                                                        ? "item_quality_bg_" + std::to_string(data->rarity)
                                                        : std::string(DefaultFrame));
    // The flag, not the pointer, records the lookup, so a HUD without this component is not
    // searched again at the next choice.
    if (!spliteImgLooked) {
        spliteImgLooked = true;
        spliteImg = node()->Get<SpliteImg>();
    }
    if (spliteImg)
        spliteImg->SetMax(ai ? static_cast<int>(Pro(*ai, ProType::MP_Max)) : 0);
    if (proHp && ai)
        proHp->SetValue(static_cast<float>(Share(Pro(*ai, ProType::HP_Current), Pro(*ai, ProType::HP_Max))));

    if (m_monsterMsgText && !m_monsterMsgText->text().empty())
        m_monsterMsgText->SetText("");
    // A monster's MP is shown as a ratio of 0. RefreshPanel makes the same choice, and the two
    // must agree or the bar would change on the next refresh.
    if (IsMonster(*r)) {
        SetText(m_monsterMsgText, MonsterText(*r));
        ShowMpRatio(proMp, m_mpScaleText, 0);
    } else if (ai) {
        ShowMpBar(proMp, m_mpScaleText, Pro(*ai, ProType::MP_Current), Pro(*ai, ProType::MP_Max));
    }

    if (proContent && !proContent->active())
        proContent->SetActive(true);
    if (proFollowHP)
        proFollowHP->Sync();
    if (proFollowMP)
        proFollowMP->Sync();
    // A hide still waiting from the last release must go first: left alive, it would later set
    // chooseID to -1 and switch off the panel that is being opened here.
    if (proHideTween)
        proHideTween->Kill();
    if (proShowTween)
        proShowTween->Kill();
    proHideTween = nullptr;
    if (proContent)
        proShowTween = UITween::FadeIn(proContent, PanelFade);
    // Lets the next RefreshPanel draw this fighter's buffs at once instead of waiting out the last
    // fighter's second.
    showBuffTime = 0;

    const Ref<battle::RoleSkill> skills = ai ? ai->RoleSkill() : nullptr;
    // An id below 1 means no such skill. The grid is then hidden, so that the last fighter's skill
    // does not stay on show.
    const int ult = ai ? ai->speskill() : 0;
    const Ref<battle::NewSkillData> ultSkill = skills && ult >= 1 ? skills->GetSkill(ult) : nullptr;
    SetActive(ultSkillGrid, !ultSkill.IsNull());
    if (ultSkill && ultSkillGrid)
        ultSkillGrid->SetData(ultSkill);

    // The first positive id wins, in the order askill, dskill, comboskill: 0, 305, 410 gives 305.
    // If that id has no skill data the grid is hidden and the later ids are not tried.
    int help = 0;
    if (ai)
        for (const int id : {ai->askill(), ai->dskill(), ai->comboskill()})
            if (id > 0) {
                help = id;
                break;
            }
    const Ref<battle::NewSkillData> helpSkill = skills && help > 0 ? skills->GetSkill(help) : nullptr;
    SetActive(helpSkillGrid, !helpSkill.IsNull());
    if (helpSkill && helpSkillGrid)
        helpSkillGrid->SetData(helpSkill);
}

// Starts hiding the panel: with a fighter after PanelLinger, with null at once. A null call during
// the linger replaces the waiting tween by an immediate one.
void BattleUI::UpRole(const Ref<stage::Role>& r) {
    // RefreshPanel calls this again and again while the fighter is missing. Without this test the
    // fade would start over at each call and never end.
    if (!r && proHideTween && proHideTween->delay() == 0)
        return; // already fading out at once
    if (proHideTween)
        proHideTween->Kill();
    proHideTween = nullptr;
    if (!proContent)
        return;
    // chooseID keeps its value until the fade is done, so the panel goes on being refreshed while
    // it is still visible.
    proHideTween = UITween::FadeOut(proContent, PanelFade, Bind(this, [this] {
                                        chooseID = -1;
                                        SetActive(proContent, false);
                                    }));
    if (r)
        proHideTween->SetDelay(PanelLinger);
}

// The panel stays while the player reads one of its tips.
void BattleUI::RefreshPanel() {
    // Covers both -1, when no panel is shown, and 0, when the chosen fighter was not found on the
    // field.
    if (chooseID < 1)
        return;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<stage::Role> role = field ? field->FindRole(chooseID) : nullptr;
    if (!role) {
        UpRole(nullptr);
        return;
    }
    // Pausing keeps the time already spent: a tip opened 2 seconds into the linger leaves 3
    // seconds once it closes. The isPlaying tests limit Pause and Play to the moments when the
    // state changes.
    if (proHideTween) {
        const Ref<UIMgr> ui = UIMgr::singleton();
        const bool reading =
            ui->FindView<View>(replay::BuffGridTipName) || ui->FindView<View>(replay::SkillGridTipName);
        if (reading && proHideTween->isPlaying())
            proHideTween->Pause();
        else if (!reading && !proHideTween->isPlaying())
            proHideTween->Play();
    }
    const Ref<replay::IFighterAI> ai = role->aiData.Lock();
    if (ai) {
        SetBar(proHp, static_cast<float>(Share(Pro(*ai, ProType::HP_Current), Pro(*ai, ProType::HP_Max))));
        if (IsMonster(*role))
            ShowMpRatio(proMp, m_mpScaleText, 0);
        else
            ShowMpBar(proMp, m_mpScaleText, Pro(*ai, ProType::MP_Current), Pro(*ai, ProType::MP_Max));
        ShowProValues(role);
    }
    // Rebuilding the buff row is spaced out to about once a second, while the bars and values
    // follow at each call. With no second row given, good and bad buffs share m_buffParent.
    if (showBuffTime <= 0) {
        showBuffTime = BuffRowSeconds;
        ShowRoleBuffs(role, m_buffParent, nullptr);
    } else {
        showBuffTime -= GameTime::delta();
    }
}

void BattleUI::ShowProValues(const Ref<stage::Role>& r) {
    const Ref<replay::IFighterAI> ai = r->aiData.Lock();
    if (!ai)
        return;
    // At least 1, because the MP values are divided by it.
    const int oneMp = std::max(battle::Place::Value::Get().oneMp, 1);
    for (int i = 0; i < pros.Count() && i < proValueTxts.Count(); ++i) {
        const Ref<Label>& label = proValueTxts[i];
        if (!label)
            continue;
        const ProType type = pros[i];
        const double v = Pro(*ai, type);
        // What the text is made of: the panel shows the same numbers frame after frame, and formatting them is most
        // of its cost.
        ShownPro shown{type, std::max(v, 0.0), 0, {}, true};
        if (type == ProType::HP_Max) {
            double current = Pro(*ai, ProType::HP_Current);
            // In the Soul state a last point of health counts as none, so 1 of 5000 reads
            // "0/5000".
            if (ai->GetStatus(static_cast<int>(battle::StateType::Soul)) && current <= 1)
                current = 0;
            shown.extra = std::max(current, 0.0);
        } else if (type == ProType::MP_Max) {
            // MP is shown in units of oneMp. With oneMp at 100, 250 of 400 becomes 2.5 and 4, and
            // the text rounds the current part up to "3/4".
            shown.extra = Pro(*ai, ProType::MP_Current) / oneMp;
            shown.value /= oneMp;
        } else if (type == ProType::Attack) {
            shown.value += Pro(*ai, ProType::Attack_Assist_Current);
        }
        if (shownPros.Count() <= i)
            shownPros.Add({});
        ShownPro& before = shownPros[i];
        // The label's own text is compared too, so a text that was changed elsewhere is written
        // again even though the numbers are the same.
        if (before.made && before.type == shown.type && before.value == shown.value && before.extra == shown.extra &&
            label->text() == before.text)
            continue;
        if (type == ProType::HP_Max)
            shown.text = HpText(shown.extra, true) + "/" + HpText(shown.value, false);
        else if (type == ProType::MP_Max)
            shown.text = std::to_string(static_cast<int64_t>(std::ceil(shown.extra))) + "/" +
                         std::to_string(static_cast<int64_t>(shown.value));
        else
            shown.text = battle::PlaceFightEnum::GetProValue(type, shown.value);
        if (label->text() != shown.text)
            label->SetText(shown.text);
        before = std::move(shown);
    }
}

// Buff rows

void BattleUI::ShowRoleBuffs(const Ref<stage::Role>& r, const Ref<Node>& newp, const Ref<Node>& bp2) {
    const Ref<replay::IFighterAI> ai = r ? r->aiData.Lock() : nullptr;
    const Ref<battle::RoleSkill> skills = ai ? ai->RoleSkill() : nullptr;
    ShowBuffs(skills ? skills->GetBuffs() : List<Ref<battle::NewBuffData>>(), newp, bp2);
}

// Refills the rows by position and pools what is left over. Two weapon buffs, one emblem buff and
// three battle buffs of different definitions, one of them bad, take positions 0 to 3 of `newp`
// (weapon group, emblem group, two buffs) and position 0 of `bp2`. Without `bp2` the bad buff
// joins the first row.
void BattleUI::ShowBuffs(const List<Ref<battle::NewBuffData>>& buffs, const Ref<Node>& newp, const Ref<Node>& bp2) {
    if (!newp)
        return;
    int first = 0;
    int second = 0;
    List<BuffEntry> weapons, emblems, fights;
    for (BuffEntry& entry : MergeBuffs(buffs)) {
        switch (entry.definition->m_systemType) {
        case battle::BuffSystemType::Battle:
            fights.Add(std::move(entry));
            break;
        case battle::BuffSystemType::Wuqi:
            weapons.Add(std::move(entry));
            break;
        case battle::BuffSystemType::Wenzhang:
            emblems.Add(std::move(entry));
            break;
        default:
            break;
        }
    }
    // The index moves on only when a group exists, so an absent group leaves no gap in the row.
    if (!weapons.IsEmpty())
        GetBuffGrid(first++, newp)->SetBuffs(WeaponGroupIcon, GroupOf(weapons));
    if (!emblems.IsEmpty())
        GetBuffGrid(first++, newp)->SetBuffs(EmblemGroupIcon, GroupOf(emblems));
    for (const BuffEntry& entry : fights) {
        const bool below = bp2 && entry.shown->IsBadBuff();
        const Ref<BuffGrid> grid = below ? GetBuffGrid(second++, bp2) : GetBuffGrid(first++, newp);
        grid->SetData(entry.shown);
        // A grid used again by position may have been a group, which hides the count.
        grid->SetCountVisible(true);
        grid->SetCountText(entry.count >= 2 ? std::to_string(entry.count) : "");
    }
    // The spare grids are gathered before any is detached, since detaching changes the child count
    // and the positions this walk depends on.
    List<Ref<BuffGrid>> spare;
    const auto collect = [&spare](const Ref<Node>& row, int from) {
        if (!row)
            return;
        for (int i = from; i < row->childCount(); ++i)
            if (const Ref<BuffGrid> grid = row->Child(i)->Get<BuffGrid>())
                spare.Add(grid);
    };
    collect(newp, first);
    collect(bp2, second);
    // GetBuffGrid finds grids by child position, so a spare one has to leave the row; merely
    // hidden, it would be handed out again while still inactive.
    for (const Ref<BuffGrid>& grid : spare) {
        grid->LetGo();
        grid->node()->SetParent(nullptr);
        grid->node()->SetActive(false);
        buffGridPools.Push(grid);
    }
}

// Takes the grid already at that position, else one from the pool, else a new one. It does not
// return null: a template without the component throws. Callers fill positions in rising order
// from 0.
Ref<BuffGrid> BattleUI::GetBuffGrid(int useIndex, const Ref<Node>& newp) {
    if (useIndex < newp->childCount())
        if (const Ref<BuffGrid> kept = newp->Child(useIndex)->Get<BuffGrid>())
            return kept;
    Ref<BuffGrid> grid = buffGridPools.Pop();
    if (!grid) {
        const Ref<Node> made = resources()->AddGameInstanceAsSubObject(BuffGrid::Template, newp);
        grid = made ? made->Get<BuffGrid>() : nullptr;
        if (!grid)
            throw Error("UI/Battles/BuffGrid has no BuffGrid");
    } else if (!grid->node()->active()) {
        // Grids were switched off when they went into the pool.
        grid->node()->SetActive(true);
    }
    // The new row may lie on another layer, and the icon and count below the grid have to change
    // along with it.
    if (grid->node()->parent() != newp) {
        grid->node()->SetParent(newp);
        if (grid->node()->layer() != newp->layer())
            grid->node()->SetLayerOfSubtree(newp->layer());
    }
    if (grid->node()->localScale() != Vector3{1, 1, 1})
        grid->node()->SetLocalScale({1, 1, 1});
    return grid;
}

// The pool's grids belong to no window; made by the global set, they go with the HUD that used them.
Ref<BuffGrid> BattleUI::NewPooledGrid() {
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    const Ref<Node> made = global ? global->AddGameInstance(BuffGrid::Template) : nullptr;
    return made ? made->Get<BuffGrid>() : nullptr;
}

// The loop ends on a truly null reference. A destroyed one tests false but is not null, so it is
// skipped and the grids after it are still reached.
void BattleUI::ClearBuffGridPool() {
    drainingPool = true;
    // A grid that a scene load has destroyed already comes back as a destroyed reference.
    for (Ref<BuffGrid> grid = buffGridPools.Pop(); !grid.IsNull(); grid = buffGridPools.Pop())
        if (grid)
            grid->node()->Destroy();
    drainingPool = false;
}

} // namespace game::hud
