#pragma once

// Plot playback: every dialogue of a stage that the player may watch again, the main line's by chapter and those of
// won activity stages. The hub opens its window by name, with no data:
//
//     OpenUI(plot_playback::PlotPlayBackWindow);

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/plot/PlotBackData.h"

namespace game::plot_playback {

constexpr Guid PlotPlayBackLogicId{"FE3D2531-33E1-4297-A86D-0306D38EF7A3"};

constexpr const char* PlotPlayBackWindow = "PlotPlayBackMainUI";

/// The rule side, which owns the saved block of watched dialogues.
class IPlotPlayBackPublicLogic {
public:
    virtual ~IPlotPlayBackPublicLogic() = default;
};

/// The group key of the activity stages' dialogues in `PlayBackItemsDic`; main-line chapters are keyed by number.
constexpr int ActivityGroup = -100;

/// One dialogue that the list offers to watch again.
class PlayBackItemUIData : public Object {
public:
    PlayBackItemUIData() = default;
    PlayBackItemUIData(int onHookID, bool isNew, int state, int stageID)
        : onHookID(onHookID), isNew(isNew), state(state), stageID(stageID) {}

    /// A main-line stage's idle id; `ActivityGroup` for an activity stage's dialogue; -1 and -2 for the prologue's
    /// animation and video.
    int onHookID = 0;
    bool isNew = false;
    int state = 0; // 0 the start talk, 1 the victory talk
    int stageID = 0;
};

/// What the playback window and its rows ask of the playback; they reach it as
/// GetPlayerLogic<IPlotPlayBackClientLogic>().
class IPlotPlayBackClientLogic : public virtual IPlotPlayBackPublicLogic {
public:
    /// By chapter number, with `ActivityGroup` for the activity stages; each in the order of the tables.
    virtual const Dict<int, List<Ref<PlayBackItemUIData>>>& PlayBackItems() const = 0;
    /// The saved block of watched dialogues.
    virtual const Ref<plot::PlotPlayBackPublicDatas>& data() const = 0;
    /// After a new entry was replayed: it is no longer new, and is recorded as watched.
    virtual void LookPlotOver(int onHookID, int state) = 0;
};

} // namespace game::plot_playback
