#include "heroes/grow_up/ui/tabs/awakening/JueXingSuccessUI.h"

#include "framework/time/TimeMgr.h"
#include "heroes/grow_up/ui/tabs/awakening/JueXingDetail.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "heroes/hero_widgets/ui/ShuXingUpItem.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/framing/AdjustTransformManager.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/IBubbleTip.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::grow_up {

using battle::ProType;

namespace {

constexpr double BubbleSeconds = 3;
constexpr const char* UpItemPath = "UI/Hero/ShuXingUpItem";
const ProType QualityRows[] = {ProType::All_Base_Attack, ProType::All_Base_Hp, ProType::All_Base_Attack_Assist,
                               ProType::All_Base_HP_Assist};

Ref<hero::IHeroLogic> HeroLogic() {
    return FindPlayerLogic<hero::IHeroLogic>();
}

} // namespace

void JueXingSuccessUI::Describe(Class<JueXingSuccessUI>& c) {
    c.Base<View>();
    c.Field<&JueXingSuccessUI::HeroQualityImg>();
    c.Field<&JueXingSuccessUI::AttrTrans>();
    c.Field<&JueXingSuccessUI::playerRoot>();
    c.Field<&JueXingSuccessUI::nodeListTween>();
    c.Field<&JueXingSuccessUI::attrTween>();
    c.Field<&JueXingSuccessUI::playerTalkRoot>();
    c.Method<&JueXingSuccessUI::Close>();
}

void JueXingSuccessUI::CreateImp() {
    SetData(Data<JueXingSuccessWindowData>());
}

void JueXingSuccessUI::SetData(const Ref<JueXingSuccessWindowData>& data) {
    if (!data || !data->hero) {
        View::Close();
        return;
    }
    hero = data->hero;
    quality = hero->dbHero()->dbQuality();
    if (HeroQualityImg)
        UIResourceMgr::singleton()->LoadLanguageImg(HeroQualityImg, "heroquality_", std::to_string(quality));
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<model_ITEM> model = tables && tables->_Model ? tables->_Model->GetItemByID(hero->resID()) : nullptr;
    if (const Ref<hero::IHeroLogic> heroes = HeroLogic(); heroes && model && playerRoot)
        heroes->CreateCardModelByName(playerRoot, resources(), model->paintingName, [](const Ref<ICardModel>& card) {
            if (!card)
                return;
            card->SetCardRaycast(false);
            card->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
        });
    if (attrTween)
        attrTween->AddOneEndCallBack(Bind(this, [this](const Ref<Node>& tween) { ShowTalk(tween); }));
    RefreshAttr(hero, data->oldQuality);
}

Task<> JueXingSuccessUI::RefreshAttr(Ref<hero::IHero> shown, int preQuality) {
    const int heroID = shown->resID();
    if (!HeroTable::Find(heroID))
        co_return;
    hero::rarity_a_Table& rarities = *hero::rarity_a_Table::singleton();
    const Ref<hero::rarity_a_ITEM> cur = rarities.GetItemByRarity(preQuality, heroID);
    const Ref<hero::rarity_a_ITEM> next = rarities.GetItemByRarity(shown->dbHero()->dbQuality(), heroID);
    if (!cur || !next || !AttrTrans)
        co_return;
    ClearChildren(AttrTrans);
    for (const ProType type : QualityRows) {
        const Ref<Node> made = co_await resources()->AddGameInstanceAsSubObjectAsync(UpItemPath, AttrTrans);
        if (IsDestroyed())
            co_return;
        if (const Ref<hero_widgets::ShuXingUpItem> item = made ? made->Get<hero_widgets::ShuXingUpItem>() : nullptr)
            item->Init(type, heroID, *cur, *next, false, true);
    }
}

void JueXingSuccessUI::ShowTalk(const Ref<Node>&) {
    if (!hero || !playerTalkRoot || IsDestroyed())
        return;
    bubble = UIItemWidgetCreator::CreateBubble(playerTalkRoot);
    if (!bubble)
        return;
    const std::string line = hero_widgets::HeroSoundMgr::Get()->PlayHeroSound(
        hero->resID(), hero::HeroSoundType::QualityUp, Bind(this, [this](float) { CloseBubbleLater(); }));
    bubble->SetMsg(line, true);
    bubble->SetPos({0, 0});
}

Task<> JueXingSuccessUI::CloseBubbleLater() {
    co_await TimeMgr::singleton()->TimeAsync(BubbleSeconds);
    if (IsDestroyed())
        co_return;
    if (bubble)
        bubble->Close(false);
    bubble = nullptr;
}

void JueXingSuccessUI::OnUpdate() {
    if (!qualityEffect && nodeListTween && !nodeListTween->effectIng())
        ShowQualityEffect(quality);
}

void JueXingSuccessUI::ShowQualityEffect(int shownQuality) {
    if (!HeroQualityImg)
        return;
    if (const Ref<UIEffect> effect =
            UIEffectMgr::singleton()->CreateEffect(QualityGlow(shownQuality), HeroQualityImg->node())) {
        effect->SetDepth(101);
        effect->node()->SetLocalScale({1.87f, 1.87f, 1});
        qualityEffect = effect->node();
    }
}

void JueXingSuccessUI::Close() {
    if (nodeListTween && nodeListTween->effectIng())
        return;
    if (const Ref<hero::IHeroLogic> heroes = HeroLogic())
        heroes->CreateHeroBattleChange();
    View::Close();
}

} // namespace game::grow_up
