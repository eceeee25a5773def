#pragma once

// What an event brought: the favour with its grade, the heart-up, the action points it cost, and as tips a listening
// done or a new relation stage. It only shows; it closes by itself after a plain gain, or on a tap after a tip.

#include "base/Callback.h"
#include "engine/scene/Routine.h"
#include "records/city_walk/Enums.h"
#include "ui/windows/View.h"

namespace game::city_walk {

class ActionRewardUIData;

class CityWalkActionRewardUI final : public View {
public:
    static void Describe(Class<CityWalkActionRewardUI>& c);

    void AddHaoGanDu(int value, int level, Action<> callback, int newReLevel, int heroID);
    void AddHeartUpValue(int value);
    void ReduveActionPoint(eCityEvent eCity);
    void QingTingChengJiu(int heroID, Action<> QintingOver);
    void OverAddHaoGan();
    void HanGanDuLevelUp(int heroID, Action<> Over);
    static void UpdateLevelImg(const Ref<Image>& image, int level);
    void RewardOver();
    /// Closes the window (the tap control and the timed close); a covering window does not.
    void CloseReward();
    /// The back key leaves it open, and so asks whether to quit.
    bool OnBack() override { return false; }

    Ref<Node> TipObj;
    Ref<Node> qinTingObj;
    Ref<Node> hanGanDuTipObj;
    Ref<Label> TipTxt;
    Ref<Label> name;
    Ref<Image> heroImg;
    Ref<Node> haoGanDuEffectRoot;
    Ref<Node> RelationValueAddRoot;
    Ref<Label> relationAddValueTxt;
    Ref<Image> relationValueLevelTxt;
    Ref<Node> HeartUpValueObj;
    Ref<Label> HeartUpValueTxt;
    Ref<Node> ActionPointRoot;
    Ref<Label> ActionPointChangeCount;
    Ref<Node> YouQingDianObj;
    Ref<Label> YouQingDianTxt;
    Ref<Node> JiBanDianRoot;
    Ref<Label> JiBanDianTxt;
    Ref<Label> JiBanDianLevelTxt;
    float RewardOffsetTime = 0.8f;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void DestroyImp() override;
    void ShowHero(int heroID);
    Routine CloseLater();

    Ref<ActionRewardUIData> data;
    int HeroID = 0;
    int relationStateLevel = -1;
    List<Action<>> addHaoGanDuCallBack;
    bool closing = false;
};

} // namespace game::city_walk
