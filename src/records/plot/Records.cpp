#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/plot/Enums.h"
#include "records/plot/PlotBackData.h"

namespace game::plot {

void PlotBackData::Describe(Class<PlotBackData>& c) {
    c.Field<&PlotBackData::onhookID>(1);
    c.Field<&PlotBackData::AlreadyLooked>(3);
}

void PlotBackExtra::Describe(Class<PlotBackExtra>& c) {
    c.Field<&PlotBackExtra::id>(1);
    c.Field<&PlotBackExtra::starTalkID>(2);
    c.Field<&PlotBackExtra::overTalkID>(3);
    c.Field<&PlotBackExtra::stageIndex>(4);
}

void PlotPlayBackPublicDatas::Describe(Class<PlotPlayBackPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(255);
    c.Field<&PlotPlayBackPublicDatas::PlotsAlreadyLooked>(1);
    c.Field<&PlotPlayBackPublicDatas::ExtraPlotBackList>(2);
}

} // namespace game::plot

void game::RegisterPlotRecords(PublicSerializer& model) {
    using namespace plot;

    model.Add<PlotPlayBackPublicDatas>(137);
    model.Add<PlotBackData>(510);
    model.Add<PlotBackExtra>(511);

    model.Add<PlotType>(894);

    model.Add<Dict<int, Ref<PlotBackData>>>(892);
    model.Add<List<Ref<PlotBackExtra>>>(893);
    model.Add<std::pair<int, Ref<PlotBackData>>>(1019);
}
