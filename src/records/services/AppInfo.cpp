/*
 * Builds a one-line text from an application's ids, names and services.
 */
#include "records/services/AppInfo.h"

#include "base/Format.h"

namespace game {

std::string AppInfo::ToString() const {
    std::string services;
    // Entries end in a comma, so services a and b give "service:a,service:b,".
    for (const NullableString& service : serviceConfigNames)
        services += "service:" + service + ",";
    return Format("server info app_id:{0},group:{1},name:{2},run_flag:{3},{4}", app_id, group_id, name, run_flag,
                  services);
}

} // namespace game
