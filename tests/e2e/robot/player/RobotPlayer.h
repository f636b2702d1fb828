#pragma once
// A robot that plays the game the way a person does: it looks at the screen
// and touches it, nothing else. It reads the HUD (which buttons show, their
// prices, the coins and gems, the secret-box offer, the flying chest, the
// daily dot), the fighters on the board, the popups that are up, the
// tutorial's hand, the adverts and the dialogs of the outside services, and
// answers with taps and drags injected on the headless screen:
//
//   - the consent form, the rating's review dialog: their first button;
//   - an advert: its close button once it shows (a rewarded one after its
//     reward, unless the robot chose to close it early);
//   - the tutorial's hand: the button it points at, the drag it shows;
//   - a level's preparation: the chest after a loss, the daily dot, the
//     secret box, merges of the best pairs (the highest tier first), buys
//     with coins while they last and there is room, now and then a pair of
//     fighters for an advert, a gem summon, a look at the settings or the
//     gallery; then the start button (now and then at once, in a hurry);
//   - every popup by its own buttons: the free daily gem (and sometimes an
//     advert reward), the chest's collect, the result's advert claim (timed
//     on the arrow's best multiplier) or its no-thanks, the announcements.
//
// Every choice comes from the seed, so the same seed plays the same game.
// The robot steps the frames itself (1/60 s each); a person's reaction time
// passes between its actions. When the game stops answering (a tap that
// does nothing, a fight that never ends, a level that never comes) the run
// ends with the reason in the report instead of hanging.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ScreenTouch.h"
#include "engine/core/Object.h"
#include "game/battle/Cell.h"

namespace engine {
class GameObject;
}
namespace KIT {
class KitButton;
}
namespace Game::Battle {
class GameUIController;
class NewGameManager;
}  // namespace Game::Battle
namespace Game::Scripts {
class BasePopup;
}
namespace platform {
class FullscreenAdvert;
}
class ChestManager;
class RatePopup;

namespace robot {

struct RobotReport {
  uint32_t seed = 0;
  int firstLevel = 0, level = 0;  // where the run began and where it stands
  int wins = 0, losses = 0;
  int buys = 0, advertPairs = 0, merges = 0, summons = 0, secretBoxes = 0, chests = 0;
  int chestsOpened = 0;  // chest popups opened by a tap on the chest
  int secretBoxesOffered = 0;  // set-ups with the secret box's offer in view
  int dailyGems = 0, dailyAdvertGems = 0;
  int advertsShown = 0, advertsClosedEarly = 0, advertsAsked = 0;
  int resultsByAdvert = 0, popupsClosed = 0, tutorialSteps = 0;
  double simulatedSeconds = 0;
  // Why the run ended before its goal; empty when it reached it.
  std::string stuck;
  // What the game did not do when touched (each line once).
  std::vector<std::string> issues;
  // What stood in a person's way without stopping the play (each line once).
  std::vector<std::string> notes;

  int LevelsWon() const { return level - firstLevel; }
  std::string ToString() const;
};

// How often the robot makes each of its choices.
struct RobotHabits {
  float claimResultByAdvert = 0.5f;
  float buyPairByAdvert = 0.35f;
  float openSecretBox = 0.7f;
  float closeRewardedEarly = 0.2f;
  float summonWithGems = 0.5f;
  float claimDailyAdvert = 0.4f;
  float collectChest = 0.8f;
  float lookAround = 0.08f;
  // Starts a level's fight without buying or merging first.
  float hurry = 0.15f;
};

class RobotPlayer {
 public:
  static constexpr float kFrame = 1.0f / 60;

  using Habits = RobotHabits;

  explicit RobotPlayer(uint32_t seed, Habits habits = Habits());
  ~RobotPlayer();
  RobotPlayer(const RobotPlayer&) = delete;
  RobotPlayer& operator=(const RobotPlayer&) = delete;

  // From the loading screen (answering the consent form and closing the
  // app-open advert) to the first level set up on the board; false (why in
  // the report) when that does not come.
  bool EnterTheGame();
  // Plays until `levels` more levels are won, or the run is stuck.
  const RobotReport& Play(int levels);
  const RobotReport& report() const { return report_; }

  // Runs after every frame the robot steps.
  std::function<void()> afterFrame;

 private:
  struct Visit {  // a popup from its opening to its closing
    double openedAt = 0;
    int actions = 0;
    bool choice = false;  // a chance drawn for the visit
    double waitingSince = -1;
  };
  // What an action asked for, checked on the board once it has answered.
  enum class Asked { Nothing, AdvertPair, SecretBox, Summon, Chest, DailyAdvert, ResultAdvert };

  // ---- time ----
  void Frame();
  void Wait(float seconds);
  void React();  // a person's reaction time
  bool Chance(float p);
  double Now() const;

  void Watch();
  bool Preparing() const;

  // ---- the screen ----
  Game::Battle::GameUIController* Hud();
  Game::Battle::NewGameManager* Manager();
  ChestManager* Chest();
  bool Shown(const engine::GameObject* object) const;
  bool Pressable(const KIT::KitButton* button) const;
  void Tap(const engine::GameObject& element);
  void Tap(const KIT::KitButton& button);
  // The interface element that takes a touch at the element's middle now;
  // "nothing" when none does.
  std::string TouchedAt(const engine::GameObject& element) const;
  std::string TouchedAtPoint(engine::Vector2 at) const;
  // The interface object a touch at `at` reaches first; none when none does.
  const engine::GameObject* ObjectAt(engine::Vector2 at) const;
  // A touch in the middle of `element` reaches it (or something inside it).
  bool Reaches(const engine::GameObject& element) const;
  template <class T>
  void Tap(const engine::Ref<T>& component) {
    if (T* c = component.get()) Tap(c->gameObject());
  }
  std::vector<Game::Scripts::BasePopup*> PopupsUp();
  Game::Scripts::BasePopup* TopPopup();
  std::string Describe();

  // ---- one step of play ----
  void Step();
  bool HandleOverlay();
  bool HandleAdvert(platform::FullscreenAdvert& advert);
  bool Busy();
  bool LoadingScreenUp();
  void HandlePopup(Game::Scripts::BasePopup& popup);
  void Press(Game::Scripts::BasePopup& popup, const engine::GameObject& button);
  void HandleResult(Game::Scripts::BasePopup& popup, Visit& visit);
  void HandleDaily(Game::Scripts::BasePopup& popup, Visit& visit);
  void HandleSummon(Game::Scripts::BasePopup& popup, Visit& visit);
  // The tutorial's hand (RobotTutorial.cpp): watched until its gesture is
  // known, then followed; true while it takes the robot's step.
  bool FollowTutorial();
  bool IgnoredHand(engine::Vector2 at) const;
  std::string ScreenSignature();
  void NoteFightStarted();
  void Prepare();

  // ---- the board ----
  int FreeCells();
  int PlayerFighters();
  void Ask(Asked what);
  void CheckAsked();
  bool MergeBestPair();
  bool Buy();
  bool StartFight();
  void Stuck(const std::string& why);
  void Issue(const std::string& what);
  void Note(const std::string& what);

  std::mt19937 random_;
  Habits habits_;
  RobotReport report_;
  Finger finger_;
  engine::Ref<Game::Battle::NewGameManager> manager_;
  uint64_t setUpToken_ = 0;
  engine::Ref<Game::Battle::GameUIController> hud_;
  engine::Ref<ChestManager> chest_;
  engine::Ref<RatePopup> ratePopup_;
  engine::Ref<engine::GameObject> loadingScreen_;
  std::map<const Game::Scripts::BasePopup*, Visit> visits_;
  engine::Ref<platform::FullscreenAdvert> advert_;
  bool closeAdvertEarly_ = false;
  int setUps_ = 0;          // level set-ups seen (OnInitLevel)
  int fightSetUp_ = -1;     // the set-up whose fight has started
  int preparedSetUp_ = -1;  // the set-up the per-level choices below belong to
  Asked asked_ = Asked::Nothing;
  double askedAt_ = 0, advertSeenAt_ = 0;
  int fightersBeforeAsked_ = 0, gemsBeforeAsked_ = 0;
  double coinsBeforeAsked_ = 0;
  double progressAt_ = 0;   // the last level set-up or fight start
  double setUpAt_ = 0;      // the last level set-up
  double fightStartedAt_ = 0;
  // Per level: what the robot has already done or decided.
  bool chestTried_ = false, dailyTried_ = false, boxDecided_ = false, pairDecided_ = false;
  bool summonDecided_ = false, lookedAround_ = false, hurried_ = false;
  std::set<std::pair<int, int>> refusedMerges_;
  // The hand as watched since it showed: its fingertip each frame.
  double handSince_ = -1;
  std::vector<engine::Vector2> handPoints_;
  // Per set-up: how often each gesture of the hand was followed, and the
  // gestures no longer followed (a point, or a drag's two ends).
  int handSetUp_ = -1;
  std::map<std::string, int> handFollowed_;
  std::vector<std::pair<engine::Vector2, engine::Vector2>> ignoredHands_;
  bool buysRefused_ = false;
  int startTaps_ = 0;
};

}  // namespace robot
