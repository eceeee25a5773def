/*
 * Builds the cards of a draw's result and plays their turning animation. AddCards chooses by
 * itemCount between a plain head, made by AddChipCard, and a node that holds a head and a money
 * grid, made by AddChipCardFruit. ShowAllCardFruitEffect later finds those nodes under the same
 * parent by their name and by having exactly two children, the head first and the grid second.
 * That name and order are the agreement between the two methods and must change together.
 */
#include "economy/money/api/IMoneyLogic.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Values.h"
#include "economy/summon/ui/GetCardMsg.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/tween/Sequence.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroWidgets.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "resources/audio/AudioManager.h"
#include "ui/core/UIItemWidget.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/widgets/text/ImgBindStringID.h"

#include <climits>

namespace game::summon {

namespace {

constexpr int CardSound = 3006;
constexpr const char* CardFruitName = "CardFruit";
constexpr const char* HeroSSR = "UI/GetCard/HeroSSR";
constexpr const char* TurnEffect = "Effect/Ui_tubiaozhuanhuan_01";
// Short enough to look like a cut, yet still a tween that can be appended to a sequence.
constexpr float Instant = 0.01f;

/// A fade of the node's group from where it stands, which a sequence can hold.
Ref<Tween> FadeTo(const Ref<Node>& node, float end, float seconds) {
    // Both accessors use GetOrAdd, so the fade also works on a node that has no CanvasGroup yet.
    return Tween::To<float>(
               node, [node] { return node->GetOrAdd<CanvasGroup>()->alpha(); },
               [node](float alpha) { node->GetOrAdd<CanvasGroup>()->SetAlpha(alpha); }, end, seconds)
        ->SetEase(Ease::Linear);
}

} // namespace

/// Shows the rarity badge of a card whose hero is better than the plainest.
void ShowHeroSSR(const Ref<hero_widgets::IHeroHeadCard>& card, int quality) {
    // Rolled rarities run from 3 to 5, so 3 shows no badge, and 4 and 5 each select their image
    // through the quality passed to SetID.
    if (quality <= 3)
        return;
    const auto children = As<IUIChildControl>(card);
    const Ref<Node> badge = children ? children->ShowChild(HeroSSR, "ssr") : nullptr;
    if (const Ref<ImgBindStringID> image = badge ? badge->GetBelow<ImgBindStringID>(Search::All) : nullptr)
        image->SetID(quality);
}

Ref<Node> GetCardLogic::CreateGetCardMsg(const Ref<Node>& parent, int cardID, Action<> click,
                                         const Ref<ResourceSet>& resource, int query) {
    if (getcardEffectUIVisible)
        if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
            effects->ShowBlackScreen([] {});
    if (!resource)
        return nullptr;
    // The message is placed under the given parent, unlike CreateGetCardMsgUI, which opens a
    // window of its own. The result is null if it cannot be made.
    const Ref<Node> made = resource->AddGameInstance("UI/GetCard/GetCardMsg", parent);
    if (!made)
        return nullptr;
    if (const Ref<GetCardMsg> message = made->Get<GetCardMsg>())
        message->SetData(cardID, std::move(click), query);
    return made;
}

void GetCardLogic::AddCards(const List<Ref<ChipData>>& cards, const Ref<Node>& parent, const Ref<ResourceSet>& resource,
                            bool showSound) {
    // The parent is emptied first, so calling this again replaces the shown cards and does not
    // append to them.
    UIItemWidget::DestroySubTrans(parent, true);
    for (const Ref<ChipData>& card : cards) {
        if (!card)
            continue;
        if (showSound)
            if (const Ref<AudioManager> audio = AudioManager::singleton())
                audio->PlayAudio(CardSound);
        // An itemCount of 0 means the card gives its hero; 20, for example, means it gives 20 card
        // points instead.
        if (card->itemCount < 1)
            AddChipCard(card, parent, resource);
        else
            AddChipCardFruit(card, parent, resource);
    }
}

Ref<hero_widgets::IHeroHeadCard> GetCardLogic::AddChipCard(const Ref<ChipData>& card, const Ref<Node>& parent,
                                                           const Ref<ResourceSet>& resource) {
    const Ref<hero::IHeroWidgets> widgets = hero::IHeroWidgets::singleton();
    if (!card || !widgets)
        return nullptr;
    const Ref<hero_widgets::IHeroHeadCard> head = widgets->CreateHeroHeadCard_NotOwn(card->heroID, parent, resource);
    if (!head)
        return nullptr;
    head->ShowPlain();
    // The id is copied for the click handler because GetClipData can rewrite the card's heroID
    // later; the click must open the hero that this head shows.
    const int heroID = card->heroID;
    head->onClick.Add(this, [this, heroID](const Ref<hero_widgets::IHeroHeadCard>&) { CreateGetCardMsgUI(heroID); });
    if (const Ref<hero::IHero> hero = head->hero())
        ShowHeroSSR(head, hero->quality());
    return head;
}

void GetCardLogic::AddChipCardFruit(const Ref<ChipData>& card, const Ref<Node>& parent,
                                    const Ref<ResourceSet>& resource) {
    if (!card || card->itemCount <= 0 || !parent)
        return;
    const Ref<Node> fruit = Node::Create(CardFruitName, parent);
    fruit->SetLayer(Layer::UI);
    fruit->SetLocalScale({1, 1, 1});
    // The head has to be created before the grid, because the effect takes child 0 as the head and
    // child 1 as the points.
    const Ref<hero_widgets::IHeroHeadCard> head = AddChipCard(card, fruit, resource);
    const auto purse = GetPlayerLogic<money::IMoneyLogic>();
    const Ref<money::IMoney> points =
        purse->GetMoneyItem(static_cast<int>(money::MoneyEnum::TypeEnum::CardPoint), card->itemCount);
    const Ref<money::IMoneyGrid> grid = points ? purse->CreatGrid(points, fruit) : nullptr;
    // When one of the two could not be made, the node lacks its second child and
    // ShowAllCardFruitEffect passes it over.
    if (!head || !grid)
        return;
    // The layout sizes its direct child, the holding node, and not what lies inside it, so the
    // cell size is passed on to the head and the grid by hand.
    if (const Ref<GridLayout> layout = parent->Get<GridLayout>()) {
        head->SetWH(layout->cellSize());
        grid->SetWH(layout->cellSize());
    }
    // The points start at scale zero and stay hidden until ShowAllCardFruitEffect scales them up.
    if (const Ref<Node> node = grid->GetTransform())
        node->SetLocalScale({0, 0, 0});
}

void GetCardLogic::ShowAllCardFruitEffect(const Ref<Node>& parent) {
    if (!parent)
        return;
    const GetCardValues& values = GetCardValues::Get();
    const float delay = values.delayScaleTime, offset = values.offsetTime, time = effectTime;
    for (const Ref<Node>& fruit : parent->children()) {
        if (!fruit || fruit->name() != CardFruitName || fruit->children().Count() != 2)
            continue;
        const Ref<Node> h = fruit->children()[0];
        const Ref<Node> m = fruit->children()[1];
        h->GetOrAdd<CanvasGroup>();
        m->GetOrAdd<CanvasGroup>();
        m->SetLocalScale({0, 0, 0});
        // Tweens left from an earlier call are stopped first; otherwise an old endless loop would
        // go on changing the same alphas against the new one.
        Tween::KillAllOf(h);
        Tween::KillAllOf(m);
        // The opening turn, played once: after the delay the head is cut out, the turning effect
        // is placed on the points, and after the scale time the endless loop takes over.
        const Ref<Sequence> turn = Sequence::Create(h);
        turn->AppendInterval(delay);
        turn->Append(FadeTo(h, 0, Instant));
        turn->AppendCallback([m] {
            if (!m)
                return;
            if (const Ref<UIItemWidget> widget = m->Get<UIItemWidget>())
                widget->resources()->AddGameInstance(TurnEffect, m);
        });
        turn->AppendInterval(time);
        turn->AppendCallback([h, m, offset, time] {
            // The callback runs well after this method has returned, so both nodes are tested
            // again.
            if (!h || !m)
                return;
            // The loop is a sequence of its own so that the opening delay and effect are not
            // repeated. One round takes two offsets, two fades and two cuts: with the default
            // effectTime of 0.4 that is 0.82 seconds plus twice the offset.
            const Ref<Sequence> loop = Sequence::Create(h);
            loop->AppendInterval(offset);
            loop->Append(FadeTo(m, 0, Instant));
            loop->Append(FadeTo(h, 1, time));
            loop->AppendInterval(offset);
            loop->Append(FadeTo(m, 1, time));
            // The head is removed only after the points have fully faded in, so the card is never
            // blank at this change.
            loop->Append(FadeTo(h, 0, Instant));
            loop->SetLoops(INT_MAX);
        });
        // Runs beside the sequence, not within it. The shared delay makes the points start to grow
        // at the moment the head is cut out.
        UITween::ScaleTo(m, time, {0, 0, 0}, {1, 1, 1})->SetDelay(delay);
    }
}

} // namespace game::summon
