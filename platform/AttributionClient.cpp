/*
 * Turns attribution events and advert revenue into SentEvent records, writes each to the event
 * record and keeps a copy in memory. The connector needs Start before it takes revenue, while the
 * client's own events need no start.
 */
#include "platform/AttributionClient.h"

#include "engine/core/Runtime.h"
#include "platform/ServiceSettings.h"

namespace platform {

void AdRevenueConnector::Start() { started_ = true; }

void AdRevenueConnector::LogAdRevenue(const platform::AdRevenue& revenue) {
  if (!started_) return;
  SentEvent event{"ad_revenue", revenue.network};
  // "values" starts as an empty object, so the key is present even for a report with no extra
  // values.
  event.params = {{"ad_unit", revenue.adUnit},   {"ad_format", revenue.adFormat}, {"placement", revenue.placement},
                  {"revenue", revenue.revenue}, {"currency", revenue.currency}, {"source_code", revenue.sourceCode},
                  {"values", nlohmann::ordered_json::object()}};
  for (const auto& [key, value] : revenue.values) event.params["values"][key] = value;
  EventSink::Append(event);
  sent_.push_back(std::move(event));
}

AttributionClient& AttributionClient::Instance() { return engine::Runtime::Current().Global<AttributionClient>(); }

void AttributionClient::SetHost(const std::string& prefix, const std::string& hostName) {
  // The dot is added only with a prefix: "a" and "b.c" give "a.b.c", an empty prefix gives "b.c".
  host_ = prefix.empty() ? hostName : prefix + "." + hostName;
}

void AttributionClient::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  if (scriptedFailures_ > 0 || ServiceSettings::Current().attribution.eventsFail) {
    // A scripted failure is used up even while the settings make every event fail.
    if (scriptedFailures_ > 0) --scriptedFailures_;
    throw AttributionError("the attribution service refused the event " + name);
  }
  SentEvent event{"attribution", name};
  for (const auto& [key, value] : values) event.params[key] = value;
  EventSink::Append(event);
  sent_.push_back(std::move(event));
}

}  // namespace platform
