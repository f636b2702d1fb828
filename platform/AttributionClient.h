#pragma once
// Our stand-in for the install-attribution service and its advert-revenue
// connector. Events and revenue reports go to the event record (EventSink)
// at once; a send that fails (ServiceSettings::attribution.eventsFail, or
// scripted by a test) raises AttributionError and records nothing.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EventSink.h"

namespace platform {

class AttributionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One advert's paid revenue, as the advert layers report it.
struct AdRevenue {
  std::string network;   // the network that served the advert
  std::string adUnit;
  std::string adFormat;
  std::string placement;
  double revenue = 0;
  std::string currency = "USD";
  // The connector's code of the advert source (3: our mediation service).
  int sourceCode = 0;
  std::map<std::string, std::string> values;
};

class AdRevenueConnector {
 public:
  void Start();
  bool Started() const { return started_; }
  // Recorded once started; dropped before.
  void LogAdRevenue(const AdRevenue& revenue);
  const std::vector<SentEvent>& SentRevenues() const { return sent_; }

 private:
  bool started_ = false;
  std::vector<SentEvent> sent_;
};

class AttributionClient {
 public:
  // This run's client.
  static AttributionClient& Instance();

  // Where the client sends: a host prefix and the service's host name.
  void SetHost(const std::string& prefix, const std::string& hostName);
  const std::string& Host() const { return host_; }

  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  AdRevenueConnector& AdRevenue() { return adRevenue_; }

  // ---- for tests ----
  // The next send raises AttributionError.
  void ScriptEventFailure() { ++scriptedFailures_; }
  const std::vector<SentEvent>& SentEvents() const { return sent_; }

 private:
  std::string host_;
  std::vector<SentEvent> sent_;
  int scriptedFailures_ = 0;
  AdRevenueConnector adRevenue_;
};

}  // namespace platform
