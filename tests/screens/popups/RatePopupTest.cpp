// The rating prompt and the store's review flow behind its "yes": the flow
// runs to its end after the prompt has hidden and logs how it ended; "no"
// and close only hide the prompt.
#include "screens/popups/RatePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "PopupRun.h"
#include "engine/core/Log.h"
#include "engine/core/TaskCompletionSource.h"
#include "platform/ReviewFlow.h"

namespace popups_test {
namespace {

using platform::ReviewFlow;

// Taps the prompt's buttons against a store scripted by the test, then reads the outcome from the
// prompt's visibility, the launched ticket and the log. FakeStore replaces both steps of
// ReviewFlow: the request counts itself and answers a frame later with ticket 7, and the launch
// hands out the task of `launch`, which stays pending until a test completes it. A test that wants
// this store has to install it before the tap, and needs a fresh `launch` for each run of the
// flow.
class Rate : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    engine::GameObject* root = PopupObject("RatePopup");
    popup = root->AddComponent<RatePopup>();
    popup->popupOutAnimationClip = CloseClip(0.3f);
    popup->btn_no = MakeButton("btn_no", root);
    popup->btn_yes = MakeButton("btn_yes", root);
    popup->btn_close = MakeButton("btn_close", root);
  }

  // A store whose answers the test gives: the request's error and the
  // launch's, the launch answered only when the test completes it.
  void FakeStore(std::string requestError) {
    ReviewFlow::Use(
        [this, requestError]() -> engine::Task<ReviewFlow::Requested> {
          // After the frame's wait this coroutine still reads requestError from the lambda object,
          // so the installed callable has to outlive the request.
          ++requests;
          co_await engine::NextFrame();
          co_return ReviewFlow::Requested{requestError, {7}};
        },
        [this](const ReviewFlow::Info& info) {
          launchedTicket = info.ticket;
          return launch.task();
        });
  }
  bool Shown() const { return popup->gameObject().activeSelf(); }
  // Searches the whole log of the test. The cases below can share it because each expects a
  // different message, so an earlier case cannot satisfy a later one.
  bool LoggedAt(engine::LogLevel level, const std::string& message) const {
    for (const auto& [l, m] : logs()) {
      if (l == level && m == message) return true;
    }
    return false;
  }

  RatePopup* popup = nullptr;
  int requests = 0;
  int launchedTicket = 0;
  engine::TaskCompletionSource<std::string> launch;
};

TEST_F(Rate, YesRunsTheReviewFlowToItsEndAfterThePromptHasHidden) {
  struct Case {
    const char* requestError;
    const char* launchError;
    engine::LogLevel level;
    const char* logged;
  };
  const Case cases[] = {
      {"", "", engine::LogLevel::Info, "Review flow completed!"},
      {"", "ErrorReviewFailed", engine::LogLevel::Error, "Failed to launch review flow: ErrorReviewFailed"},
      {"ErrorApiNotAvailable", "", engine::LogLevel::Error, "Failed to request review flow: ErrorApiNotAvailable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // The source completed by the previous case would hand the next launch a finished task, and
    // the check that the flow waits would fail.
    launch = {};
    launchedTicket = 0;
    FakeStore(c.requestError);
    popup->Show();
    Click(popup->btn_yes.get());
    // Long enough for both the 0.3 s close clip and the request's one-frame wait.
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    const bool granted = std::string(c.requestError).empty();
    EXPECT_EQ(launchedTicket, granted ? 7 : 0) << "launched with the answer's information, only when granted";
    if (granted) {
      EXPECT_FALSE(LoggedAt(c.level, c.logged)) << "the flow waits for the player";
      launch.TrySetResult(std::string(c.launchError));
      // Gives the flow a frame to resume from the completed launch and write its log line.
      engine::HeadlessBackend::Step();
    }
    EXPECT_TRUE(LoggedAt(c.level, c.logged));
  }
}

TEST_F(Rate, NoAndCloseOnlyHideThePrompt) {
  FakeStore("");
  for (KIT::KitButton* button : {popup->btn_no.get(), popup->btn_close.get()}) {
    popup->Show();
    Click(button);
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
  }
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(popup->reviewManager, nullptr);
}

TEST_F(Rate, WithoutAStoreTheRequestFailsAsNotAvailable) {
  popup->Show();
  Click(popup->btn_yes.get());
  Seconds(0.5f);
  EXPECT_TRUE(LoggedAt(engine::LogLevel::Error, "Failed to request review flow: ErrorApiNotAvailable"));
}

}  // namespace
}  // namespace popups_test
