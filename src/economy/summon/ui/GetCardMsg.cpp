#include "economy/summon/ui/GetCardMsg.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/input/Input.h"
#include "engine/scene/Routine.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/framing/AdjustTransformUtil.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/UINodeListTween.h"
#include "ui/widgets/cards/CardModel.h"

#include <algorithm>

namespace game::summon {

namespace {

constexpr float TypingTime = 1;
constexpr float WideIllustration = 2048;

bool GuideRunning() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    return guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing;
}

} // namespace

void GetCardMsg::Describe(Class<GetCardMsg>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GetCardMsg::m_real_nameTxt>();
    c.Field<&GetCardMsg::m_nameTxt>();
    c.Field<&GetCardMsg::m_cvTitleTxt>();
    c.Field<&GetCardMsg::m_cvTxt>();
    c.Field<&GetCardMsg::m_msgText>();
    c.Field<&GetCardMsg::m_jobText>();
    c.Field<&GetCardMsg::m_posText>();
    c.Field<&GetCardMsg::m_bgImg>();
    c.Field<&GetCardMsg::m_frontImg>();
    c.Field<&GetCardMsg::m_qualityImg>();
    c.Field<&GetCardMsg::m_lihuiImg>();
    c.Field<&GetCardMsg::m_shareTrans>();
    c.Field<&GetCardMsg::transformUtil>();
    c.Field<&GetCardMsg::transformUtil3D>();
    c.Field<&GetCardMsg::m_cardModel>();
    c.Field<&GetCardMsg::listTween>();
    c.Field<&GetCardMsg::msgRoot>();
    c.Field<&GetCardMsg::m_editorRect>();
    c.Field<&GetCardMsg::shareUI>();
    c.Field<&GetCardMsg::m_effectTime>();
    c.Field<&GetCardMsg::m_effectDelayTime>();
    c.Field<&GetCardMsg::showModelEffect>();
}

void GetCardMsg::OnCreate() {
    UIItemWidget::OnCreate();
    SetActive(m_lihuiImg, false);
    SetActive(msgRoot, false);
}

void GetCardMsg::SetData(int cardID, Action<> click, int query) {
    _cardID = cardID;
    _click = std::move(click);
    _query = query;
}

void GetCardMsg::OnStart() {
    if (_cardID > 0) {
        ShowData(_cardID, _click, _query);
        return;
    }
    isLoadOver = true;
    CheckDoEffect(false);
}

void GetCardMsg::ShowData(int cardID, Action<> click, int query) {
    clickCallBack = std::move(click);
    cardTmpID = cardID;
    // Without a rarity to show, its image has no sprite, which would draw as a white bar.
    SetActive(m_qualityImg, false);
    if (cardID < 1)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> hero = HeroTable::Find(cardID);
    const Ref<Hero_s_Item> text = tables->_Heros->GetItemByID(cardID);
    if (!hero || !text)
        return;
    SetText(m_real_nameTxt, text->real_name);
    SetText(m_nameTxt, text->name);
    SetText(m_cvTxt, text->cv);
    SetText(m_jobText, text->job_name);
    SetText(m_posText, text->position_name);
    const int rarity = query >= 1 ? query : hero->rarity;
    if (m_qualityImg) {
        UIResourceMgr::singleton()->LoadLanguageImg(m_qualityImg, "heroquality_" + std::to_string(rarity));
        SetActive(m_qualityImg, true);
    }
    if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(hero->model))
        LoadModel(model->paintingName);
}

Task<bool> GetCardMsg::LoadModel(std::string modelName) {
    const Ref<CardModel> model = m_cardModel;
    const bool changed = model ? co_await model->ChangeModel(modelName) : false;
    if (!node() || hasDestroy())
        co_return changed;
    // The figure lies on the background, which closes the message when tapped.
    if (m_cardModel)
        m_cardModel->SetCardRaycast(false);
    isLoadOver = true;
    CheckDoEffect(false);
    StartRoutine(SortModelDepth());
    co_return changed;
}

Routine GetCardMsg::SortModelDepth() {
    co_await EndOfFrame();
    if (m_cardModel)
        m_cardModel->CheckCanvasDepth();
}

void GetCardMsg::CheckDoEffect(bool force) {
    if (force || (isLoadOver && !doEffect)) {
        doEffect = true;
        DoEffect();
    }
}

void GetCardMsg::DoEffect() {
    SetActive(m_frontImg, false);
    SetActive(msgRoot, false);
    SetText(m_msgText, "");
    if (showModelEffect) {
        const bool use3D = transformUtil3D && transformUtil3D->node()->children().Count() > 0;
        const Ref<AdjustTransformUtil> mover = use3D ? transformUtil3D : transformUtil;
        if (mover) {
            const Vector2 size = m_editorRect ? m_editorRect->size() : Vector2{};
            mover->ShowMoveEffect(Bind<&GetCardMsg::UiDoEffect>(this), size.x, size.y);
        } else {
            UiDoEffect();
        }
    } else {
        UiDoEffect();
    }
    if (!addClick && m_bgImg) {
        addClick = true;
        EventTriggerListener::Get(m_bgImg->node())->onClick = Bind<&GetCardMsg::OnClose>(this);
    }
}

void GetCardMsg::UiDoEffect() {
    SetActive(msgRoot, true);
    const Action<> speak = [self = Weak<GetCardMsg>(Ref<GetCardMsg>(this))] {
        const Ref<GetCardMsg> message = self.Lock();
        if (!message || !message->node())
            return;
        std::string line;
        if (const Ref<hero_widgets::HeroSoundMgr> sounds = hero_widgets::HeroSoundMgr::Get()) {
            sounds->StopPlayHeroSound();
            line = sounds->PlayHeroSound(message->cardTmpID, hero::HeroSoundType::Daily);
        }
        SetText(message->m_msgText, line);
        if (message->m_msgText)
            UITween::TextWriter(message->m_msgText, TypingTime, [self] {
                if (const Ref<GetCardMsg> typed = self.Lock())
                    typed->mayClose = true;
            });
        else
            message->mayClose = true;
    };
    if (listTween) {
        listTween->AddOneEndCallBack([speak](const Ref<Node>&) { speak(); });
        listTween->RunTween();
    } else {
        speak();
    }
}

void GetCardMsg::OnClose(const Ref<Node>&) {
    if (cardTmpID <= 0)
        return;
    if (!mayClose && !GuideRunning())
        return;
    mayClose = false;
    if (m_cardModel)
        m_cardModel->FadeAnim(false);
    UITween::FadeOut(node(), m_effectTime, [self = Weak<GetCardMsg>(Ref<GetCardMsg>(this))] {
        if (const Ref<GetCardMsg> message = self.Lock())
            Invoke(message->clickCallBack);
    });
}

void GetCardMsg::OnUpdate() {
    // Releasing the space key starts the presentation, or starts it again; for a hero whose rows are missing it is
    // the only start.
    if (Input::Current().WasKeyReleased(Key::Space))
        CheckDoEffect(true);
    float w = WideIllustration, s = transformUtil3D ? transformUtil3D->node()->localScale().x : 1;
    if (m_lihuiImg && m_lihuiImg->node()->active()) {
        w = m_lihuiImg->node()->size().x;
        s = m_lihuiImg->node()->localScale().x;
    }
    const float factor = std::max(w * s / 1024, 1.0f);
    if (m_bgImg && m_bgImg->node()->localScale().x != factor)
        m_bgImg->node()->SetLocalScale({factor, factor, factor});
}

void GetCardMsg::OnDestroy() {
    UIItemWidget::OnDestroy();
    if (const Ref<hero_widgets::HeroSoundMgr> sounds = hero_widgets::HeroSoundMgr::singleton())
        sounds->StopPlayHeroSound();
}

void GetCardMsgUI::Describe(Class<GetCardMsgUI>& c) {
    c.Base<View>();
    c.Field<&GetCardMsgUI::cardMsg>();
}

void GetCardMsgUI::SetData(int cardID) {
    if (cardMsg)
        cardMsg->SetData(cardID, Bind<&GetCardMsgUI::Close>(this), -1);
}

} // namespace game::summon
