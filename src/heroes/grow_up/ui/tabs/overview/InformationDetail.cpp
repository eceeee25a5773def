/*
 * Fills a panel about one hero from table rows and the player's relation data. Refresh hands the
 * id to Init, which first looks up four rows and logs and stops if one is missing, so that later
 * steps can read them without checks. Names and gender need just those rows. The relation bar and
 * the profile lines also need the relation data, whose stage decides whether the profile is shown
 * or replaced by a locked text. Keepsake icons and the head card are cleared and rebuilt at the
 * end, so Init can run again for another hero.
 */
#include "heroes/grow_up/ui/tabs/overview/InformationDetail.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::grow_up {

namespace {

constexpr int LockedText = 6008;
constexpr int RelationFullText = 878;
constexpr int RelationValueText = 2701;
constexpr int AgeUnknownText = 2782, AgeText = 2783;
/// The unlock kind of the profile.
constexpr int ProfileUnlock = 2;
// An age of -1 selects a fixed text, so that it does not reach the text that formats a number.
constexpr int UnknownAge = -1;
// The gender number is appended to this path, so a gender of 1 loads
// "UI/Dynamic/HeroPublic/xingbie1".
constexpr const char* GenderPath = "UI/Dynamic/HeroPublic/xingbie";

/// A keepsake place that holds nothing says so with an id below 1 (the rows write -1 or 0), which names no item.
bool NamesItem(const KeepsakeGroup& group) {
    return group.keepsakeID > 0;
}

} // namespace

void InformationDetail::Describe(Class<InformationDetail>& c) {
    c.Base<ZongLanTab>();
    c.Field<&InformationDetail::heroNameTxt>();
    c.Field<&InformationDetail::heroRealNameTxt>();
    c.Field<&InformationDetail::sexIcon>();
    c.Field<&InformationDetail::relationTxt>();
    c.Field<&InformationDetail::relationSlider>();
    c.Field<&InformationDetail::relationNumTxt>();
    c.Field<&InformationDetail::relationLvTxt>();
    c.Field<&InformationDetail::relationImg>();
    c.Field<&InformationDetail::ageTxt>();
    c.Field<&InformationDetail::constellationTxt>();
    c.Field<&InformationDetail::luckDateTxt>();
    c.Field<&InformationDetail::likeGiftTxt>();
    c.Field<&InformationDetail::likeFoodTxt>();
    c.Field<&InformationDetail::hobbyTxt>();
    c.Field<&InformationDetail::xinWuRoot>();
    c.Field<&InformationDetail::Root_HeroHeadCard>();
    c.Method<&InformationDetail::ClickClose>();
}

void InformationDetail::Refresh(int resid) {
    ZongLanTab::Refresh(resid);
    Init(resid);
}

void InformationDetail::ClickClose() {
    DeleteInstance(node());
}

void InformationDetail::Init(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> row = HeroTable::Find(id);
    if (!row)
        return MyLog::LogError("HeroItem is null,id:{0}", id);
    const Ref<Hero_s_Item> texts = tables->_Heros ? tables->_Heros->GetItemByID(id) : nullptr;
    if (!texts)
        return MyLog::LogError("Heros_Item is null,id:{0}", id);
    // This id comes from the hero row and need not equal the hero's own id. The same id finds two
    // rows: this one holds the age, unlocks and keepsakes, the next one the profile's texts.
    const Ref<hero_keepsake_ITEM> keepsake = hero_keepsake_Table::Find(row->hero_keepsake_id);
    if (!keepsake)
        return MyLog::LogError("hero_keepsake_Item is null, id:{0}", row->hero_keepsake_id);
    const Ref<hero_keepsake_s_ITEM> profile = hero_keepsake_s_Table::Find(row->hero_keepsake_id);
    if (!profile)
        return MyLog::LogError("hero_keepsake_sItem is null, id:{0}", row->hero_keepsake_id);

    SetText(heroNameTxt, texts->name);
    SetText(heroRealNameTxt, texts->real_name);
    if (sexIcon)
        LoadImage(sexIcon, GenderPath + std::to_string(row->gender));

    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(id);
    if (!relation)
        return;
    const std::string locked = ClientText(LockedText);
    // Find gives null for a stage without an entry, which counts as locked; the null test must
    // stay before Contains. If the stage's list holds 1 and 2 the profile opens, with 1 alone it
    // stays locked.
    const List<int>* unlocks = keepsake->RelationUnlock().Find(relation->stage);
    const bool unlocked = unlocks && unlocks->Contains(ProfileUnlock);

    // A limit of 0 shows the bar full.
    const float limit = static_cast<float>(relation->levelLimitValue);
    // The division is done in floats, since whole numbers would give 0 until the bar is full: 30
    // of 120 gives 0.25.
    if (relationSlider)
        relationSlider->SetValue(limit > 0 ? static_cast<float>(relation->relationValueForLevel) / limit : 1.0f);
    // Both flags are needed: a hero at the top level whose bar is not yet filled still shows its
    // two numbers.
    if (relation->isMaxLv && relation->isFill)
        SetText(relationNumTxt, ClientText(RelationFullText));
    else
        SetText(relationNumTxt,
                ClientText(RelationValueText, relation->relationValueForLevel, relation->levelLimitValue));
    SetText(relationTxt, unlocked ? relation->relationLevelStr : locked);
    SetText(relationLvTxt, relation->relationLevel);
    if (relationImg)
        UIResourceMgr::singleton()->LoadLanguageImg(relationImg, heroes->RelationImgName(relation->stage));

    if (unlocked) {
        SetText(ageTxt, keepsake->age == UnknownAge ? ClientText(AgeUnknownText) : ClientText(AgeText, keepsake->age));
        SetText(constellationTxt, profile->constellation);
        SetText(luckDateTxt, profile->luckyday);
        SetText(likeGiftTxt, profile->likeGiftTypeName);
        SetText(likeFoodTxt, profile->food1 + " " + profile->food2 + " " + profile->food3);
        SetText(hobbyTxt, profile->hobby1 + " " + profile->hobby2 + " " + profile->hobby3);
    } else {
        // The profile lines change together, so that a locked hero does not keep lines of a hero
        // shown before.
        for (const Ref<Label>& line : {ageTxt, constellationTxt, luckDateTxt, likeGiftTxt, likeFoodTxt, hobbyTxt})
            SetText(line, locked);
    }

    if (xinWuRoot) {
        // Icons from an earlier call go first, or they would pile up beside the new ones.
        DestroySubTrans(xinWuRoot, true);
        const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
        // Entries of gemeralKeepsakes come before those of keepsakes, and an id found in both is
        // added twice.
        List<int> ids;
        for (const KeepsakeGroup& group : keepsake->gemeralKeepsakes)
            if (NamesItem(group))
                ids.Add(group.keepsakeID);
        for (const KeepsakeGroup& group : keepsake->keepsakes)
            if (NamesItem(group))
                ids.Add(group.keepsakeID);
        // An id for which the bag returns no item is skipped, and the others still get their grid.
        for (const int item : ids)
            if (const Ref<backpack::IItem> made = bag->GeBackPackItem(item, 0, backpack::ItemType::Item_Normal))
                bag->CreatGrid(made, xinWuRoot);
    }

    if (Root_HeroHeadCard) {
        DestroySubTrans(Root_HeroHeadCard, true);
        // Without a hero object the card is made from the id alone.
        if (hero)
            hero->CreateHeadCard(Root_HeroHeadCard, resources());
        else
            heroes->CreateNotOwnHeroHeadCard(Root_HeroHeadCard, resources(), id);
    }
}

} // namespace game::grow_up
