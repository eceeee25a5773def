/*
 * Starts the attribution tracker with the component's settings and passes events on to the shared
 * analytics sink. The form of TrackEvent that takes a list reduces its arguments to named values
 * and hands them to the other form, which alone calls the sink and catches what it throws.
 */
#include "shell/platform/analytics/AnalyticsTrackBehavior.h"

#include "base/Class.h"
#include "framework/log/MyLog.h"
#include "records/platform/OrderParam.h"
#include "shell/platform/analytics/Analytics.h"

namespace game {

void AnalyticsTrackBehavior::Describe(Class<AnalyticsTrackBehavior>& c) {
    c.Base<StatisticBehavior>();
    c.Field<&AnalyticsTrackBehavior::key>();
    c.Field<&AnalyticsTrackBehavior::androidID>();
    c.Field<&AnalyticsTrackBehavior::iosID>();
    c.Field<&AnalyticsTrackBehavior::debug>();
}

void AnalyticsTrackBehavior::OnStart() {
    Analytics::Get().sink->StartTracker({.developerKey = key, .appId = androidID, .debug = debug});
}

void AnalyticsTrackBehavior::TrackEvent(const std::string& eventName, const ExtraData& extraData) {
    try {
        Analytics::Get().sink->SendRichEvent(eventName, extraData);
    } catch (const std::exception& error) {
        std::string values;
        for (const auto& [name, value] : extraData)
            values += name + ":" + value + ",";
        MyLog::LogError("AnalyticsTrackBehavior TrackEvent {0} {1} error:{2}", eventName, values, error);
    }
}

void AnalyticsTrackBehavior::TrackEvent(const std::string& eventName, const List<Value>& arg) {
    ExtraData values;
    // Only a purchase with an order as its first argument gets values: an order of 5 in USD sends
    // the 5 as af_revenue and USD as af_currency, with both content keys present but empty. In
    // other cases the values stay empty and the event still goes out under its name.
    if (eventName == "af_purchase" && !arg.IsEmpty())
        if (const auto order = As<platform::OrderParamBaseInfo>(arg.First().object()))
            values = {{"af_content_id", ""},
                      {"af_content_type", ""},
                      {"af_revenue", order->payMoney.ToString()},
                      {"af_currency", order->currencyType}};
    // The type of values selects the overload that takes ExtraData, so this is a handover and not
    // a recursion.
    TrackEvent(eventName, values);
}

} // namespace game
