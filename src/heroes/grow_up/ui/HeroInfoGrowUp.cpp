/*
 * Fills the hero panel from table rows, the player's own hero and the relation data, and turns
 * drags into steps through the list. Init is the entry point and runs again for each hero: texts,
 * quality, stars and relation are set at once, while the illustration loads in a coroutine that
 * Init does not wait for. The step handlers come with the first data and are kept, so buttons and
 * swipes end in the same two calls. OnCreate must have stored the buttons' places before they can
 * be moved and put back. Relation hints follow the claim event while the panel is enabled.
 */
#include "heroes/grow_up/ui/HeroInfoGrowUp.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/GameTime.h"
#include "heroes/grow_up/ui/QualityGlow.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "heroes/hero_widgets/api/IHeroStarGroup.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/framing/AdjustTransformManager.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/widgets/cards/ICardModel.h"

#include <cmath>

namespace game::grow_up {

namespace {

constexpr int VoiceText = 853;
constexpr int RelationFullText = 878;
constexpr int RelationValueText = 2701;
constexpr const char* StarGroupPath = "UI/Hero/HeroStarGroup";
constexpr const char* RelationBtnHint = "Ui_Shine_Ty_08";
constexpr const char* RelationSliderHint = "Ui_Shine_Ty_09";
constexpr int HintDepth = 110, ShineDepth = 100, StarDepth = 100;
constexpr float ShineScale = 1.3f;
/// A swipe goes further than this, faster than this many units a second.
constexpr float SwipeMin = 5, SwipeSpeed = 800;
/// The buttons' offset from the left button's place on the weapon tab.
constexpr float StackedOffset = 50;

} // namespace

// The two relation hint nodes are not listed, because ShowHint makes them at run time.
void HeroInfoGrowUp::Describe(Class<HeroInfoGrowUp>& c) {
    c.Base<InfoGrowUp>();
    c.Field<&HeroInfoGrowUp::HeroSliderChange>();
    c.Field<&HeroInfoGrowUp::playerRoot>();
    c.Field<&HeroInfoGrowUp::HeroNameText>();
    c.Field<&HeroInfoGrowUp::CVText>();
    c.Field<&HeroInfoGrowUp::HeroQualityImg>();
    c.Field<&HeroInfoGrowUp::StarObj>();
    c.Field<&HeroInfoGrowUp::UIArrowTween>();
    c.Field<&HeroInfoGrowUp::leftBtnTrans>();
    c.Field<&HeroInfoGrowUp::rightBtnTrans>();
    c.Field<&HeroInfoGrowUp::RelationImg>();
    c.Field<&HeroInfoGrowUp::RelationSlider>();
    c.Field<&HeroInfoGrowUp::RelationVal>();
    c.Field<&HeroInfoGrowUp::RelationLv>();
    c.Field<&HeroInfoGrowUp::OwnVisibleObjs>();
    c.Field<&HeroInfoGrowUp::NotOwnVisibleObjs>();
    c.Field<&HeroInfoGrowUp::GrowUpVisibleObjs>();
    c.Method<&HeroInfoGrowUp::LeftHero>();
    c.Method<&HeroInfoGrowUp::RightHero>();
    c.Method<&HeroInfoGrowUp::LiHuiClick>();
    c.Method<&HeroInfoGrowUp::OnClickOpenRelationUI>();
}

void HeroInfoGrowUp::OnCreate() {
    InfoGrowUp::OnCreate();
    if (StarObj) {
        const Ref<Node> stars = resources()->AddGameInstanceAsSubObject(StarGroupPath, StarObj);
        heroStarGroup = stars ? stars->Get<hero_widgets::IHeroStarGroup>() : nullptr;
        if (heroStarGroup)
            heroStarGroup->SetEffectDepth(StarDepth);
    }
    // The starting parent and position of each button are stored here, before anything moves them,
    // since RightBtnInitPos has no other record of where they belong.
    if (rightBtnTrans) {
        rightBtnTransPos = rightBtnTrans->localPosition();
        rightBtnTransParent = rightBtnTrans->parent();
    }
    if (leftBtnTrans) {
        leftBtnTransPos = leftBtnTrans->localPosition();
        leftBtnTransParent = leftBtnTrans->parent();
    }
}

// The subscription lasts only while the panel is enabled; OnDisable must remove the same method.
void HeroInfoGrowUp::OnEnable() {
    GetPlayerLogic<hero::IHeroLogic>()->GetRelationRewardAct.Add<&HeroInfoGrowUp::GetRelationRewardResult>(this);
}

void HeroInfoGrowUp::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->GetRelationRewardAct.Remove<&HeroInfoGrowUp::GetRelationRewardResult>(this);
}

void HeroInfoGrowUp::Init(const Ref<InfoGrowUpData>& data) {
    InfoGrowUp::Init(data);
    // Data of another type gets no further than the base class, and the panel keeps its present
    // hero.
    const Ref<HeroInfoGrowUpData> heroData = As<HeroInfoGrowUpData>(data);
    if (!heroData)
        return;
    m_curData = heroData;
    // The handlers are taken only while all three are empty, so data for later heroes need not
    // carry them and cannot replace them.
    if (!LeftHeroClick && !RightHeroClick && !LiHuiHero) {
        LeftHeroClick = heroData->leftHeroClick;
        RightHeroClick = heroData->rightHeroClick;
        LiHuiHero = heroData->liHuiHero;
    }
    const int resID = heroData->resID;
    const Ref<hero_ITEM> row = HeroTable::Find(resID);
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Hero_s_Item> texts = tables && tables->_Heros ? tables->_Heros->GetItemByID(resID) : nullptr;
    // Both rows are needed before any text or image is touched. m_curData is already the new hero
    // by then.
    if (!row || !texts)
        return;
    SetText(HeroNameText, texts->real_name);
    SetText(CVText, ClientText(VoiceText, texts->cv));

    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::IHero> owned = heroes->FindHeroByResID(resID);
    // An owned hero shows its own quality and stars; one the player lacks shows the table's rarity
    // and star.
    const int quality = owned ? owned->quality() : row->rarity;
    const int star = owned ? owned->dbHero()->dbStarLevel() : row->star;
    if (HeroQualityImg)
        UIResourceMgr::singleton()->LoadLanguageImg(HeroQualityImg, "heroquality_", std::to_string(quality));
    ShowQualityEffect(quality);

    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(resID);
    if (!relation)
        return;
    // A limit of 0 shows the bar full.
    const float limit = static_cast<float>(relation->levelLimitValue);
    // The cast to float avoids integer division: 30 points of 120 give 0.25, not 0.
    if (RelationSlider)
        RelationSlider->SetValue(limit > 0 ? static_cast<float>(relation->relationValueForLevel) / limit : 1.0f);
    // The "full" text needs both the highest level and a filled bar. At the highest level with an
    // unfilled bar the points and the limit are still shown.
    if (relation->isMaxLv && relation->isFill)
        SetText(RelationVal, ClientText(RelationFullText));
    else
        SetText(RelationVal, ClientText(RelationValueText, relation->relationValueForLevel, relation->levelLimitValue));
    SetText(RelationLv, relation->relationLevel);
    if (RelationImg)
        UIResourceMgr::singleton()->LoadLanguageImg(RelationImg, heroes->RelationImgName(relation->stage));
    RefreshRelationEffect();

    if (heroStarGroup)
        heroStarGroup->SetData(star);

    // Voice and illustration are tied to a change of hero. Refreshing the same hero updates its
    // numbers without repeating the greeting or reloading the painting.
    if (resID != preHeroID) {
        if (const Ref<hero_widgets::HeroSoundMgr> voices = hero_widgets::HeroSoundMgr::Get())
            voices->PlayHeroSound(resID, hero::HeroSoundType::Daily);
        if (const Ref<model_ITEM> model = tables && tables->_Model ? tables->_Model->GetItemByID(resID) : nullptr)
            ShowHeroModel(model, heroData->state);
    }

    const HeroGrowUpInfoState state = heroData->state;
    // Only a hero being grown can be swiped or tapped. The handlers are assigned rather than
    // added, so filling the panel again replaces them and one swipe does not step twice.
    if (state == HeroGrowUpInfoState::GrowUp && HeroSliderChange) {
        const Ref<EventTriggerListener> listener = EventTriggerListener::Get(HeroSliderChange);
        listener->onDrag = Bind(this, [this](const Ref<Node>&, Vector2 delta) { OnDragStep(delta); });
        listener->onDragOut = Bind(this, [this](const Ref<Node>&) { OnDragEnd(); });
        listener->onClick = Bind(this, [this](const Ref<Node>&) { OnSliderClick(); });
    }
    for (const Ref<Node>& part : GrowUpVisibleObjs)
        SetActive(part, state == HeroGrowUpInfoState::GrowUp);
    for (const Ref<Node>& part : NotOwnVisibleObjs)
        SetActive(part, state == HeroGrowUpInfoState::NotOwn);
    if (state == HeroGrowUpInfoState::NotOwn)
        for (const Ref<Node>& part : OwnVisibleObjs)
            SetActive(part, false);
    // Written last, so the early returns above leave it alone: a hero whose rows or relation data
    // were missing still counts as new on the next Init.
    preHeroID = resID;
}

void HeroInfoGrowUp::HideArrow() {
    SetActive(UIArrowTween, false);
}

void HeroInfoGrowUp::ShowArrow() {
    SetActive(UIArrowTween, true);
}

// The talk is stopped before the handler runs, because the handler may refill this panel with
// another hero.
void HeroInfoGrowUp::LeftHero() {
    if (_playerLihui)
        _playerLihui->StopTalk();
    Invoke(LeftHeroClick);
}

void HeroInfoGrowUp::RightHero() {
    if (_playerLihui)
        _playerLihui->StopTalk();
    Invoke(RightHeroClick);
}

void HeroInfoGrowUp::LiHuiClick() {
    if (m_curData)
        Invoke(LiHuiHero, m_curData->resID);
}

void HeroInfoGrowUp::OnClickOpenRelationUI() {
    if (m_curData)
        GetPlayerLogic<hero::IHeroLogic>()->ShowHeroRelationUI(m_curData->resID);
}

// A failed claim changes nothing, so the hints stay on. After a success they are worked out again
// and stay lit if the hero still has a reward waiting.
void HeroInfoGrowUp::GetRelationRewardResult(bool isSuc) {
    if (isSuc)
        RefreshRelationEffect();
}

// Creates the card model once per panel and afterwards only swaps its painting. The first call
// takes the creation branch; later calls reuse the model, waiting for it first if it is still
// loading.
Task<> HeroInfoGrowUp::ShowHeroModel(Ref<model_ITEM> modelItem, HeroGrowUpInfoState bGrowUpState) {
    if (!modelItem)
        co_return;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const bool notOwn = bGrowUpState == HeroGrowUpInfoState::NotOwn;
    // The task is stored before the first wait, so a second hero chosen during the load finds it
    // set and waits for the same model instead of creating another.
    if (!cardModelTask) {
        cardModelTask = notOwn ? heroes->CreateCardModel2DByName(playerRoot, resources(), modelItem->paintingName)
                               : heroes->CreateCardModelByName(playerRoot, resources(), modelItem->paintingName);
        // The copy lives in the coroutine's own frame, so the wait does not depend on the member.
        const Task<Ref<ICardModel>> loading = *cardModelTask;
        const Ref<ICardModel> made = co_await loading;
        // The panel may have been closed during the wait, so this check must come before any
        // member or node is used.
        if (IsDestroyed() || !made)
            co_return;
        _playerLihui = made;
        _playerLihui->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
        // A hero not owned gets a grey picture and no talk; the model id and talking are set up
        // only in the other case.
        if (notOwn) {
            UIEffectMgr::singleton()->ShowGray(playerRoot, true);
        } else {
            _playerLihui->SetModelId(modelItem->id);
            _playerLihui->EnableShowTalk();
        }
        co_return;
    }
    // The first call is still waiting for the model. _playerLihui is filled by that call, not by
    // this one, so it is checked again after the wait.
    if (!_playerLihui) {
        const Task<Ref<ICardModel>> loading = *cardModelTask;
        co_await loading;
        if (IsDestroyed() || !_playerLihui)
            co_return;
    }
    _playerLihui->SetModelId(modelItem->id);
    co_await _playerLihui->ChangeModel(modelItem->paintingName, notOwn);
    // The tint changes only after the new painting is in, so the old hero does not turn grey, or
    // regain colour, while the next one loads.
    if (!IsDestroyed())
        UIEffectMgr::singleton()->ShowGray(playerRoot, notOwn);
}

void HeroInfoGrowUp::ShowQualityEffect(int quality) {
    ShowQualityGlow(HeroQualityImg, quality, _lastEffectQuality, effectMap, {ShineScale, ShineScale, ShineScale},
                    ShineDepth);
}

// The hint is passed by reference so that the node made on first use is written back to the
// caller's member. Later calls only switch that node on.
Ref<Node> HeroInfoGrowUp::ShowHint(Ref<Node>& hint, const Ref<Node>& parent, const char* effect) {
    if (!hint && parent)
        if (const Ref<UIEffect> made = UIEffectMgr::singleton()->CreateEffect(effect, parent)) {
            made->SetDepth(HintDepth);
            hint = made->node();
        }
    SetActive(hint, true);
    return hint;
}

// Both hints go on and off together: they show while the current hero has a relation reward to
// claim. Before the first Init there is no hero and they stay off.
void HeroInfoGrowUp::RefreshRelationEffect() {
    if (m_curData && GetPlayerLogic<hero::IHeroLogic>()->HaveRelationReward(m_curData->resID)) {
        ShowHint(relationBtnEff, RelationImg ? RelationImg->node() : nullptr, RelationBtnHint);
        ShowHint(relationSliderEff, RelationSlider ? RelationSlider->node() : nullptr, RelationSliderHint);
        return;
    }
    SetActive(relationBtnEff, false);
    SetActive(relationSliderEff, false);
}

// Adds up a drag that keeps one horizontal direction. When a step turns back, the product of the
// two x values is negative and both distance and clock start over: after +30, a step of -4 gives
// -120, so the drag counts as -4 from now.
void HeroInfoGrowUp::OnDragStep(Vector2 delta) {
    if (!isDrag || delta.x * detalDragMove.x < 0) {
        startDragTime = GameTime::now();
        detalDragMove = {};
    }
    detalDragMove = detalDragMove + delta;
    isDrag = true;
}

// Decides whether the finished drag was a swipe. 120 units in 0.1 seconds is 1200 a second and
// steps to another hero; the same 120 in 0.5 seconds is 240 and does nothing. Dragging to the
// right, a positive x, calls LeftHero.
void HeroInfoGrowUp::OnDragEnd() {
    const float distance = std::abs(detalDragMove.x);
    const double seconds = GameTime::now() - startDragTime;
    // A drag that starts and ends at the same time has no measurable speed. It passes on distance
    // alone, which also keeps the division away from zero.
    if (distance > SwipeMin && (seconds <= 0 || distance / seconds > SwipeSpeed)) {
        if (detalDragMove.x > 0)
            LeftHero();
        else
            RightHero();
    }
    // Cleared whether or not it was a swipe, so the next drag takes a new start time.
    isDrag = false;
    detalDragMove = {};
}

void HeroInfoGrowUp::OnSliderClick() {
    if (const Ref<hero_widgets::HeroSoundMgr> voices = hero_widgets::HeroSoundMgr::Get(); voices && m_curData)
        voices->PlayHeroSoundByIndex(m_curData->resID, hero::HeroSoundType::Mutually, 0);
}

// Undoes RightBtnLeftPos. The parent is set back before the position, because a local position is
// relative to the parent.
void HeroInfoGrowUp::RightBtnInitPos() {
    if (!rightBtnTrans || !leftBtnTrans)
        return;
    rightBtnTrans->SetParent(rightBtnTransParent);
    rightBtnTrans->SetLocalPosition(rightBtnTransPos);
    leftBtnTrans->SetLocalPosition(leftBtnTransPos);
}

// Stacks both buttons around the left button's present place: with the left one at y 200, it moves
// to 250 and the right one goes to 150. The starting point is read from the node itself, so a
// second call without RightBtnInitPos in between shifts the left button again.
void HeroInfoGrowUp::RightBtnLeftPos() {
    if (!rightBtnTrans || !leftBtnTrans)
        return;
    const Vector3 p = leftBtnTrans->localPosition();
    rightBtnTrans->SetParent(leftBtnTrans->parent());
    rightBtnTrans->SetLocalPosition({p.x, p.y - StackedOffset, p.z});
    leftBtnTrans->SetLocalPosition({p.x, p.y + StackedOffset, p.z});
}

} // namespace game::grow_up
