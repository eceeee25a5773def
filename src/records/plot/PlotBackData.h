#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::plot {

/// The plots of one stage that were watched.
class PlotBackData : public Object {
public:
    static void Describe(Class<PlotBackData>& c);

    int onhookID = 0;
    List<int> AlreadyLooked;
};

/// A plot outside the main line, with its opening and closing talks.
class PlotBackExtra : public Object {
public:
    static void Describe(Class<PlotBackExtra>& c);

    int id = 0;
    int starTalkID = 0;
    int overTalkID = 0;
    int stageIndex = 0;
};

/// The saved plots that can be watched again.
class PlotPlayBackPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<PlotPlayBackPublicDatas>& c);

    Dict<int, Ref<PlotBackData>> PlotsAlreadyLooked;
    List<Ref<PlotBackExtra>> ExtraPlotBackList;
};

} // namespace game::plot
