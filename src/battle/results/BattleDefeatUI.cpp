/*
 * Shows the defeat window: the record passed in decides whether the jump buttons appear, the
 * entrance tweens run, and `closable` turns true when the last of them ends. GoOn waits for that
 * flag, while OpenUI closes at once and leaves a task with the current scene to open another
 * window. Both leave through Close, which also clears the battle field.
 */
#include "battle/results/BattleDefeatUI.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Ease.h"
#include "records/battle/record/PlaceFightData.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/player/Player.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/windows/UIMgr.h"

namespace game::results {

void BattleDefeatUI::Describe(Class<BattleDefeatUI>& c) {
    c.Base<View>();
    c.Field<&BattleDefeatUI::goOnObj>();
    c.Field<&BattleDefeatUI::defeatNode>();
    c.Field<&BattleDefeatUI::m_itemParent>();
    c.Field<&BattleDefeatUI::m_goOnTxt>();
    c.Field<&BattleDefeatUI::resultObj>();
    c.Field<&BattleDefeatUI::jumpBtnsRoot>();
    c.Method<&BattleDefeatUI::GoOn>();
    c.Method<&BattleDefeatUI::OpenUI>();
}

void BattleDefeatUI::OnCreate() {
    if (goOnObj)
        goOnObj->GetOrAdd<Button>()->onClick.Add<&BattleDefeatUI::GoOn>(this);
}

void BattleDefeatUI::CreateImp(const Value& val) {
    const auto data = val.Get<Ref<battle::PlaceFightData>>();
    if (!data || !jumpBtnsRoot)
        return;
    // The two scene types listed here set the buttons' visibility. For any other type the node
    // keeps the state it already had.
    if (data->sceneType == battle::PlaceSceneType::WheelWar) {
        jumpBtnsRoot->SetActive(false);
    } else if (data->sceneType == battle::PlaceSceneType::Oracle) {
        jumpBtnsRoot->SetActive(GetPlayerLogic<replay::IBattleClientLogic>()->radaDaFaileUIBtnVisible());
    }
}

void BattleDefeatUI::OnStart() {
    if (defeatNode) {
        const Vector3 scale = defeatNode->localScale();
        UITween::ScaleTo(defeatNode, m_effectTime, scale * 10, {1, 1, 1})->SetEase(Ease::OutElastic);
        UITween::FadeIn(defeatNode, m_effectTime);
    }
    if (m_itemParent)
        UITween::ListNodeEffect(m_itemParent, m_effectTime, 0.1f, 0, m_effectTime);
    // This fade comes last. With `m_effectTime` at 0.4 it waits 0.8 and runs 0.4, so GoOn starts
    // working 1.2 after the start.
    if (m_goOnTxt) {
        UITween::FadeIn(m_goOnTxt, m_effectTime,
                        Bind(this,
                             [this] {
                                 closable = true;
                                 if (resultObj)
                                     resultObj->SetActive(true);
                             }))
            ->SetDelay(m_effectTime * 2);
    } else {
        // Without the text there is no fade to set the flag, and GoOn would stay blocked for good.
        closable = true;
    }
}

void BattleDefeatUI::GoOn() {
    if (closable)
        Close();
}

void BattleDefeatUI::OpenUI(const std::string& name) {
    Close();
    // The name is kept in a member because the task runs later, when the caller's string may be
    // gone. The task's own reference keeps this window alive after Close until then.
    openUIName = name;
    if (const Ref<SceneMgr> scenes = SceneMgr::singleton())
        if (const Ref<SceneBase> scene = scenes->curScene())
            scene->AddLoadEndTask([self = Ref<BattleDefeatUI>(this)] { return self->OpenUITask(); });
}

Task<> BattleDefeatUI::OpenUITask() {
    // An empty name means the battle is only left and no window follows.
    if (openUIName.empty())
        co_return;
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        co_await ui->OpenAsync(openUIName);
}

void BattleDefeatUI::Close() {
    View::Close();
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton())
        field->Clear();
}

void BattleDefeatUI::Show() {
    View::Show();
    InvokeAutoPlay(node());
}

} // namespace game::results
