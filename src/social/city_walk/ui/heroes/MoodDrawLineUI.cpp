/*
 * Turns a hero's moods into points and reveals them step by step on a LineRenderer, and also runs
 * a keepsake counter and a small button window. Init takes the bounds from two marker nodes and
 * the moods from MoodManager, DrawAllLine sets one main point per mood, and CaluateAllPoints fills
 * AllPoints with the curve between neighbours. DrawAni then copies AllPoints to the renderer, so
 * the bounds and maxMoodValue must be set before DrawAllLine runs.
 */
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "engine/render/LineRenderer.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/api/ICityWalkPublicLogic.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/nodes/PlaceTweens.h"

#include <algorithm>

namespace game::city_walk {

// The mood line

void MoodDrawLineUI::Describe(Class<MoodDrawLineUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MoodDrawLineUI::lineRenderer>();
    c.Field<&MoodDrawLineUI::oriPoint>();
    c.Field<&MoodDrawLineUI::endPoint>();
    c.Field<&MoodDrawLineUI::curMoodPoint>();
    c.Field<&MoodDrawLineUI::curMoodImg>();
    c.Field<&MoodDrawLineUI::curModTxt>();
    c.Field<&MoodDrawLineUI::nightHideRoot>();
    c.Field<&MoodDrawLineUI::DrawLineSpeed>();
    c.Field<&MoodDrawLineUI::SpanPointCount>();
    c.Field<&MoodDrawLineUI::pointDrawOffset>();
    c.Field<&MoodDrawLineUI::endPosOffset_x>();
    c.Method<&MoodDrawLineUI::Test>();
}

// Rebuilds the renderer's list with the first `count` curve points; a count beyond AllPoints stops
// at its end.
void MoodDrawLineUI::SetLinePoints(int count) {
    if (!lineRenderer)
        return;
    lineRenderer->points.Clear();
    for (int i = 0; i < count && i < AllPoints.Count(); ++i)
        lineRenderer->points.Add(AllPoints[i]);
}

void MoodDrawLineUI::Init(int heroID) {
    // The old routine must stop before the points are cleared, or it would go on writing to the
    // renderer while the new line is prepared.
    if (drawing)
        std::exchange(drawing, nullptr)->Stop();
    if (lineRenderer)
        lineRenderer->points.Clear();
    // Despite its name this root is also hidden by day until DrawAni has finished the line.
    SetActive(nightHideRoot, false);
    if (ICityWalkPublicLogic::GetTimeSection(TimeMgr::singleton()->Now()) == TimeSection::Night)
        return;
    MainPoints.Clear();
    AllPoints.Clear();
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    // The row count serves as the id of the top band, so the ids have to run from 1 without gaps.
    const int top = bands ? bands->items().Count() : 0;
    const Ref<mood_bonus_ITEM> highest = bands ? mood_bonus_Table::Find(top) : nullptr;
    if (!highest) {
        MyLog::LogError("mood_bonus_Item is null,id:{0}", top);
        return;
    }
    if (oriPoint) {
        min_x = oriPoint->position().x;
        min_y = oriPoint->position().y;
    }
    if (endPoint) {
        max_x = endPoint->position().x;
        max_y = endPoint->position().y;
    }
    maxMoodValue = static_cast<float>(highest->mood_upper);
    const Ref<MoodManager> moods = MoodManager::singleton();
    const std::optional<List<int>> span = moods ? moods->GetCurSpanMoods(heroID) : std::nullopt;
    if (!span || span->IsEmpty())
        return;
    DrawAllLine(*span);
    // The middle main point stands for the current mood: of five moods it is index 2.
    if (curMoodPoint && !MainPoints.IsEmpty())
        curMoodPoint->SetPosition(MainPoints[MainPoints.Count() / 2]);
    const int mood = moods->GetCurMood(heroID);
    UIResourceMgr::singleton()->LoadCityWalkImg(curMoodImg, Format("citywalk_mood_{0}", bands->GetMoodLevel(mood)));
    SetText(curModTxt, Format("{0}", mood));
}

// Spreads the moods evenly from min_x to max_x and scales their height by maxMoodValue. With
// Test's bounds the six moods lie 100 apart, and a mood of 100 gets y = 100 / 140 * 500, about
// 357.
void MoodDrawLineUI::DrawAllLine(const List<int>& moods) {
    const int n = moods.Count();
    MainPoints.Clear();
    AllPoints.Clear();
    for (int k = 0; k < n; ++k) {
        const float x = n > 1 ? min_x + (max_x - min_x) / static_cast<float>(n - 1) * static_cast<float>(k) : min_x;
        const float y =
            maxMoodValue != 0 ? min_y + static_cast<float>(moods[k]) / maxMoodValue * (max_y - min_y) : min_y;
        MainPoints.Add({x, y, 0});
    }
    if (MainPoints.IsEmpty())
        return;
    AllPoints.Add(MainPoints[0]);
    // Each pair of neighbours is split at its midpoint, and the two halves bend in opposite ways,
    // which makes an S shape that is flat at the moods and steep between them.
    for (int k = 0; k + 1 < MainPoints.Count(); ++k) {
        const Vector3 p = MainPoints[k];
        const Vector3 q = MainPoints[k + 1];
        const Vector3 m{(p.x + q.x) / 2, (p.y + q.y) / 2, p.z};
        CaluateAllPoints(p, m, false);
        CaluateAllPoints(m, q, true);
    }
    // On an inactive node the points are computed but no drawing starts.
    if (node()->activeInTree())
        drawing = StartRoutine(DrawAni());
}

// Adds `ori` and then SpanPointCount points towards `end`, with y in even steps and x easing. A
// SpanPointCount below 1 leaves only `ori`, so the line becomes straight pieces.
void MoodDrawLineUI::CaluateAllPoints(Vector3 ori, Vector3 end, bool isUp) {
    AllPoints.Add(ori);
    const int s = SpanPointCount;
    if (s < 1)
        return;
    List<float> xs;
    float x = ori.x;
    const float factor = std::clamp(pointDrawOffset, 0.0f, 1.0f);
    for (int j = 0; j < s; ++j) {
        // Each step covers the share `factor` of the distance still left: from 0 to 50 with 0.1, x
        // goes 5, 9.5, 13.55 and so on.
        x = x + (end.x + endPosOffset_x - x) * factor;
        // The second half mirrors these steps: from 50 to 100 they become 95, 90.5 and so on, and
        // are read backwards below so that x still rises.
        xs.Add(isUp ? end.x - (x - ori.x) : x);
    }
    for (int j = 0; j < s; ++j) {
        const float y = s > 1 ? ori.y + (end.y - ori.y) / static_cast<float>(s - 1) * static_cast<float>(j) : ori.y;
        AllPoints.Add({xs[isUp ? s - 1 - j : j], y, ori.z});
    }
}

Routine MoodDrawLineUI::DrawAni() {
    for (int i = 0; i < AllPoints.Count(); ++i) {
        // One wait, with DrawLineSpeed in milliseconds, comes before every 40 points; a larger
        // value therefore draws more slowly.
        if (i % PointsPerRun == 0)
            co_await Seconds(static_cast<float>(DrawLineSpeed / 1000));
        SetLinePoints(i + 1);
    }
    SetActive(nightHideRoot, true);
}

void MoodDrawLineUI::Test() {
    min_x = 0;
    min_y = 0;
    max_x = 500;
    max_y = 500;
    // The sample's 150 exceeds this maximum and lands at about 536, above max_y, since heights are
    // not clamped.
    maxMoodValue = 140;
    DrawAllLine({20, 100, 30, 90, 150, 80});
}

// A keepsake

void XinWuItemUI::Describe(Class<XinWuItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&XinWuItemUI::xinwuIcon>();
    c.Field<&XinWuItemUI::numRoot>();
    c.Field<&XinWuItemUI::numCountTxt>();
    c.Field<&XinWuItemUI::lockIcon>();
    c.Field<&XinWuItemUI::scaleTween>();
}

void XinWuItemUI::Init(int itemID, bool isLocked) {
    itemID_ = itemID;
    if (const Ref<backpack::IITemTemplate> item =
            backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(backpack::ItemType::Item_Normal, itemID)) {
        UIResourceMgr::singleton()->LoadKeepSakeIconImg(xinwuIcon, item->I_iconimg());
        if (xinwuIcon)
            UIEffectMgr::singleton()->ShowGray(xinwuIcon->node(), isLocked);
    }
    SetActive(lockIcon, isLocked);
    SetActive(numRoot, !isLocked);
    UpdateItemCount();
}

void XinWuItemUI::UpdateItemCount() {
    SetText(numCountTxt, Format("x{0}", itemCount));
}

// With a tween the count rises only when the animation ends, so ItemCount() gives the old number
// until then; without one it rises at once.
void XinWuItemUI::AddItemCount(int count) {
    if (count < 1)
        return;
    if (!scaleTween) {
        itemCount += count;
        UpdateItemCount();
        return;
    }
    // Puts the node back to its base scale so that the run does not start from a size left by an
    // earlier one.
    scaleTween->node()->SetLocalScale(scaleTween->m_baseScale);
    scaleTween->endCallback = [this, count](const Ref<UINodeBaseTween>& tween) {
        itemCount += count;
        UpdateItemCount();
        tween->endCallback = {};
    };
    scaleTween->RunTween();
}

// The button to the hero message list

void CitywalkTopHeroMsgShowUI::Describe(Class<CitywalkTopHeroMsgShowUI>& c) {
    c.Base<View>();
    c.Method<&CitywalkTopHeroMsgShowUI::Click>();
}

} // namespace game::city_walk
