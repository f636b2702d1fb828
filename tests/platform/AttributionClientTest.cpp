/*
 * Checks the attribution client, its ad revenue connector and the game analytics client by what
 * they leave in the shared event record. Each client writes under its own service name, and the
 * tests read the lines back through EventSink. Sending can be made to fail by a script or by a
 * setting, and revenue counts only after the connector has been started.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/AttributionClient.h"
#include "platform/EventSink.h"
#include "platform/GameAnalyticsClient.h"
#include "platform/ServiceSettings.h"

using platform::AttributionClient;
using platform::AttributionError;
using platform::EventSink;

namespace {

// Adds nothing to the shared fixture. The tests rely on it for an empty record and for clients
// without state from the test before.
class Attribution : public testing_support::RuntimeTest {};

TEST_F(Attribution, EventsGoToTheRecordWithTheirValues) {
  auto& client = AttributionClient::Instance();
  client.SetHost("", "attribution.example");
  EXPECT_EQ(client.Host(), "attribution.example");
  client.SendEvent("af_inters_displayed", {});
  client.SendEvent("af_custom", {{"level", "7"}});
  // The client keeps its own list beside the file, and both must hold the two events.
  ASSERT_EQ(client.SentEvents().size(), 2u);
  auto lines = EventSink::ReadAll();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].service, "attribution");
  EXPECT_EQ(lines[0].name, "af_inters_displayed");
  EXPECT_EQ(lines[1].params["level"], "7");
}

TEST_F(Attribution, AFailedSendRaisesAndRecordsNothing) {
  auto& client = AttributionClient::Instance();
  // The script spoils a single call, while the eventsFail setting used below lasts as long as it
  // is set.
  client.ScriptEventFailure();
  EXPECT_THROW(client.SendEvent("af_one", {}), AttributionError);
  client.SendEvent("af_two", {});  // one call only
  platform::ServiceSettings::Current().attribution.eventsFail = true;
  EXPECT_THROW(client.SendEvent("af_three", {}), AttributionError);
  // The failed sends threw before anything was written, so "af_two" is the only line.
  ASSERT_EQ(EventSink::ReadAll().size(), 1u);
  EXPECT_EQ(EventSink::ReadAll()[0].name, "af_two");
}

TEST_F(Attribution, RevenueIsRecordedOnceTheConnectorHasStarted) {
  auto& connector = AttributionClient::Instance().AdRevenue();
  platform::AdRevenue revenue;
  revenue.network = "NetworkA";
  revenue.adFormat = "INTER";
  revenue.revenue = 0.0125;
  // Revenue logged before Start() is dropped, not queued: after the start only the second call
  // appears, in the client's list and in the file.
  connector.LogAdRevenue(revenue);
  EXPECT_TRUE(connector.SentRevenues().empty());
  connector.Start();
  connector.LogAdRevenue(revenue);
  ASSERT_EQ(connector.SentRevenues().size(), 1u);
  auto lines = EventSink::ReadAll();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].service, "ad_revenue");
  EXPECT_EQ(lines[0].params["revenue"], 0.0125);
  // The test sets no currency, so USD is the default of AdRevenue.
  EXPECT_EQ(lines[0].params["currency"], "USD");
}

TEST_F(Attribution, GameAnalyticsStartsOnce) {
  auto& client = platform::GameAnalyticsClient::Instance();
  client.Initialize();
  // The second call changes nothing and writes no second line, so callers may initialize more than
  // once.
  client.Initialize();
  EXPECT_TRUE(client.Initialized());
  ASSERT_EQ(EventSink::ReadAll().size(), 1u);
  EXPECT_EQ(EventSink::ReadAll()[0].service, "game_analytics");
}

// The clients are reached through Instance(), so state could carry over from the tests above.
// Empty lists and cleared flags show that the fixture gives each test new ones.
TEST_F(Attribution, EachRunStartsWithFreshClients) {
  EXPECT_TRUE(AttributionClient::Instance().SentEvents().empty());
  EXPECT_FALSE(AttributionClient::Instance().AdRevenue().Started());
  EXPECT_FALSE(platform::GameAnalyticsClient::Instance().Initialized());
}

}  // namespace
