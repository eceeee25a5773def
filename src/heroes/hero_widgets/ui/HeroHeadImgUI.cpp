/*
 * Draws one hero as a head card and turns clicks and long presses on it into events or the hero's
 * grow-up window. SetData stores the HeroHeadData, settles which hero to show, then drives the
 * smaller show and hide methods from the flags in that data. Those methods can also be called
 * later by themselves, and some write back into the shared data, so a later fill with the same
 * object repeats their result. Most parts are optional: a card laid out without a label or picture
 * skips that part. Pointer handlers use the hero and data left by the last fill.
 */
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"

#include "base/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/RelationTables.h"
#include "heroes/hero/api/Values.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/layout/EffectInRect.h"
#include "ui/widgets/progress/SpliteImg.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

#include <cmath>

namespace game::hero_widgets {

namespace {

constexpr const char* LowHpEffectName = "Ui_XueTiaoTiShi_Ty_01";

// Gives null both when the table is not loaded and when it has no row for the id, so callers need
// one check.
Ref<Hero_s_Item> TextRow(int heroID) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Heros ? tables->_Heros->GetItemByID(heroID) : nullptr;
}

/// The first two characters, or the whole text when it is shorter.
std::string ShortJob(const std::string& name) {
    size_t cut = 0;
    for (int characters = 0; characters < 2 && cut < name.size(); ++characters) {
        ++cut;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut falls between
        // characters. With three-byte characters, a name of four (12 bytes) is cut at byte 6.
        while (cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            ++cut;
    }
    return name.substr(0, cut);
}

} // namespace

void HeroHeadImgUI::Describe(Class<HeroHeadImgUI>& c) {
    c.Base<UIChildControl>();
    c.Implements<IDragItem>();
    c.Implements<IHeroHeadCard>();
    c.Implements<ICountableGrid>();
    c.Implements<IGrid>();
    c.Implements<ILoopItem>();
    c.Implements<IPointerClickHandler>();
    c.Implements<IPointerDownHandler>();
    c.Implements<IPointerUpHandler>();
    c.Field<&HeroHeadImgUI::nameTxt>();
    c.Field<&HeroHeadImgUI::mainImg>();
    c.Field<&HeroHeadImgUI::xuanZhongImg>();
    c.Field<&HeroHeadImgUI::xuanZhongImg_2>();
    c.Field<&HeroHeadImgUI::DiBanJianBianImg>();
    c.Field<&HeroHeadImgUI::closeIcon>();
    c.Field<&HeroHeadImgUI::TxtBattleValue>();
    c.Field<&HeroHeadImgUI::TxtBattleValue_bg>();
    c.Field<&HeroHeadImgUI::levelRoot>();
    c.Field<&HeroHeadImgUI::LevelTxt>();
    c.Field<&HeroHeadImgUI::stars>();
    c.Field<&HeroHeadImgUI::starRoot>();
    c.Field<&HeroHeadImgUI::qualityHeadBg>();
    c.Field<&HeroHeadImgUI::HpSlider>();
    c.Field<&HeroHeadImgUI::relationNumTxt>();
    c.Field<&HeroHeadImgUI::relationNumSlider>();
    c.Field<&HeroHeadImgUI::rect>();
    c.Field<&HeroHeadImgUI::specialObj>();
    c.Field<&HeroHeadImgUI::headBg>();
    c.Field<&HeroHeadImgUI::AniRoot>();
    c.Field<&HeroHeadImgUI::BattleUpOffset>();
    c.Field<&HeroHeadImgUI::InBattleSign>();
    c.Field<&HeroHeadImgUI::RelationObj>();
    c.Field<&HeroHeadImgUI::RelationLevelImg>();
    c.Field<&HeroHeadImgUI::RelationLevelTxt>();
    c.Field<&HeroHeadImgUI::relationLevelTxt>();
    c.Field<&HeroHeadImgUI::LianXieRoot>();
    c.Field<&HeroHeadImgUI::LianXieTxt>();
    c.Field<&HeroHeadImgUI::LowEffVal>();
    c.Field<&HeroHeadImgUI::LowEffParent>();
    c.Field<&HeroHeadImgUI::StandardHpRect>();
    c.Field<&HeroHeadImgUI::effectInRect>();
    c.Field<&HeroHeadImgUI::LianXieObjs>();
    c.Field<&HeroHeadImgUI::LianXieSimpleObj>();
    c.Field<&HeroHeadImgUI::jiBanIcons_1>();
    c.Field<&HeroHeadImgUI::jiBanIcons_2>();
    c.Field<&HeroHeadImgUI::jiBanIcons_3>();
    c.Field<&HeroHeadImgUI::jiBanIcons_Simple>();
    c.Field<&HeroHeadImgUI::nowLianXieTeam>();
    c.Field<&HeroHeadImgUI::ChuZhengObj>();
    c.Field<&HeroHeadImgUI::selectGo>();
    c.Field<&HeroHeadImgUI::tipTxt>();
    c.Field<&HeroHeadImgUI::lockGo>();
    c.Field<&HeroHeadImgUI::lockLvTxt>();
    c.Field<&HeroHeadImgUI::usedGo>();
    c.Field<&HeroHeadImgUI::bgGo>();
    c.Field<&HeroHeadImgUI::JobSign>();
    c.Field<&HeroHeadImgUI::JobTxt>();
    c.Field<&HeroHeadImgUI::HeroPositionObj>();
    c.Field<&HeroHeadImgUI::frontPosDi>();
    c.Field<&HeroHeadImgUI::backPosDi>();
    c.Field<&HeroHeadImgUI::allPosDi>();
    c.Field<&HeroHeadImgUI::heroPositionTxt>();
    c.Field<&HeroHeadImgUI::childItemRoot>();
    c.Field<&HeroHeadImgUI::mpObj>();
    c.Field<&HeroHeadImgUI::mpSpliteImg>();
    c.Field<&HeroHeadImgUI::mpCountText>();
    c.Field<&HeroHeadImgUI::mpSlider>();
}

void HeroHeadImgUI::OnCreate() {
    UIChildControl::OnCreate();
    // Registers the head picture under the key that OnlyShowIcon later passes to OnlyShowObj, so
    // the two strings must stay equal.
    if (mainImg)
        SetOnlyShowObj("icon", mainImg->node());
}

void HeroHeadImgUI::OnEnable() {
    UIChildControl::OnEnable();
    // The parent is taken at the first enabling only. Later enablings may come after SetParentObj
    // has moved the card, and would record the wrong node.
    if (!recordedParent) {
        recordedParent = true;
        _oriParent = node()->parent();
    }
}

void HeroHeadImgUI::SetData(const Value& data, int) {
    const Ref<HeroHeadData> head = data.GetOr<Ref<HeroHeadData>>();
    if (!head)
        return;
    SetData(head);
    // The overload below returns before its own background step when the data has no hero.
    // Repeating the step here gives such an entry its background as well.
    if (!head->headBgId.empty())
        ChangeHeadBgIcon(head->headBgId);
}

void HeroHeadImgUI::SetData(const Ref<HeroHeadData>& data) {
    if (!data)
        return;
    // Stored before the hero check, so a card without a hero still passes its clicks on to this
    // data.
    _headData = data;
    if (!data->hero)
        return;
    // OpenRaycast and CloseRaycast work on this image and do nothing while it is null.
    parentImg = node()->Get<Image>();
    SetActive(DiBanJianBianImg, true);

    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    if (data->isPlayerHero) {
        // For the player's own hero the object in the data serves only for its guid; the card
        // shows the one the hero logic holds under it. When none is found, the fill stops here and
        // the rest of the card stays as it was.
        const Ref<hero::IHero> mine = heroes->GetHero(data->hero->guid());
        if (!mine) {
            MyLog::LogError("HeroHeadImgUI-SetData-hero为空");
            return;
        }
        const std::string name = mine->name();
        if (name.empty())
            MyLog::LogError("HeroHeadImgUI-SetData-names为空");
        // Written for the player's own heroes only. For others the label keeps its text until
        // ShowName writes it.
        SetText(nameTxt, name);
        _hero = mine;
    } else
        _hero = data->hero;

    const int heroID = _hero->resID();
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    // The picture is reached in two steps, from the hero row to its model row. If either is
    // missing, the present picture stays.
    if (row && mainImg)
        if (const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(row->model))
            UIResourceMgr::singleton()->LoadHeroHeadImg(mainImg, model->headimg);
    SetActive(ChuZhengObj, data->ChuZhengZhong);
    SetRelationShow();
    InitStar();
    if (qualityHeadBg) {
        qualityHeadBg->node()->SetActive(true);
        UIResourceMgr::singleton()->LoadHeroPublicIconImg(qualityHeadBg,
                                                          Format("item_quality_bg_{0}", _hero->quality()));
    }

    if (data->isShowHp) {
        // Both entries are needed for a real ratio. If either is missing, 1 of 1 gives a full bar.
        float current = 1, maximum = 1;
        const double* hp = data->pros.Find(battle::ProType::HP_Current);
        const double* hpMax = data->pros.Find(battle::ProType::HP_Max);
        if (hp && hpMax) {
            current = static_cast<float>(*hp);
            maximum = static_cast<float>(*hpMax);
        }
        ShowHpMsg(current, maximum, false);
    } else if (HpSlider)
        HpSlider->node()->SetActive(false);

    // SwitchFightState, HighLight and HighLightOff compare with or clear what the previous fill
    // left, so a card can be filled again with other data.
    SwitchFightState(data->isInFightState);
    if (data->isHighLight)
        HighLight();
    else
        HighLightOff();
    // This replaces an earlier SetAsTempHero, since both write clickResult. A caller that wants
    // the temporary kind together with this flag has to call SetAsTempHero after the fill.
    if (data->canClickToPortity)
        RegisterClickToHeroProperty(false);
    if (data->canPressToPortity)
        RegisterPressToHeroProperty();
    ShowLevel(data->isShowLevel);
    ShowSpecial(data->isSpecial);
    if (!data->headBgId.empty())
        ChangeHeadBgIcon(data->headBgId);
    // A colour with all four parts zero means that none was chosen, and the label keeps its own.
    if (!(data->headNameColor == Color(0, 0, 0, 0)))
        ChangeHeadNameColor(data->headNameColor);
    SetDeadState(data->IsForceHeadGray || data->isDead);

    SetActive(LianXieRoot, data->LianXie != LianXieType::None);
    // The link text and the battle value exclude each other: the value appears only when the link
    // type is None and the data asks for it.
    if (data->LianXie == LianXieType::None && data->isShowBattleValue)
        ShowBattleValueForMyCard();
    else
        HideBattleValueShow();

    // Everything below depends on the text row. The steps above do not, so they are finished even
    // when the row is missing.
    const Ref<Hero_s_Item> texts = TextRow(heroID);
    if (!texts) {
        MyLog::LogError("heroItem_s is null,id:{0}", heroID);
        return;
    }
    SetActive(HeroPositionObj, data->IsShowPosition);
    if (data->IsShowPosition && heroPositionTxt) {
        SetActive(frontPosDi, false);
        SetActive(backPosDi, false);
        SetActive(allPosDi, false);
        // Position 1 picks the front background and 2 the back one. Any other number, including
        // the 0 used for a missing hero row, picks the one for all positions.
        const int position = row ? row->position : 0;
        SetActive(position == 1 ? frontPosDi : position == 2 ? backPosDi : allPosDi, true);
        SetText(heroPositionTxt, texts->position_name);
    }
    switch (data->LianXie) {
    case LianXieType::God:
        SetText(LianXieTxt, texts->from_name);
        break;
    case LianXieType::Country:
        SetText(LianXieTxt, texts->country_name);
        break;
    case LianXieType::Blood:
        SetText(LianXieTxt, texts->race_name);
        break;
    case LianXieType::Identity:
        SetText(LianXieTxt, texts->identity_name);
        break;
    default:
        break;
    }
    SetActive(JobSign, data->isShowJobSign);
    SetText(JobTxt, ShortJob(texts->job_name));
    ShowOrHideJiBanObjs(data->IsShowLianXie);
    UpdateJiBanIcon(data->skillIcons_1, data->skillIcons_2, data->skillIcons_3);
}

// Refreshes the relation block from the hero logic according to isShowRelation in the data. The
// level picture and text are updated even while the block is hidden; the bar and the level name
// only when it is shown.
void HeroHeadImgUI::SetRelationShow() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const int heroID = _hero ? _hero->resID() : 0;
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(heroID);
    if (!relation) {
        MyLog::LogError("heroRelavData is null,id:{0}", heroID);
        return;
    }
    _relation = relation->relationValue;
    const bool shown = _headData && _headData->isShowRelation;
    SetActive(RelationObj, shown);
    // Only stages 1 to 4 have a picture to load. For other stages the image keeps what it had.
    if (RelationLevelImg && relation->stage >= 1 && relation->stage <= 4)
        UIResourceMgr::singleton()->LoadLanguageImg(RelationLevelImg, heroes->RelationImgName(relation->stage));
    SetText(RelationLevelTxt, relation->relationLevel);
    // Hidden first, because ShowRelationName turns it on again only when the level has a name.
    // Otherwise the name from an earlier fill would stay visible.
    SetActive(relationLevelTxt, false);
    if (relationNumSlider)
        relationNumSlider->node()->SetActive(shown);
    if (!shown)
        return;
    // A limit of 0 (the top level of a job without needs) shows the bar full.
    const float limit = static_cast<float>(relation->levelLimitValue);
    // With 30 gained of the 120 this level needs, the bar stands at 0.25.
    const float value = limit > 0 ? static_cast<float>(relation->relationValueForLevel) / limit : 1.0f;
    if (relationNumSlider)
        relationNumSlider->SetValue(value);
    SetText(relationNumTxt, Format("{0}/{1}", relation->relationValueForLevel, relation->levelLimitValue));
    ShowRelationName(*relation);
}

void HeroHeadImgUI::ShowRelationName(const hero::HeroRelationData& relation) {
    // The name of the hero's level, as every screen of the relation shows it.
    if (relation.relationLevelStr.empty())
        return;
    SetActive(relationLevelTxt, true);
    SetText(relationLevelTxt, relation.relationLevelStr);
}

// Shows the star level as progress within one row. With 5 stars per row, level 7 leaves 2, so the
// first two stars are lit and the other three use herostar0. Level 10 leaves 0, which stands for a
// full row, so all are lit. The hero's star type chooses the lit picture, and a hero without a
// record keeps its present stars.
void HeroHeadImgUI::InitStar() {
    const Ref<hero::DBHero> record = _hero ? _hero->dbHero() : nullptr;
    if (!record)
        return;
    const int perRow = hero::Values::Get().heroStarMaxCount;
    const int r = perRow > 0 ? record->dbStarLevel() % perRow : 0;
    const std::string lit = Format("herostar{0}", static_cast<int>(_hero->starType()));
    for (int i = 0; i < stars.Count(); ++i)
        if (stars[i])
            UIResourceMgr::singleton()->LoadHeroPublicIconImg(stars[i], r != 0 && i >= r ? "herostar0" : lit);
}

void HeroHeadImgUI::ShowOrHideJiBanObjs(bool isShow) {
    // Heroes whose battle position is 1 never show these blocks, whatever the data asks for.
    const bool front = _hero && _hero->BattlePostion() == 1;
    const bool shown = isShow && !front;
    const bool simple = _headData && _headData->IsSimpleLianXie;
    // The team index counts from 0 and is displayed from 1, so index 0 reads "1".
    if (simple)
        SetText(nowLianXieTeam, Format("{0}", _headData->NowTeamIndex + 1));
    // The full and the simple blocks are both set on each call, so switching from one layout to
    // the other hides the one no longer used.
    for (const Ref<Node>& block : LianXieObjs)
        SetActive(block, !simple && shown);
    for (const Ref<Node>& block : LianXieSimpleObj)
        SetActive(block, simple && shown);
}

void HeroHeadImgUI::UpdateJiBanIcon(const List<std::string>& skills_1, const List<std::string>& skills_2,
                                    const List<std::string>& skills_3) {
    if (_headData && _headData->IsSimpleLianXie) {
        // The simple layout has a single row of icons and shows the current team's skills. Index 0
        // takes the first list, 1 the second, and any other index the third.
        const int team = _headData->NowTeamIndex;
        UpdateJiBanIcon(team == 0 ? skills_1 : team == 1 ? skills_2 : skills_3, jiBanIcons_Simple);
        return;
    }
    UpdateJiBanIcon(skills_1, jiBanIcons_1);
    UpdateJiBanIcon(skills_2, jiBanIcons_2);
    UpdateJiBanIcon(skills_3, jiBanIcons_3);
}

void HeroHeadImgUI::UpdateJiBanIcon(const List<std::string>& skills, const List<Ref<Image>>& icons) {
    if (icons.IsEmpty())
        return;
    // More skills than icons is treated as an error and leaves the whole row untouched; nothing is
    // shown in part.
    if (skills.Count() > icons.Count()) {
        MyLog::LogError("skills.Count:{0} > effects.Length:{1}", skills.Count(), icons.Count());
        return;
    }
    for (int i = 0; i < icons.Count(); ++i) {
        if (!icons[i])
            continue;
        // With 2 skills and 3 icons, the first two are shown and loaded, and the third is hidden.
        icons[i]->node()->SetActive(i < skills.Count());
        if (i < skills.Count())
            UIResourceMgr::singleton()->LoadHeroConnectionIconImg(icons[i], skills[i]);
    }
}

void HeroHeadImgUI::SwitchFightState(bool isFight) {
    // The shift below is relative to the present place, so repeating a state must do nothing. With
    // an offset of 20, two calls with true would otherwise raise the card by 40, and one call with
    // false would bring it back only halfway.
    if (isFight == isFightNow)
        return;
    isFightNow = isFight;
    if (AniRoot) {
        Vector3 place = AniRoot->localPosition();
        place.y += isFight ? BattleUpOffset : -BattleUpOffset;
        AniRoot->SetLocalPosition(place);
    }
    SetActive(InBattleSign, isFight);
}

// Cards that show the relation have their own selection frame. The flag is also written into the
// data, so filling a card again with the same data restores the mark.
void HeroHeadImgUI::HighLight() {
    const bool relation = _headData && _headData->isShowRelation;
    SetActive(relation ? xuanZhongImg : xuanZhongImg_2, true);
    if (_headData)
        _headData->isHighLight = true;
}

void HeroHeadImgUI::HighLightOff() {
    // Both frames are cleared, since isShowRelation may have changed after the mark was set.
    SetActive(xuanZhongImg, false);
    SetActive(xuanZhongImg_2, false);
    if (_headData)
        _headData->isHighLight = false;
}

void HeroHeadImgUI::ShowRelation() {
    if (_headData)
        _headData->isShowRelation = true;
    SetRelationShow();
}

void HeroHeadImgUI::HideRelation() {
    if (_headData)
        _headData->isShowRelation = false;
    SetRelationShow();
}

// Shows the relation block and the level name without the bar. It leaves isShowRelation alone, so
// the next SetRelationShow follows the data's flag again.
void HeroHeadImgUI::ShowRwlationSign() {
    const Ref<hero::HeroRelationData> relation =
        _hero ? GetPlayerLogic<hero::IHeroLogic>()->GetRelationData(_hero->resID()) : nullptr;
    if (!relation)
        return;
    _relation = relation->relationValue;
    SetActive(RelationObj, true);
    ShowRelationName(*relation);
}

void HeroHeadImgUI::SetParentObj(const Ref<Node>& parent) {
    // Keeping the world placement means the card does not jump on screen when its parent changes.
    node()->SetParent(parent, Keep::World);
}

void HeroHeadImgUI::SetLocalPostion(Vector3 pos) {
    node()->SetLocalPosition(pos);
}

void HeroHeadImgUI::OpenRaycast() {
    if (parentImg)
        parentImg->hittable = true;
}

void HeroHeadImgUI::CloseRaycast() {
    if (parentImg)
        parentImg->hittable = false;
}

void HeroHeadImgUI::Show() {
    if (!node()->active())
        node()->SetActive(true);
}

void HeroHeadImgUI::Hide() {
    if (node()->active())
        node()->SetActive(false);
}

void HeroHeadImgUI::ScaleSelf(float scale) {
    // The missing rect is only a condition for scaling; the scale itself goes to the card's own
    // node.
    if (!rect) {
        MyLog::LogError("HeroHeadImgUI-不存在Rect不能缩放");
        return;
    }
    node()->SetLocalScale({scale, scale, scale});
}

void HeroHeadImgUI::ShowCloseIcon() {
    if (closeIcon)
        closeIcon->node()->SetActive(true);
}

void HeroHeadImgUI::HideCloseIcon() {
    if (closeIcon)
        closeIcon->node()->SetActive(false);
}

// Moves the card to its parent's origin and hides the head picture and the quality background.
// Name, stars and the stored data are not touched.
void HeroHeadImgUI::ShowEmpty() {
    SetLocalPostion({});
    HideHead();
    HideQuality();
}

void HeroHeadImgUI::SetDeadState(bool isDead) {
    if (mainImg)
        UIEffectMgr::singleton()->ShowGray(mainImg, isDead);
}

// Reads the battle value from the hero at the moment of the call, so calling it again refreshes
// the number. The label and its background are both required, as in the other battle value
// methods.
void HeroHeadImgUI::ShowBattleValueForMyCard() {
    if (!TxtBattleValue || !TxtBattleValue_bg || !_hero)
        return;
    TxtBattleValue->node()->SetActive(true);
    TxtBattleValue_bg->node()->SetActive(true);
    SetText(TxtBattleValue, MillionText::GetMillionValue(_hero->BattleValue()));
}

void HeroHeadImgUI::HideBattleValueShow() {
    if (!TxtBattleValue || !TxtBattleValue_bg)
        return;
    TxtBattleValue->node()->SetActive(false);
    TxtBattleValue_bg->node()->SetActive(false);
}

// Takes the number from the caller and does not need a hero on the card.
void HeroHeadImgUI::ShowBattleValueForOtherPlayerCard(int64_t battleValue) {
    if (!TxtBattleValue || !TxtBattleValue_bg)
        return;
    TxtBattleValue->node()->SetActive(true);
    TxtBattleValue_bg->node()->SetActive(true);
    SetText(TxtBattleValue, MillionText::GetMillionValue(battleValue));
}

// Only makes the label and its background visible; the text stays as last written.
void HeroHeadImgUI::ShowBattleValueDetarlCardView() {
    if (!TxtBattleValue || !TxtBattleValue_bg)
        return;
    TxtBattleValue->node()->SetActive(true);
    TxtBattleValue_bg->node()->SetActive(true);
}

void HeroHeadImgUI::Clear() {
    // The node is destroyed at once, so the card must not be used after this call.
    node()->DestroyNow();
}

void HeroHeadImgUI::SetBar(const Ref<Slider>& slider, float value, bool isDoTween) {
    if (!slider)
        return;
    // When the slider has a tween component, the value goes through it even without animation, and
    // the slider is not set directly.
    if (const Ref<UINodeSliderTextTween> tween = slider->node()->Get<UINodeSliderTextTween>()) {
        if (isDoTween)
            tween->RunTween(value);
        else
            tween->SliderValue(value);
        return;
    }
    slider->SetValue(value);
}

void HeroHeadImgUI::ShowHpMsg(float currentHp, float MaxHp, bool animate) {
    if (!HpSlider)
        return;
    HpSlider->node()->SetActive(true);
    const float ratio = currentHp / MaxHp;
    // showLowEffect is set by ShowLowHpEffect. Until that has been called, health changes move the
    // bar but leave the low health mark alone.
    if (showLowEffect)
        SetLowHpPercent(ratio);
    SetBar(HpSlider, ratio, animate);
}

void HeroHeadImgUI::SetLowHpPercent(float val) {
    if (!LowEffVal)
        return;
    // The mark shows only above zero and up to LowHpVal, so an empty bar has none. Its horizontal
    // scale is the health ratio, so it shrinks with the bar: at 0.2 it has a fifth of its full
    // width.
    LowEffVal->SetActive(val > 0 && val <= LowHpVal);
    LowEffVal->SetLocalScale({val, 1, 1});
}

// Switches the low health display on, creates its effect and fits it to the standard bar. The
// mark's visibility is not decided here but at the next ShowHpMsg.
void HeroHeadImgUI::ShowLowHpEffect(int depth) {
    showLowEffect = true;
    const Vector2 standard = StandardHpRect ? StandardHpRect->size() : Vector2{};
    if (LowEffParent) {
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(LowHpEffectName, LowEffParent)) {
            LowHpEffect = effect;
            effect->SetDepth(depth);
            effect->node()->SetLocalPosition({0, -10, 0});
            effect->node()->SetLocalAngles({90, 0, 0});
        }
        if (StandardHpRect) {
            LowEffParent->SetLocalPosition({standard.x / 2, 0, 0});
            // The effect's parent is stretched to the standard size on each axis. A standard width
            // of 200 over an own width of 100 gives a scale of 2; an axis without size keeps 1,
            // which avoids dividing by zero.
            const Vector2 own = LowEffParent->size();
            LowEffParent->SetLocalScale({own.x > 0 ? standard.x / own.x : 1, own.y > 0 ? standard.y / own.y : 1, 1});
        }
    }
    if (LowEffVal && StandardHpRect) {
        // Reparented before it is placed, because the anchored position counts from the new
        // parent. Half the width to the left is -100 for a bar 200 wide.
        LowEffVal->SetParent(StandardHpRect);
        LowEffVal->SetAnchoredPosition3D({-standard.x / 2, 0, 0});
    }
}

// Call this after ShowLowHpEffect, since only an effect that already exists is added to the
// clipping.
void HeroHeadImgUI::SetEffectInRect(const Ref<Camera>& rootCamera, const Ref<Node>& clip) {
    if (!effectInRect)
        return;
    effectInRect->rootCamera = rootCamera;
    effectInRect->rect = clip;
    effectInRect->inRrect = LowEffParent;
    if (LowHpEffect)
        effectInRect->AddUIEffect(LowHpEffect);
}

void HeroHeadImgUI::ShowSpecial(bool b) {
    SetActive(specialObj, b);
}

void HeroHeadImgUI::ChangeHeadNameColor(Color color) {
    if (nameTxt)
        nameTxt->SetColor(color);
}

void HeroHeadImgUI::ChangeHeadNameColor(const std::string& colorName) {
    // A colour name that cannot be parsed leaves the label's colour unchanged.
    if (const std::optional<Color> color = Color::Parse(colorName))
        ChangeHeadNameColor(*color);
}

void HeroHeadImgUI::ShowMpMsg(float mpPrcent, bool isDoTween) {
    SetActive(mpObj, true);
    // The number of segments comes from the hero's maximum, so it is set only when the card has a
    // hero.
    if (_hero && mpSpliteImg)
        mpSpliteImg->SetMax(GetPlayerLogic<hero::IHeroLogic>()->GetHeroMaxMP(_hero->resID()));
    float value = mpPrcent;
    // Above one full bar, the whole bars go into the count and the rest into the slider: 2.3 gives
    // "*2" and about 0.3. The small margin keeps a rounding error just over 1 from counting as a
    // second bar.
    if (mpPrcent > 1.001f) {
        const float f = std::fmod(mpPrcent, 1.0f);
        int n = static_cast<int>(mpPrcent);
        // An exact multiple would leave the slider empty, so one bar is taken back from the count:
        // 2.0 shows "*1" with a full slider.
        if (std::fabs(f) <= 0.001f)
            --n;
        SetText(mpCountText, Format("*{0}", n));
        value = mpPrcent - static_cast<float>(n);
    } else
        SetText(mpCountText, "");
    SetBar(mpSlider, value, isDoTween);
}

void HeroHeadImgUI::OnlyShowIcon() {
    if (node()->childCount() == 0)
        return;
    const Ref<Node> first = node()->Child(0);
    // Goes through the children of the card's first child and keeps only the branch that holds the
    // head picture. Without a head picture all of them are hidden.
    for (const Ref<Node>& child : first->children())
        child->SetActive(mainImg && mainImg->node()->IsAtOrBelow(*child));
    if (mainImg)
        OnlyShowObj("icon");
}

void HeroHeadImgUI::SetPos(Vector2 pos) {
    node()->SetAnchoredPosition(pos);
}

void HeroHeadImgUI::SetWH(Vector2 wh) {
    node()->SetSizeDelta(wh);
}

void HeroHeadImgUI::SetScale(Vector2 scale) {
    // The depth scale is the mean of the other two: 1 and 0.5 give 0.75.
    node()->SetLocalScale({scale.x, scale.y, (scale.x + scale.y) / 2});
}

void HeroHeadImgUI::HideHead() {
    if (mainImg)
        mainImg->node()->SetActive(false);
}

void HeroHeadImgUI::HideQuality() {
    if (qualityHeadBg)
        qualityHeadBg->node()->SetActive(false);
}

void HeroHeadImgUI::HideName() {
    if (nameTxt)
        nameTxt->node()->SetActive(false);
}

void HeroHeadImgUI::ShowName() {
    if (!nameTxt)
        return;
    // The text is written again from the hero, which also gives a name to heroes whose label
    // SetData did not fill.
    nameTxt->node()->SetActive(true);
    if (_hero)
        SetText(nameTxt, _hero->name());
}

void HeroHeadImgUI::ShowStars() {
    SetActive(starRoot, true);
}

void HeroHeadImgUI::HideStars() {
    SetActive(starRoot, false);
}

// Makes the level visible without updating its number; ShowLevel is the one that writes it.
void HeroHeadImgUI::ShowHeadLevelTxt_smallHead() {
    if (LevelTxt)
        LevelTxt->node()->SetActive(true);
    SetActive(levelRoot, true);
}

void HeroHeadImgUI::ShowLevel(bool isShow) {
    // Without a hero or a record the level block still appears, with the text it had before.
    if (isShow && _hero)
        if (const Ref<hero::DBHero> record = _hero->dbHero())
            SetText(LevelTxt, record->dbLevel());
    SetActive(levelRoot, isShow);
}

void HeroHeadImgUI::ChangeHeadBgIcon(const std::string& id) {
    if (headBg)
        UIResourceMgr::singleton()->LoadHeroPublicIconImg(headBg, id);
}

void HeroHeadImgUI::RegisterClickToHeroProperty(bool isOnlyRead) {
    isCanClick = true;
    // Read-only opens the window in the Look state, otherwise in the GrowUp state. The last call
    // of this method or SetAsTempHero decides.
    clickResult = isOnlyRead ? ClickResultType::EnterAndOnlyRead : ClickResultType::EnterAndOperate;
}

void HeroHeadImgUI::SetAsTempHero() {
    isCanClick = true;
    clickResult = ClickResultType::TempHero;
}

void HeroHeadImgUI::SetSelectState(bool select) {
    SetActive(selectGo, select);
}

void HeroHeadImgUI::ShowUsedIcon(bool show) {
    SetActive(usedGo, show);
}

void HeroHeadImgUI::ShowBg(bool show) {
    SetActive(bgGo, show);
}

void HeroHeadImgUI::ShowTip(const std::string& tip) {
    if (!tipTxt)
        return;
    tipTxt->node()->SetActive(true);
    SetText(tipTxt, tip);
}

void HeroHeadImgUI::HideTip() {
    if (tipTxt)
        tipTxt->node()->SetActive(false);
}

void HeroHeadImgUI::ShowLock() {
    SetActive(lockGo, true);
}

void HeroHeadImgUI::HideLock() {
    SetActive(lockGo, false);
}

void HeroHeadImgUI::SetLockLv(int lv) {
    SetText(lockLvTxt, lv);
}

void HeroHeadImgUI::ShowChuZhengState(bool isChuZheng) {
    SetActive(ChuZhengObj, isChuZheng);
}

void HeroHeadImgUI::OnPointerClick(const PointerEvent& event) {
    // A listener here replaces all other click handling, including the close icon, the other
    // events and the grow-up window.
    if (!OnClickOnlyAction.IsEmpty()) {
        OnClickOnlyAction.Raise();
        return;
    }
    if (!event.hit)
        return;
    const Ref<IHeroHeadCard> self(this);
    // The close icon is recognised by the name of the node that was hit, so renaming that node in
    // the layout turns its clicks into ordinary card clicks.
    if (event.hit->name() == "CloseIcon") {
        closeIconEvent.Raise(self);
        return;
    }
    // Listeners run first, then the data's own handler, and only then may the window open. Both
    // are told of the click even when the card itself is not set to open anything.
    onClick.Raise(self);
    if (_headData)
        _headData->Click(self);
    if (!isCanClick || !_hero)
        return;
    using grow_up::HeroGrowUpInfoState;
    switch (clickResult) {
    case ClickResultType::EnterAndOperate:
        OpenGrowUp(_hero->resID(), HeroGrowUpInfoState::GrowUp, false);
        break;
    case ClickResultType::EnterAndOnlyRead:
        OpenGrowUp(_hero->resID(), HeroGrowUpInfoState::Look, false);
        break;
    case ClickResultType::TempHero: {
        // A temporary hero is looked up by its template id: if the player owns one of that
        // template the window opens in Look, otherwise in NotOwn.
        const bool owned = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(_hero->resID()) != nullptr;
        OpenGrowUp(_hero->resID(), owned ? HeroGrowUpInfoState::Look : HeroGrowUpInfoState::NotOwn, false);
        break;
    }
    default:
        break;
    }
}

void HeroHeadImgUI::OnPointerDown(const PointerEvent&) {
    if (!canPressEvent)
        return;
    // A timer still running from an earlier press is stopped first, so only one can open the
    // window.
    StopRoutine(pressRoutine);
    pressRoutine = StartRoutine(StartTime());
}

void HeroHeadImgUI::OnPointerUp(const PointerEvent&) {
    // Releasing within the second cancels the timer, and the window does not open.
    StopRoutine(pressRoutine);
    pressRoutine = nullptr;
}

Routine HeroHeadImgUI::StartTime() {
    co_await Seconds(1);
    // Cleared before opening, so a later release has no finished routine to stop.
    pressRoutine = nullptr;
    if (_hero)
        OpenGrowUp(_hero->resID(), grow_up::HeroGrowUpInfoState::GrowUp, true);
}

// Waits for the window to open and then hands it the hero and the state. If no view comes back,
// nothing more happens.
Task<> HeroHeadImgUI::OpenGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, bool byPress) {
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(grow_up::HeroGrowUpName);
    if (!view)
        co_return;
    if (const Ref<grow_up::IHeroGrowUp> growUp = As<grow_up::IHeroGrowUp>(view))
        growUp->Init(heroID, state, hero::HeroGrowUpMenuType::ZongLan, {});
    // Only a long press listens for the closing; windows opened by a click do not report back to
    // the card.
    if (byPress && Ref<HeroHeadImgUI>(this))
        view->OnClose.Add<&HeroHeadImgUI::OnGrowUpClose>(this);
}

void HeroHeadImgUI::OnGrowUpClose(const Ref<View>&) {
    // The hero may have grown stronger while the window was open, so the value is read again
    // before the data is told of the closing.
    ShowBattleValueForMyCard();
    if (_headData)
        _headData->HeroGrowUpClose(Ref<IHeroHeadCard>(this));
}

} // namespace game::hero_widgets
