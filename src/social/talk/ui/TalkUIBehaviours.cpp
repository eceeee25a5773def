// The scripted events that play before a message: portrait slides and fades, flashes, darkening, shakes, hit effects,
// sounds and expressions, each at its time.

#include "social/talk/ui/TalkUI.h"

#include "base/Parse.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/tween/NodeTweens.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/talk/Tables.h"
#include "social/talk/ui/TalkBehaviorLiHuiUI.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game::talk {
namespace {

constexpr double FirstBehaviourWait = 1;
constexpr const char* RedFlash = "Ui_HongPing_Ty_01";
constexpr const char* WhiteFlash = "Ui_BaiPing_Ty_01";
constexpr float ShakeVibrato = 10;
constexpr float ShakeRandomness = 90;

// Gives nothing for text that is not a whole number, so that the caller can log which parameter
// was wrong.
std::optional<int> AsInt(const std::string& text) {
    int value = 0;
    return TryParseInt(text, value) ? std::optional(value) : std::nullopt;
}

std::optional<float> AsSeconds(const std::string& text) {
    float value = 0;
    return TryParseFloat(text, value) ? std::optional(value) : std::nullopt;
}

} // namespace

// Sets a timer for each behaviour and a last one for `over`, then returns without waiting. With no
// event, or with a missing row, `over` runs before this returns, so the message is not held up.
void TalkUI::RunTalkEvents(Action<> over) {
    if (!talkMsgItem || talkMsgItem->TalkEventID <= 0) {
        Invoke(over);
        return;
    }
    const Ref<TalkEvent_ITEM> event = TalkEvent_Table::Find(talkMsgItem->TalkEventID);
    if (!event) {
        MyLog::LogError("TalkEvent table item is null,id:{0}", talkMsgItem->TalkEventID);
        Invoke(over);
        return;
    }

    const Ref<TimeMgr> time = TimeMgr::singleton();
    // The message counts as first when its id is the one the talk started from.
    const bool firstMessage = msgStartID == talkMsgItem->id;
    pendingEvent.Clear();
    double at = 0;
    bool first = true;
    for (const auto& [behaviour, delay] : event->behaviorDic) {
        // The id is copied into the handler, because the timer fires after the loop has moved on.
        const auto play = Bind(this, [this, id = behaviour] { RunTalkBehavior(id); });
        // The opening row's show state is applied now; RunTalkBehavior would otherwise set it only
        // when the wait is over.
        if (first && firstMessage) {
            // The opening behaviour waits for the window to settle, whatever its own delay.
            if (const Ref<TalkBehavior_ITEM> row = TalkBehavior_Table::Find(behaviour))
                SetTalkKuangShowState(row->is_hidden);
            pendingEvent.Add(time->AddOnceEvent(FirstBehaviourWait, play));
        } else {
            pendingEvent.Add(time->AddOnceEvent(at, play));
        }
        first = false;
        // A delay is the gap after its own behaviour. In a later message, delays of 0.5, 1 and 2
        // start the behaviours at 0, 0.5 and 1.5 seconds, and `over` runs at 3.5.
        at += delay;
    }
    pendingEvent.Add(time->AddOnceEvent(at, std::move(over)));
}

// Also drops the pending `over`, so whoever cancels must carry the dialogue on, as SetData and
// CloseUI do with ShowTalk.
void TalkUI::CancelPendingEvent() {
    for (const Ref<IEventHandle>& pending : pendingEvent)
        pending->Cancle();
    pendingEvent.Clear();
}

// Plays one row of the behaviour table. What parameter1 holds depends on the kind: a portrait id,
// an effect name, seconds, a sound or a face number. A value that cannot be parsed is logged and
// the behaviour skipped.
void TalkUI::RunTalkBehavior(int behaviorID) {
    // A timer may fire after the window's node is gone.
    if (!node())
        return;
    const Ref<TalkBehavior_ITEM> row = TalkBehavior_Table::Find(behaviorID);
    if (!row) {
        MyLog::LogError("TalkBehavior Item is null,id:{0}", behaviorID);
        return;
    }
    if (row->parameter1.empty()) {
        MyLog::LogError("TalkBehavior parameter1 is null,talkBehaviorID:{0}", behaviorID);
        return;
    }
    // This comes before the parameters are parsed, so the show state changes even if the behaviour
    // itself is then skipped.
    SetTalkKuangShowState(row->is_hidden);

    const TalkBehaviorEnum kind = row->kind();
    const auto badInt = [&](const std::string& what) {
        MyLog::LogError("TalkBehavior {0} is not int,talkBehaviorID:{1}", what, behaviorID);
    };
    // Logs a bad number itself, so the cases that use it just do nothing when it gives no value.
    const auto seconds = [&]() -> std::optional<float> {
        const auto d = AsSeconds(row->parameter1);
        if (!d)
            MyLog::LogError("TalkBehavior parameter1 is not float,talkBehaviorID:{0}", behaviorID);
        return d;
    };
    switch (kind) {
    case TalkBehaviorEnum::FadeIn:
    case TalkBehaviorEnum::FadeOut:
        // Fades ignore the side, so the `true` has no effect. The task is not awaited: loading a
        // portrait does not delay the timed steps.
        if (const auto slot = AsInt(row->parameter2))
            ShowRoleTween(row->type, row->parameter1, *slot, true);
        else
            badInt("parameter2");
        break;
    case TalkBehaviorEnum::SlideInto:
    case TalkBehaviorEnum::SlideOut: {
        const auto slot = AsInt(row->parameter2);
        // A side of 1 is left; any other number, such as 0 or 2, is right.
        const auto side = AsInt(row->parameter3);
        if (!slot)
            MyLog::LogError("TalkBehavior_ITEM id；{0},parameter2:{1} not int", row->id, row->parameter2);
        else if (!side)
            MyLog::LogError("TalkBehavior_ITEM id；{0},parameter3:{1} not int", row->id, row->parameter3);
        else
            ShowRoleTween(row->type, row->parameter1, *slot, *side == 1);
        break;
    }
    case TalkBehaviorEnum::RedScreen:
        if (const auto d = seconds())
            ShowFlash(redScreenEffect, RedFlash, *d);
        break;
    case TalkBehaviorEnum::WhilteScreenTwinkle:
        if (const auto d = seconds())
            ShowFlash(whiteScreenEffect, WhiteFlash, *d);
        break;
    case TalkBehaviorEnum::UnderAttack: {
        const auto slot = AsInt(row->parameter2);
        if (!slot) {
            badInt("parameter2");
            break;
        }
        // The index comes from the table, so it is checked: with three effect roots, 0 to 2 pass.
        if (*slot < 0 || *slot >= BehaviorLiHuiEffect.Count()) {
            MyLog::LogError("pos:{0} >= BehaviorLiHuiEffect.Length:{1}", *slot, BehaviorLiHuiEffect.Count());
            break;
        }
        const Ref<Node>& root = BehaviorLiHuiEffect[*slot];
        // A new hit replaces the effect still under that root. References to nodes that are gone
        // are then dropped, which keeps the list from growing with each hit.
        DestroySubTrans(root, true);
        untackEffects.RemoveAll([](const Ref<Node>& effect) { return !effect; });
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(row->parameter1, root))
            untackEffects.Add(effect->node());
        break;
    }
    case TalkBehaviorEnum::NormalToBlack:
        if (const auto d = seconds(); d && bgImg)
            UITween::ColorTo(bgImg, Color::Black, *d);
        break;
    case TalkBehaviorEnum::BlackToNormal:
        // Returns to the colour that OnCreate recorded, not to plain white.
        if (const auto d = seconds(); d && bgImg)
            UITween::ColorTo(bgImg, bgImgOriColor, *d);
        break;
    case TalkBehaviorEnum::ScreenShake:
        if (const auto d = seconds(); d && bgImg) {
            // Without a config the strength is zero and the picture stays still. The swings are
            // counted per second and do not weaken: 0.5 seconds at 10 gives 5 swings of full
            // strength.
            const Vector3 strength = BehaviorConfig ? BehaviorConfig->ScreenShakeOffset : Vector3::Zero;
            TweenShakePosition(bgImg->node(),
                               {.strength = strength,
                                .swingsPerSecond = ShakeVibrato,
                                .randomness = ShakeRandomness,
                                .fadesOut = false},
                               *d);
        }
        break;
    case TalkBehaviorEnum::PlaySound:
        if (const auto sound = AsInt(row->parameter1)) {
            if (BehaviorAudio) {
                BehaviorAudio->SetAudio(*sound);
                BehaviorAudio->Play();
            }
        } else {
            MyLog::LogError("TalkBehavior parameter1 is not int value,talkBehaviorID:{0}", behaviorID);
        }
        break;
    case TalkBehaviorEnum::RoleFace: {
        const auto slot = AsInt(row->parameter2);
        const auto face = AsInt(row->parameter1);
        // If both are bad, only parameter2 is logged.
        if (!slot || !face) {
            badInt(slot ? "parameter1" : "parameter2");
            break;
        }
        // The index must fit both lists, so the shorter one sets the limit: with three effect
        // roots and two portraits, 2 is refused.
        if (*slot < 0 || *slot >= BehaviorLiHuiEffect.Count() || *slot >= LiHuisArr.Count()) {
            MyLog::LogError("pos:{0} >= BehaviorLiHuiEffect.Length:{1}", *slot, BehaviorLiHuiEffect.Count());
            break;
        }
        if (const Ref<TalkBehaviorLiHuiUI> portrait = Slot(*slot))
            portrait->ShowExpression(*face);
        break;
    }
    default:
        break;
    }
}

// `flash` is the window's own field, passed by reference. The effect is created on first use, kept
// there, and shown again by later flashes.
void TalkUI::ShowFlash(Ref<UIEffect>& flash, const char* effectName, float seconds) {
    if (!flash && FullScreenEffectRoot)
        flash = UIEffectMgr::singleton()->CreateEffect(effectName, FullScreenEffectRoot);
    if (!flash)
        return;
    flash->node()->SetActive(true);
    // Overlapping flashes hide at the earlier time.
    TimeMgr::singleton()->AddOnceEvent(seconds, Bind(this, [effect = Weak<UIEffect>(flash)] {
                                           // The timer holds the effect weakly, so it neither
                                           // keeps it alive nor touches it once it is destroyed. A
                                           // 2 second flash started at 0 and again at 1 is hidden
                                           // at 2.
                                           if (const Ref<UIEffect> shown = effect.Lock())
                                               shown->node()->SetActive(false);
                                       }));
}

// The id is taken by value, because the coroutine can still be waiting after the caller's text is
// gone.
Task<> TalkUI::ShowRoleTween(int bevType, std::string liHuiID, int pos, bool isLeft) {
    if (LiHuisArr.IsEmpty())
        co_return;
    if (pos < 0 || pos >= LiHuisArr.Count()) {
        MyLog::LogError("pos:{0},less than LiHuiPosArr", pos);
        co_return;
    }
    const Ref<TalkBehaviorLiHuiUI> slot = LiHuisArr[pos];
    const auto kind = static_cast<TalkBehaviorEnum>(bevType);
    // Both slides need the portrait loaded and at home before they start, and the load does both.
    // The window may close during that wait, hence the check after it.
    if (kind == TalkBehaviorEnum::SlideInto || kind == TalkBehaviorEnum::SlideOut) {
        co_await slot->LoadLiHuiAsync(liHuiID, false);
        if (!node())
            co_return;
    }
    switch (kind) {
    case TalkBehaviorEnum::FadeIn:
        // The load starts the fade itself, once the model exists.
        co_await slot->LoadLiHuiAsync(liHuiID, true);
        break;
    case TalkBehaviorEnum::SlideInto:
        slot->MoveTween(isLeft, true);
        break;
    case TalkBehaviorEnum::FadeOut:
        // Fades whatever model the slot holds; the portrait id is not used.
        slot->PlayFadeTween(false);
        break;
    case TalkBehaviorEnum::SlideOut:
        slot->MoveTween(isLeft, false);
        break;
    default:
        MyLog::LogError("Role Tween not have the type:{0}", EnumName(kind));
        break;
    }
}

// Clears what behaviours left on screen. Common slots are shown at home and the others hidden;
// flashes are hidden but kept for reuse, while hit effects are deleted.
void TalkUI::RecoverBehaviorObjs() {
    if (!node())
        return;
    for (const Ref<TalkBehaviorLiHuiUI>& slot : LiHuisArr) {
        if (!slot)
            continue;
        if (slot->isCommonRole)
            slot->Show();
        else
            slot->Hide();
    }
    for (const Ref<UIEffect>& flash : {whiteScreenEffect, redScreenEffect})
        if (flash)
            flash->node()->SetActive(false);
    // An effect may already be gone, replaced by a later hit, so each is tested before it is
    // deleted.
    for (const Ref<Node>& effect : untackEffects)
        if (effect)
            DeleteInstance(effect);
    untackEffects.Clear();
}

// 1 shows DuiHuangRoles and the TalkKuangArr parts, 2 shows DuiHuangRoles alone, and any other
// value, such as 0, hides both.
void TalkUI::SetTalkKuangShowState(int showState) {
    if (DuiHuangRoles)
        DuiHuangRoles->SetActive(showState == 1 || showState == 2);
    for (const Ref<Node>& part : TalkKuangArr)
        if (part)
            part->SetActive(showState == 1);
}

} // namespace game::talk
