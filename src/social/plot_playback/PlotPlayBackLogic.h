#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "records/plot/PlotBackData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/plot_playback/api/IPlotPlayBackLogic.h"

namespace game::activity_stage {
class IActivityStagePublicLogic;
}
namespace game::main_line {
class IMainLinePublicLogic;
}
namespace game::talk {
class ITalkLogic;
}

namespace game::plot_playback {

using plot::PlotBackData;
using plot::PlotBackExtra;
using plot::PlotPlayBackPublicDatas;

/// What both ends know: which main-line dialogues were watched again, and which activity stages' dialogues may be.
class PlotPlayBackPublicLogic : public PlayerLogicPublic, public virtual IPlotPlayBackPublicLogic {
public:
    /// Records that a main-line dialogue was watched; an id outside the main line, as an activity entry's, records
    /// nothing.
    void LookPlot(int onhookID, int state);
    /// Null when none of the stage's dialogues was watched.
    Ref<PlotBackData> Find(int onhookID) const;

    const Ref<PlotPlayBackPublicDatas>& data() const { return dbData; }

protected:
    void OnStart() override;

    /// A fight of a unit of an activity stage was won: its dialogues join the playback once.
    virtual void OnActivityStagePass(int activityStageID, int stageIndex);
    /// The entry that the last OnActivityStagePass appended, or null when it appended none.
    Ref<PlotBackExtra> AppendExtra(int activityStageID, int stageIndex);

    Ref<PlotPlayBackPublicDatas> dbData;
    Weak<activity_stage::IActivityStagePublicLogic> activityStagePublicLogic;
};

/// Builds the display list of the playback window from the tables and the saved block, and keeps it current.
class PlotPlayBackClientLogic final
    : public PlayerLogicPublicSingleton<PlotPlayBackClientLogic, PlotPlayBackPublicLogic>,
      public IPlotPlayBackClientLogic {
public:
    static constexpr std::string_view repeatError =
        "Game.PlotPlayBack.PlotPlayBackClientLogic repeat s_singleton error!";

    /// The first entry with both values, walking the groups in key order; null when there is none.
    Ref<PlayBackItemUIData> GetPlayBackItem(int onhookID, int state) const;
    void LookPlotOver(int onHookID, int state) override;
    /// Rebuilds PlayBackItemsDic from the tables and the saved block.
    void HandleData();

    const Dict<int, List<Ref<PlayBackItemUIData>>>& PlayBackItems() const override { return PlayBackItemsDic; }
    const Ref<PlotPlayBackPublicDatas>& data() const override { return PlotPlayBackPublicLogic::data(); }

    Ref<main_line::IMainLinePublicLogic> mainLinePublicLogic() const;
    Ref<talk::ITalkLogic> talkLogic() const;

private:
    void BindPushes(PushTable& pushes) override;
    void OnStart() override;
    void OnActivityStagePass(int activityStageID, int stageIndex) override;

    void SetInitData(Ref<PlotPlayBackPublicDatas> intiData);
    void AddPlotExtraData(const PlotBackExtra& item);
    /// The list is built once both the start and the first block have come, by whichever comes second.
    void HandShake();

    Dict<int, List<Ref<PlayBackItemUIData>>> PlayBackItemsDic;
    bool isCanHandleData = false;
};

} // namespace game::plot_playback
