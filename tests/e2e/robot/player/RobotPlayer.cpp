// The robot's time, its view of the screen and its loop: one observation,
// then one action or one frame. Popups: RobotPopups.cpp; the board and the
// level's preparation: RobotBoard.cpp.
#include "RobotPlayer.h"

#include <algorithm>
#include <sstream>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "platform/AdNetworkClient.h"
#include "platform/ConsentService.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/MediationTypes.h"
#include "platform/ServiceDialog.h"
#include "platform/StoreClient.h"
#include "screens/entry/GameEntry.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/RatePopup.h"
#include "screens/views/ChestManager.h"

namespace robot {
namespace {

using Game::Battle::GameUIController;
using Game::Scripts::BasePopup;
using Game::Scripts::GameEntry;
using KIT::Template::Scripts::GameData;

// Game time with no level set up and no fight started, after which the run
// counts as stuck; a fight that lasts longer than a fight can.
constexpr double kNoProgress = 600;
constexpr double kLongestFight = 300;

// Level 0 stands for game data that does not exist yet.
int Level() { return GameData::Instance() ? GameData::Instance()->level : 0; }

}  // namespace

std::string RobotReport::ToString() const {
  std::ostringstream out;
  out << "seed " << seed << ": level " << firstLevel << " to " << level << " (" << LevelsWon() << " levels won, "
      << wins << " wins, " << losses << " losses) in " << static_cast<int>(simulatedSeconds)
      << " s of game time; " << buys << " buys, " << merges << " merges, " << advertPairs << " advert pairs, "
      << secretBoxes << " secret boxes (of " << secretBoxesOffered << " offered), " << summons << " summons, " << chestsOpened << " chests opened and "
      << chests << " collected, " << dailyGems
      << " free daily gems, " << dailyAdvertGems << " daily advert rewards, " << resultsByAdvert
      << " results multiplied by an advert; " << advertsAsked << " adverts asked for, " << advertsShown
      << " shown, " << advertsClosedEarly << " closed early; " << popupsClosed << " popups closed, "
      << tutorialSteps << " tutorial steps followed";
  if (!stuck.empty()) out << "\nstuck: " << stuck;
  for (const std::string& issue : issues) out << "\nissue: " << issue;
  for (const std::string& note : notes) out << "\nnote: " << note;
  return out.str();
}

// The finger steps its frames through Frame, so the frames of a gesture count as game time and
// reach afterFrame like the others. The lambda holds this robot's address, which a copy or a move
// would leave behind.
RobotPlayer::RobotPlayer(uint32_t seed, Habits habits)
    : random_(seed), habits_(habits), finger_([this] { Frame(); }) {
  report_.seed = seed;
}

// The handler added in Watch captures this robot, so it must go before the robot does if the
// manager is still there.
RobotPlayer::~RobotPlayer() {
  if (Game::Battle::NewGameManager* manager = manager_.get()) manager->OnInitLevel.Remove(setUpToken_);
}

// ---- time ----

void RobotPlayer::Frame() {
  // The order matters: the frame is stepped and counted first, then a manager that appeared in it
  // is watched, and afterFrame runs last, on the finished state. Every wait and gesture of the
  // robot comes down to this call.
  engine::HeadlessBackend::Step(kFrame);
  report_.simulatedSeconds += kFrame;
  if (!manager_ && engine::SceneManager::ActiveSceneName() == GameEntry::MAIN_SCENE) Watch();
  if (afterFrame) afterFrame();
}

void RobotPlayer::Wait(float seconds) {
  // Rounds to the nearest whole frame, with at least one so that time moves on: 0.1 s is 6 frames,
  // 0.2 s is 12, and 0 s is still 1.
  for (int i = std::max(1, static_cast<int>(seconds / kFrame + 0.5f)); i > 0; --i) Frame();
}

// From 9 to 27 frames. The length is drawn from the same generator as the choices, so one more or
// one fewer call shifts every later choice of a seed.
void RobotPlayer::React() { Wait(std::uniform_real_distribution<float>(0.15f, 0.45f)(random_)); }

// A draw is made whatever p is, so a habit set to 0 does not happen but still uses up its number
// from the generator.
bool RobotPlayer::Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random_) < p; }

double RobotPlayer::Now() const { return engine::Time::realtimeSinceStartup(); }

// The level manager's set-ups are what the robot waits for between levels.
void RobotPlayer::Watch() {
  Game::Battle::NewGameManager* manager = engine::GameObject::FindObjectOfType<Game::Battle::NewGameManager>();
  if (!manager) return;
  manager_ = engine::Ref<Game::Battle::NewGameManager>(manager);
  // Counts set-ups, not levels, so a level played again after a loss is a new set-up as well. A
  // set-up that ran before this handler was added is not counted.
  setUpToken_ = manager->OnInitLevel.Add([this] {
    ++setUps_;
    progressAt_ = setUpAt_ = Now();
    report_.level = Level();
  });
}

// ---- the screen ----

GameUIController* RobotPlayer::Hud() {
  // Looked up on demand and kept; null until the level manager has been found and a HUD exists, so
  // callers that may run early must check.
  if (!hud_ && manager_) {
    if (auto* hud = engine::GameObject::FindObjectOfType<GameUIController>()) hud_ = engine::Ref<GameUIController>(hud);
  }
  return hud_.get();
}

Game::Battle::NewGameManager* RobotPlayer::Manager() { return manager_.get(); }

ChestManager* RobotPlayer::Chest() {
  if (!chest_ && manager_) {
    if (auto* chest = engine::GameObject::FindObjectOfType<ChestManager>()) chest_ = engine::Ref<ChestManager>(chest);
  }
  return chest_.get();
}

bool RobotPlayer::Shown(const engine::GameObject* object) const { return object && object->activeInHierarchy(); }

bool RobotPlayer::Pressable(const KIT::KitButton* button) const {
  // A button scaled to 0.9 or less does not count as pressable yet, even when it is active. Only
  // its own scale is read, not that of its parents.
  return button && Shown(&button->gameObject()) && button->gameObject().transform().localScale().x > 0.9f;
}

void RobotPlayer::Tap(const engine::GameObject& element) { finger_.Tap(element); }

std::string RobotPlayer::TouchedAt(const engine::GameObject& element) const {
  return TouchedAtPoint(ScreenCentre(element));
}

std::string RobotPlayer::TouchedAtPoint(engine::Vector2 at) const {
  const engine::GameObject* object = ObjectAt(at);
  return object ? object->name() : "nothing";
}

const engine::GameObject* RobotPlayer::ObjectAt(engine::Vector2 at) const {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return nullptr;
  engine::PointerEventData pointer;
  pointer.position = at;
  std::vector<engine::RaycastResult> hits;
  events->RaycastAll(pointer, hits);
  // Takes the first hit whose object still exists and passes over the others.
  for (const engine::RaycastResult& hit : hits) {
    if (const engine::GameObject* object = hit.gameObject.get()) return object;
  }
  return nullptr;
}

bool RobotPlayer::Reaches(const engine::GameObject& element) const {
  // Walks up from the object touched, so a hit on a label or an icon inside the element counts as
  // the element. Something lying over it that is not its child ends at the root and gives false.
  for (const engine::GameObject* object = ObjectAt(ScreenCentre(element)); object;
       object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr) {
    if (object == &element) return true;
  }
  return false;
}

// The loading screen stays up a few frames after the entry scene has let go of it.
bool RobotPlayer::LoadingScreenUp() {
  if (GameEntry* entry = GameEntry::Instance(); entry && entry->loadingContainer.alive()) {
    // Keeps its own reference to the container, since the entry's can be gone while the screen is
    // still up.
    loadingScreen_ = entry->loadingContainer;
  }
  return loadingScreen_.alive();
}
void RobotPlayer::Tap(const KIT::KitButton& button) { finger_.Tap(button.gameObject()); }

// Besides listing the popups, this keeps visits_ in step with them: it ends the visits of those no
// longer up and begins one for each new popup. Callers may therefore look up visits_ for any popup
// it returns. Without a HUD it returns an empty list and leaves the visits alone.
std::vector<BasePopup*> RobotPlayer::PopupsUp() {
  std::vector<BasePopup*> up;
  GameUIController* hud = Hud();
  if (!hud) return up;
  if (!ratePopup_) {
    if (auto* rate = engine::GameObject::FindObjectOfType<RatePopup>(true)) ratePopup_ = engine::Ref<RatePopup>(rate);
  }
  auto consider = [&](BasePopup* popup) {
    // A popup that is hiding is left out, so its visit ends as the hiding begins; Busy looks for
    // hiding popups separately.
    if (popup && popup->gameObject().activeSelf() && !popup->IsHiding()) up.push_back(popup);
  };
  for (const auto& popup : hud->lstBasepoup) consider(popup.get());
  consider(ratePopup_.get());
  // A visit ends when its popup is no longer up.
  for (auto it = visits_.begin(); it != visits_.end();) {
    if (std::find(up.begin(), up.end(), it->first) == up.end()) {
      ++report_.popupsClosed;
      it = visits_.erase(it);
    } else {
      ++it;
    }
  }
  for (BasePopup* popup : up) {
    // The time is that of the first call that saw the popup, which can be later than its real
    // opening.
    if (!visits_.count(popup)) visits_[popup].openedAt = Now();
  }
  return up;
}

// The popup that shows on top: the first that a touch in the middle of the
// screen reaches (each popup covers the screen with its mask; an advert's
// medium rectangle may stand over them); else the one opened last.
BasePopup* RobotPlayer::TopPopup() {
  const std::vector<BasePopup*> up = PopupsUp();
  if (up.size() < 2) return up.empty() ? nullptr : up.front();
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    engine::PointerEventData pointer;
    pointer.position = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    for (const engine::RaycastResult& hit : hits) {
      const engine::GameObject* object = hit.gameObject.get();
      auto* popup = object ? object->GetComponentInParent<BasePopup>() : nullptr;
      // The search also turns away a hit outside any popup, as the list holds no null, and a popup
      // that is already hiding; the next hit below is then tried.
      if (std::find(up.begin(), up.end(), popup) != up.end()) return popup;
    }
  }
  BasePopup* top = nullptr;
  for (BasePopup* popup : up) {
    // With equal times, as for two popups first seen in the same call, the later one in the list
    // wins.
    if (!top || visits_[popup].openedAt >= visits_[top].openedAt) top = popup;
  }
  return top;
}

std::string RobotPlayer::Describe() {
  std::ostringstream out;
  out << "at level " << Level() << ", game time " << static_cast<int>(report_.simulatedSeconds) << " s";
  if (GameData* data = GameData::Instance()) out << ", " << data->coin << " coins, " << data->gem << " gems";
  if (Game::Battle::NewGameManager* manager = Manager()) {
    out << ", " << manager->Count(Game::Battle::Team::Player) << " fighters against "
        << manager->Count(Game::Battle::Team::Enemy) << (manager->IsRunning() ? ", fighting" : "");
  }
  for (BasePopup* popup : PopupsUp()) out << ", popup " << popup->gameObject().name() << " up";
  if (GameUIController* hud = Hud()) {
    for (const auto* button : {hud->btn_start.get(), hud->btn_melee.get(), hud->btn_range.get(),
                               hud->btn_melee_ads.get(), hud->btn_range_ads.get()}) {
      if (button && Shown(&button->gameObject())) out << ", " << button->gameObject().name() << " shown";
    }
  }
  return out.str();
}

void RobotPlayer::Stuck(const std::string& why) {
  // Only the first reason is kept, with the screen as it was then. Nothing is interrupted here:
  // the step under way finishes, and Play ends when it finds the text set.
  if (report_.stuck.empty()) report_.stuck = why + " (" + Describe() + ")";
}

void RobotPlayer::Note(const std::string& what) {
  if (std::find(report_.notes.begin(), report_.notes.end(), what) == report_.notes.end()) {
    report_.notes.push_back(what);
  }
}

void RobotPlayer::Issue(const std::string& what) {
  // Lines are compared as whole texts, so the same complaint with another level number in it is
  // listed again.
  if (std::find(report_.issues.begin(), report_.issues.end(), what) == report_.issues.end()) {
    report_.issues.push_back(what);
  }
}

// ---- the run ----

bool RobotPlayer::EnterTheGame() {
  report_.firstLevel = Level();
  // 7200 turns, or 120 s if each is a single frame. A turn spent on an advert or a dialog can take
  // many frames, so the game time may run longer.
  for (int i = 0; i < 120 * 60; ++i) {
    if (HandleOverlay()) continue;
    if (!LoadingScreenUp() && Hud() && setUps_ > 0) {
      report_.firstLevel = report_.level = Level();
      return true;
    }
    Frame();
  }
  Stuck("the loading screen never handed over to the board");
  return false;
}

const RobotReport& RobotPlayer::Play(int levels) {
  // From level 4 with 3 levels to win, the goal is 7. A lost fight leaves the goal where it is.
  const int goal = Level() + levels;
  progressAt_ = Now();
  // Done once the goal's level is set up, so its reward has been paid.
  while (report_.stuck.empty() && !(Level() >= goal && Preparing())) {
    // Set-ups and fight starts move progressAt_ on, so losing the same level again and again does
    // not count as being stuck.
    if (Now() - progressAt_ > kNoProgress) {
      Stuck("no level set up and no fight started for " + std::to_string(static_cast<int>(kNoProgress)) + " s");
      break;
    }
    Step();
  }
  report_.level = Level();
  return report_;
}

// With 3 set-ups seen and the fight of set-up 2 the last one started, the third is being prepared;
// NoteFightStarted makes the two numbers equal and ends the preparation.
bool RobotPlayer::Preparing() const { return setUps_ > 0 && setUps_ != fightSetUp_; }

// Goes from the outermost layer inwards, and the first that has something to do takes the step.
// The board is reached only when no overlay, block, fight, popup or tutorial hand comes before it.
// Prepare relies on this: it uses the HUD and the manager without a check, which Busy has made for
// it.
void RobotPlayer::Step() {
  if (HandleOverlay()) return;
  if (Busy()) {
    Frame();
    return;
  }
  CheckAsked();  // once the game has stopped answering (a secret box opens behind the HUD's block)
  if (BasePopup* popup = TopPopup()) {
    HandlePopup(*popup);
    return;
  }
  if (FollowTutorial()) return;
  if (Preparing()) {
    Prepare();
  } else {
    Frame();
  }
}

// What covers the whole screen: an advert or a dialog of an outside service.
bool RobotPlayer::HandleOverlay() {
  platform::FullscreenAdvert* advert = platform::MediationClient::Instance().Showing();
  if (!advert) advert = platform::AdNetworkClient::Instance().Showing();
  if (advert) return HandleAdvert(*advert);
  platform::ServiceDialog* dialog = platform::ConsentService::Instance().Form();
  if (!dialog) dialog = platform::StoreClient::Instance().ReviewPanel();
  if (!dialog) dialog = platform::StoreClient::Instance().UpdatePanel();
  // A dialog without buttons is not treated as an overlay, since there is nothing to tap and
  // Button(0) needs at least one.
  if (!dialog || dialog->ButtonCount() == 0) return false;
  React();
  // The consent form's first button consents; the others' first is their main answer.
  if (dialog == platform::StoreClient::Instance().ReviewPanel() && Chance(0.5f)) {
    Tap(*dialog->Button(dialog->ButtonCount() - 1));
  } else {
    Tap(*dialog->Button(0));
  }
  React();
  return true;
}

bool RobotPlayer::HandleAdvert(platform::FullscreenAdvert& advert) {
  // Renewed on every step with an advert up, so CheckAsked counts its second from the advert's
  // end: asked at 10 s and last seen at 25 s, the answer is checked from 26 s on.
  advertSeenAt_ = Now();
  if (advert_.get() != &advert) {
    advert_ = engine::Ref<platform::FullscreenAdvert>(&advert);
    ++report_.advertsShown;
    // Decided once, when the advert is first seen; a new draw on each step would make closing
    // early almost certain over a long advert.
    closeAdvertEarly_ = advert.format() == platform::AdFormat::Rewarded && Chance(habits_.closeRewardedEarly);
  }
  const bool rewarded = advert.format() == platform::AdFormat::Rewarded;
  // Waits one frame at a time until the close button shows. A rewarded advert is also held until
  // its reward is granted, unless it was chosen to be closed early.
  if (!advert.CloseShown() || advert.Closing() || (rewarded && !closeAdvertEarly_ && !advert.RewardGranted())) {
    Frame();
    return true;
  }
  React();
  // Frames have passed in React, so the advert is fetched again through its reference: it may have
  // gone or begun to close by itself.
  if (platform::FullscreenAdvert* still = advert_.get(); still && !still->Closing()) {
    // The reward is read again here, as it may have been granted during the reaction time; such an
    // advert was not closed early.
    if (rewarded && !still->RewardGranted()) ++report_.advertsClosedEarly;
    Tap(*still->CloseButton());
  }
  Wait(0.2f);
  return true;
}

bool RobotPlayer::Busy() {
  GameUIController* hud = Hud();
  if (!hud || !Manager()) return true;
  if (LoadingScreenUp()) return true;
  if (Shown(hud->blockUI.get())) return true;
  if (Manager()->IsRunning()) {
    // This still returns true, so the step ends with a frame and Play stops on the reason
    // afterwards.
    if (Now() - fightStartedAt_ > kLongestFight) Stuck("a fight went on for " + std::to_string(kLongestFight) + " s");
    return true;
  }
  // A popup still opening, or closing.
  for (const auto& popup : hud->lstBasepoup) {
    // PopupsUp leaves these out, so without this loop the robot would act on the board while a
    // popup is still going away.
    if (popup && popup->IsHiding()) return true;
  }
  for (BasePopup* popup : PopupsUp()) {
    // The extra 0.1 s lets the opening settle: a popup first seen at 50 s that opens in 0.3 s
    // keeps the robot waiting until 50.4 s.
    if (Now() < visits_[popup].openedAt + popup->OpenDuration() + 0.1) return true;
  }
  return false;
}

}  // namespace robot
