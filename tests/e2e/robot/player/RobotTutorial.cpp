// The robot and the tutorial's hand: it watches the hand until it knows
// what the hand shows, then does it. A hand that stands still points at
// something to press; a hand that slides shows a drag, from where it
// presses to where it lets go. Each gesture is followed at most twice in a
// set-up (the level-4 hand goes from one buy button to the other for as
// long as the player buys), and a gesture that changed nothing on the
// screen is reported and no longer followed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "RobotPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/TutorialPopup.h"

namespace robot {
namespace {

using Game::Scripts::TutorialPopup;
using KIT::Template::Scripts::GameData;

// How long a hand that has not moved is watched before it counts as still,
// a little longer than its longest pause in a drag; how long a moving one
// is watched: one loop of its drag and a little more.
constexpr double kStillWatch = TutorialPopup::AFTER_MOVE_SECONDS + TutorialPopup::RELEASE_SECONDS + 0.3;
constexpr double kDragWatch = TutorialPopup::PRESS_SECONDS + TutorialPopup::MOVE_SECONDS +
                              TutorialPopup::AFTER_MOVE_SECONDS + TutorialPopup::RELEASE_SECONDS + 0.2;
constexpr float kMoved = 2;        // screen pixels
constexpr float kNearPath = 24;    // screen pixels from an ignored gesture
constexpr int kMostFollows = 2;    // of one gesture in one set-up

float Distance(engine::Vector2 a, engine::Vector2 b) { return (a - b).Magnitude(); }

// Distance from `p` to the segment a-b.
float FromSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  if (length2 <= 0) return Distance(p, a);
  const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f);
  return Distance(p, a + ab * t);
}

std::string Key(engine::Vector2 from, engine::Vector2 to) {
  char text[64];
  std::snprintf(text, sizeof text, "%d,%d>%d,%d", static_cast<int>(from.x / 8), static_cast<int>(from.y / 8),
                static_cast<int>(to.x / 8), static_cast<int>(to.y / 8));
  return text;
}

}  // namespace

bool RobotPlayer::IgnoredHand(engine::Vector2 at) const {
  return std::any_of(ignoredHands_.begin(), ignoredHands_.end(),
                     [at](const auto& gesture) { return FromSegment(at, gesture.first, gesture.second) < kNearPath; });
}

// What a person sees change on the screen after a touch.
std::string RobotPlayer::ScreenSignature() {
  std::ostringstream out;
  if (GameData* data = GameData::Instance()) out << data->coin << "/" << data->gem << "/";
  if (Game::Battle::NewGameManager* manager = Manager()) {
    manager->Foreach(Game::Battle::Team::Player, [&](Game::Battle::NewCharacter* fighter) {
      Game::Battle::Cell cell;
      manager->matrix->Snapping(fighter->Position(), cell);
      out << cell.x << cell.y << ":" << fighter->Id << " ";
    });
    out << (manager->IsRunning() ? "fight" : "");
  }
  out << "/" << PopupsUp().size();
  if (Game::Battle::GameUIController* hud = Hud()) {
    for (const auto* button : {hud->btn_start.get(), hud->btn_melee.get(), hud->btn_range.get(),
                               hud->btn_melee_ads.get(), hud->btn_range_ads.get()}) {
      out << (button && Shown(&button->gameObject()));
    }
    // Whether the hand shows, not where: a dragging hand moves by itself.
    const TutorialPopup* hand = hud->tutorialPopup.get();
    if (hand && Shown(&hand->gameObject())) out << "/hand";
  }
  return out.str();
}

bool RobotPlayer::FollowTutorial() {
  Game::Battle::GameUIController* hud = Hud();
  TutorialPopup* hand = hud ? hud->tutorialPopup.get() : nullptr;
  if (!hand || !Shown(&hand->gameObject()) || !hand->pivot) {
    handSince_ = -1;
    handPoints_.clear();
    return false;
  }
  if (handSetUp_ != setUps_) {
    handSetUp_ = setUps_;
    handFollowed_.clear();
    ignoredHands_.clear();
  }
  const engine::Vector2 at = ScreenCentre(hand->pivot->gameObject());
  if (handPoints_.empty() && IgnoredHand(at)) return false;
  if (handSince_ < 0) handSince_ = Now();
  handPoints_.push_back(at);
  const bool moves = std::any_of(handPoints_.begin(), handPoints_.end(),
                                 [&](engine::Vector2 p) { return Distance(p, handPoints_.front()) > kMoved; });
  if (Now() - handSince_ < (moves ? kDragWatch : kStillWatch)) {
    Frame();
    return true;
  }

  // The gesture: a point, or the drag's two ends (the samples furthest
  // apart), its direction from a step of the slide.
  engine::Vector2 from = handPoints_.back(), to = from;
  if (moves) {
    float widest = -1;
    for (std::size_t i = 0; i < handPoints_.size(); ++i) {
      for (std::size_t j = i + 1; j < handPoints_.size(); ++j) {
        if (const float d = Distance(handPoints_[i], handPoints_[j]); d > widest) {
          widest = d;
          from = handPoints_[i];
          to = handPoints_[j];
        }
      }
    }
    for (std::size_t i = 1; i < handPoints_.size(); ++i) {
      const engine::Vector2 step = handPoints_[i] - handPoints_[i - 1];
      const float length = step.Magnitude();
      if (length <= 0 || length > widest / 2) continue;
      if (step.x * (to.x - from.x) + step.y * (to.y - from.y) < 0) std::swap(from, to);
      break;
    }
  }
  handSince_ = -1;
  handPoints_.clear();
  const std::string key = Key(from, to);
  if (++handFollowed_[key] > kMostFollows) {
    ignoredHands_.emplace_back(from, to);
    return false;
  }

  const std::string before = ScreenSignature();
  const int fighters = PlayerFighters();
  React();
  if (moves) {
    finger_.Drag(from, to);
  } else {
    finger_.Tap(at);
  }
  React();
  if (Manager()->IsRunning() && fightSetUp_ != setUps_) NoteFightStarted();
  if (moves && PlayerFighters() == fighters - 1) ++report_.merges;
  if (!moves && PlayerFighters() > fighters) ++report_.buys;
  if (ScreenSignature() == before) {
    ignoredHands_.emplace_back(from, to);
    Issue(std::string(moves ? "a drag the tutorial's hand showed" : "a tap where the tutorial's hand points") +
          " changed nothing on the screen at level " + std::to_string(GameData::Instance()->level) +
          " (the touch went to " + (moves ? "the board" : TouchedAtPoint(at)) + ")");
    return true;
  }
  ++report_.tutorialSteps;
  return true;
}

}  // namespace robot
