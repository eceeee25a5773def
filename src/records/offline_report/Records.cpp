/*
 * Numbers the fields of the offline report and adds its types to the model. The report itself and
 * the saved block are separate records, and only the report carries data.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/offline_report/Enums.h"
#include "records/offline_report/OffLineReportData.h"
#include "records/reward/StateReward.h"

namespace game::offline_report {

void OffLineReportData::Describe(Class<OffLineReportData>& c) {
    c.Field<&OffLineReportData::time>(1);
    // Field number 2 is not in use here; the rewards have 3.
    c.Field<&OffLineReportData::AllRewards>(3);
}

// No fields of its own, just its place as subtype 259 of PlayerLogicDataBase.
void OffLineReportPublicDatas::Describe(Class<OffLineReportPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(259);
}

} // namespace game::offline_report

void game::RegisterOfflineReportRecords(PublicSerializer& model) {
    using namespace offline_report;

    model.Add<OffLineReportPublicDatas>(138);
    model.Add<OffLineReportData>(484);

    model.Add<OffLineReprotSystem>(1029);

    model.Add<Dict<OffLineReprotSystem, List<Ref<StateReward>>>>(876);
    model.Add<std::pair<OffLineReprotSystem, List<Ref<StateReward>>>>(972);
}
