/*
 * Fills the reward field with gold and experience icons taken from two pools, and empties it again
 * when the player collects. A new icon flies in by way of a turning point, lies shaking, later
 * flies home, and goes back to its pool from the landing callback. IconNum limits the field; on
 * destruction it is left in the main-line logic with the time, and OnStart rebuilds the field from
 * both. The landing callbacks and the glint timer hold their owners weakly, since these may be
 * gone when they run.
 */
#include "modes/main_line/ui/OnHookUI.h"

#include "engine/canvas/graphics/Image.h"
#include "framework/BaseRandom.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Values.h"
#include "modes/main_line/ui/DataViewUI.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "shell/player/Player.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game::main_line {
namespace {

// Limits the search for an unused depth, so that it ends even if draw after draw is taken.
constexpr int DepthDraws = 50;
constexpr double DepthRange = 5;
constexpr float HomeFlightTime = 1;
constexpr float SparkleTime = 0.1f;
constexpr float ShakeTime = 0.6f;
constexpr float ShakePause = 5;

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

} // namespace

void RewardIcon::Describe(Class<RewardIcon>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RewardIcon::EffectRoot>();
    c.Field<&RewardIcon::shakeOffset>();
}

// The guard keeps a second loop from starting on an icon that already shakes.
void RewardIcon::StartShake() {
    if (isShake)
        return;
    isShake = true;
    StartRoutine(Shake());
}

Routine RewardIcon::Shake() {
    // The flag is tested once per round of 0.6 + 5 = 5.6 s, so clearing it lets the current round
    // run out instead of cutting it short.
    while (isShake) {
        UITween::Shake(node(), Vector3(shakeOffset, 0, 0), ShakeTime, false);
        co_await Seconds(ShakeTime + ShakePause);
    }
}

void RewardIcon::MoveForCreate(Vector3 oriPos, Vector3 endPos, float flyTime, Vector3 landing) {
    moveTime = flyTime;
    finalPos = landing;
    StartRoutine(FlyIn(oriPos, endPos));
}

// Two legs of equal time: with the default of 0.75 s the icon lands after about 1.5 s, and only
// then begins to shake. The second leg starts from wherever the icon is by then.
Routine RewardIcon::FlyIn(Vector3 oriPos, Vector3 endPos) {
    UITween::Move(node(), oriPos, endPos, moveTime);
    co_await Seconds(moveTime);
    UITween::Move(node(), node()->position(), finalPos, moveTime);
    co_await Seconds(moveTime);
    StartShake();
}

// For an icon that is out of view nothing starts, and moveOver is not called.
void RewardIcon::MoveForOver(Vector3 endPos, float flyTime, float awaitTime, Action<> moveOver) {
    if (node()->activeInTree())
        StartRoutine(FlyHome(endPos, flyTime, awaitTime, std::move(moveOver)));
}

Routine RewardIcon::FlyHome(Vector3 endPos, float flyTime, float awaitTime, Action<> moveOver) {
    if (awaitTime > 0)
        co_await Seconds(awaitTime);
    UITween::Move(node(), node()->position(), endPos, flyTime);
    co_await Seconds(flyTime);
    // An icon switched off during its flight ends here, without sparkle and without moveOver.
    if (!node()->activeInTree())
        co_return;
    isShake = false;
    ShowEffect();
    co_await Seconds(SparkleTime);
    HideEffect();
    // The icon goes dark before moveOver, which puts it into the pool; CreateIcon switches it on
    // again when it is next used.
    node()->SetActive(false);
    if (moveOver)
        moveOver();
}

void RewardIcon::Init_Z(float depth) {
    z = depth;
    Vector3 at = node()->localPosition();
    at.z = z;
    node()->SetLocalPosition(at);
}

void RewardIcon::OnLateUpdate() {
    // Tweens move in all three axes; the depth stays, so that overlapping icons keep their order.
    Vector3 at = node()->localPosition();
    // Written back only when a tween has changed the depth, which spares a position change on
    // other frames.
    if (at.z != z) {
        at.z = z;
        node()->SetLocalPosition(at);
    }
}

void RewardIconShanGuangEffect::Describe(Class<RewardIconShanGuangEffect>& c) {
    c.Base<Component>();
    c.Field<&RewardIconShanGuangEffect::shanGuangEffect>();
}

void RewardIconShanGuangEffect::OnStart() {
    SetActive(shanGuangEffect, false);
    Schedule();
}

// Needs 1 <= least < most, otherwise there is no glint. With 3 and 6 the wait lies between 3 and
// 7. Each event plans the next, so the chain ends by itself when the component or its effect node
// has gone.
void RewardIconShanGuangEffect::Schedule() {
    const Values& values = Values::Get();
    const int least = values.GoldEffectMinTime;
    const int most = values.GoldEffectMaxTime;
    if (!shanGuangEffect || least < 1 || most <= 0 || least >= most)
        return;
    const double wait = BaseRandom::NextDouble(least, most + 1);
    TimeMgr::singleton()->AddOnceEvent(wait, [self = Weak<RewardIconShanGuangEffect>(this)] {
        const Ref<RewardIconShanGuangEffect> glint = self.Lock();
        if (!glint || !glint->shanGuangEffect)
            return;
        // Switching it off and on restarts its animation.
        glint->shanGuangEffect->SetActive(false);
        glint->shanGuangEffect->SetActive(true);
        glint->Schedule();
    });
}

void OverStageTipRoot::Describe(Class<OverStageTipRoot>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OverStageTipRoot::TipRoot>();
}

void OnHookUI::Describe(Class<OnHookUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OnHookUI::RewardCreateTrans>();
    c.Field<&OnHookUI::IconFlyOffsetTime>();
    c.Field<&OnHookUI::iconFlyTime>();
    c.Field<&OnHookUI::TopRewardRoot>();
    c.Field<&OnHookUI::GoldGetTrans>();
    c.Field<&OnHookUI::ExpGetTrans>();
    c.Field<&OnHookUI::GoldDropLeftUpTrans>();
    c.Field<&OnHookUI::GoldDropRightDownTrans>();
    c.Field<&OnHookUI::ExpDropLeftUpTrans>();
    c.Field<&OnHookUI::ExpDropRightDownTrans>();
    c.Field<&OnHookUI::dataView>();
    c.Field<&OnHookUI::IconRoot>();
    c.Field<&OnHookUI::audio>();
    c.Field<&OnHookUI::audio_2>();
    c.Method<&OnHookUI::ClickIconToFetchReward>();
}

OnHookUI::OnHookUI() : maxIconNum(Values::Get().OnhookRewardIconFillCount) {}

float OnHookUI::CreateRewardIconNoRepeatZ() {
    for (int draw = 0; draw < DepthDraws; ++draw) {
        const double depth = BaseRandom::NextDouble(0, DepthRange);
        if (!rewardIcon_Z.Contains(depth)) {
            rewardIcon_Z.Add(depth);
            return static_cast<float>(depth);
        }
    }
    return 0;
}

template <class T>
Ref<T> OnHookUI::MakeIcon(const char* path) {
    const Ref<Node> made = IconRoot ? AddGameInstance(path, IconRoot) : nullptr;
    const Ref<T> icon = made ? made->Get<T>() : nullptr;
    if (!icon)
        return nullptr;
    // The experience icon's image is made to take touches; the gold icon's image keeps the setting
    // it was made with.
    if constexpr (std::is_same_v<T, ExpIcon>)
        if (const Ref<Image> image = made->Get<Image>())
            image->hittable = true;
    // The depth is given when the icon is made, and a pooled icon keeps it through later uses, so
    // reuse takes no further depth from the list.
    icon->Init_Z(CreateRewardIconNoRepeatZ());
    return icon;
}

template <class T>
Ref<T> OnHookUI::CreateIcon(std::unique_ptr<Pool<Ref<T>>>& pool, const char* path, bool isInit) {
    // The test comes before the count, so the field holds one more than its limit.
    if (IconNum > maxIconNum)
        return nullptr;
    // Made at first use. The factory holds a bare this, which is sound because the pool is a
    // member and nothing else owns it.
    if (!pool)
        pool = std::make_unique<Pool<Ref<T>>>([this, path] { return MakeIcon<T>(path); });
    const Ref<T> icon = pool->Pop();
    if (!icon)
        return nullptr;
    // Counted only after the pool has delivered, so an icon that cannot be made takes up no place.
    ++IconNum;
    icon->node()->SetActive(true);
    icon->HideEffect();
    // StartShake returns at once while this is set, so a reused icon must begin with it down.
    icon->isShake = false;
    // The area is drawn without regard to the kind of icon: gold may land in the experience area
    // and the other way round.
    const bool firstArea = BaseRandom::Next(0, 2) == 1;
    const Ref<Node>& leftUp = firstArea ? GoldDropLeftUpTrans : ExpDropLeftUpTrans;
    const Ref<Node>& rightDown = firstArea ? GoldDropRightDownTrans : ExpDropRightDownTrans;
    Vector3 spot = icon->node()->position();
    if (leftUp && rightDown) {
        const Vector3 a = leftUp->position();
        const Vector3 b = rightDown->position();
        // Taking the smaller and larger value lets the corners be placed in either order: 4 and -2
        // still give a draw between -2 and 4.
        spot.x = static_cast<float>(BaseRandom::NextDouble(std::min(a.x, b.x), std::max(a.x, b.x)));
        spot.y = static_cast<float>(BaseRandom::NextDouble(std::min(a.y, b.y), std::max(a.y, b.y)));
    }
    if (isInit) {
        icon->node()->SetPosition(spot);
        icon->StartShake();
    } else {
        // Without a start or turning node the resting spot takes its place, so the icon still ends
        // where it should.
        const Vector3 from = RewardCreateTrans ? RewardCreateTrans->position() : spot;
        const Vector3 turn = TopRewardRoot ? TopRewardRoot->position() : spot;
        icon->MoveForCreate(from, turn, iconFlyTime, spot);
    }
    return icon;
}

Ref<GoldIcon> OnHookUI::CreateGoldIcon(bool isInit) {
    return CreateIcon<GoldIcon>(GoldIconPool, GoldIconPath, isInit);
}

Ref<ExpIcon> OnHookUI::CreateExpIcon(bool isInit) {
    return CreateIcon<ExpIcon>(ExpIconPool, ExpIconPath, isInit);
}

void OnHookUI::OnStart() {
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    int n = logic->RewardLeftIcon;
    // Integer division counts whole drop times only. With 6 icons left, 23 s away and a drop time
    // of 5 s, n = 6 + 2 * 4 = 14, which makes 7 pairs; an odd icon is dropped by n / 2. An exit
    // second of 0 means no time was recorded.
    if (logic->MainlineSceneExitSecond != 0)
        n += 2 * ((Now() - logic->MainlineSceneExitSecond) / Values::OnhookDropRewardTime);
    for (int pair = 0; pair < n / 2; ++pair) {
        // Stops the loop at a full field, however many pairs a long absence has earned.
        if (IconNum >= Values::Get().OnhookRewardIconFillCount)
            break;
        CreateGoldIcon(true);
        CreateExpIcon(true);
    }
}

void OnHookUI::DestroyImp() {
    UIItemWidget::DestroyImp();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const auto logic = FindPlayerLogic<IMainLineLogic>()) {
        logic->MainlineSceneExitSecond = Now();
        logic->RewardLeftIcon = IconNum;
    }
}

void OnHookUI::ClickIconToFetchReward() {
    if (IconNum != 0)
        RecoveryAllReward(true);
}

void OnHookUI::PlayAudio(bool isStart) {
    if (const Ref<SoundAudio>& sound = isStart ? audio : audio_2)
        sound->Play();
}

void OnHookUI::ReleaseCounters() {
    if (const Ref<MainLineUI> screen = dataView ? dataView->mainlineUI : nullptr)
        screen->OpenGetRewardEventLister();
}

void OnHookUI::RecoveryAllReward(bool isFetch) {
    if (IconNum == 0)
        return;
    PlayAudio(true);
    // Only active icons are gathered, which leaves out those resting in the pool.
    const List<Ref<GoldIcon>> golds = node()->GetAllBelow<GoldIcon>(Search::Active);
    const List<Ref<ExpIcon>> exps = node()->GetAllBelow<ExpIcon>(Search::Active);
    const Weak<OnHookUI> self(this);
    for (int i = 0; i < golds.Count(); ++i) {
        const Ref<GoldIcon>& icon = golds[i];
        if (!GoldGetTrans)
            continue;
        // Each icon waits a little longer than the one before: with an offset of 0.1 s the third
        // sets out after 0.2 s. Gold and experience each count from 0, so both rows leave
        // together.
        icon->MoveForOver(GoldGetTrans->position(), HomeFlightTime, IconFlyOffsetTime * i, [self, icon] {
            if (const Ref<OnHookUI> field = self.Lock()) {
                field->PlayAudio(false);
                field->GoldIconPool->Push(icon);
            }
        });
    }
    for (int i = 0; i < exps.Count(); ++i) {
        const Ref<ExpIcon>& icon = exps[i];
        // Without a target the icon flies to its own place, so that its landing still happens and
        // lets the counters go.
        const Vector3 home = ExpGetTrans ? ExpGetTrans->position() : icon->node()->position();
        icon->MoveForOver(home, HomeFlightTime, IconFlyOffsetTime * i, [self, icon, first = i == 0] {
            const Ref<OnHookUI> field = self.Lock();
            if (!field)
                return;
            if (first)
                field->ReleaseCounters();
            field->ExpIconPool->Push(icon);
        });
    }
    // Cleared at the start of the flight, not at the landing: another touch does nothing, and new
    // drops find room while the old icons are still in the air.
    IconNum = 0;
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    logic->RewardLeftIcon = 0;
    if (isFetch) {
        // The counters are held before ReleaseCounters below can run. In the opposite order, a
        // field without experience icons would leave them held.
        if (const Ref<MainLineUI> screen = dataView ? dataView->mainlineUI : nullptr)
            screen->CloseGetRewardEventLister();
        logic->StartGetGoldAndExp();
    }
    // With no experience icon to land, nothing else would let the counters go.
    if (exps.IsEmpty())
        ReleaseCounters();
}

} // namespace game::main_line
