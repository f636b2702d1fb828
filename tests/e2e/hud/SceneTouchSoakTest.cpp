// A soak of random touches on the whole main scene, as the game builds it:
// presses, moves and releases anywhere on the screen, over the board, the
// HUD, every popup that opens, the adverts on their stand-ins, during
// level set-ups, preparations and fights, each run from a level of its own
// (5 to 24) on with whatever the touches buy, merge, open and close. A
// third of the touches aim at a control on screen, so that popups open and
// close and fights start; one in six drags a fighter onto one of its id;
// the rest fall anywhere or near a board cell. After every release:
//   - the board keeps its rules (BoardRules.h): no two fighters in one cell,
//     every fighter on a cell of its side, the team sets agreeing with the
//     grid, no fighter in hand;
//   - the stored save record's board is the live board during a
//     preparation (but for a gem summon, saved when its popup has closed),
//     and the board the fight started from during a fight.
// The touches, the game's random source and its clock all come from the
// run's seed, printed at its start: a failure names the touch it happened
// at, and the seed replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../board/BoardRules.h"
#include "HudFixture.h"
#include "content/arrow/ArrowTemplate.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KitPool.h"
#include "framework/core/KitTime.h"
#include "game/battle/Cell.h"
#include "game/battle/Const.h"
#include "platform/MediationClient.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/SummonPopup.h"

namespace hud_test {
namespace {

using namespace std::chrono_literals;
using Game::Battle::Cell;
using Game::Battle::Const;

// Twenty runs of 5,000 touches, each from a level of its own with a seed
// of its own, so that the sanitizer build runs them side by side.
constexpr std::uint32_t kSeed = 20240917;
constexpr int kRuns = 20;
constexpr int kTouches = 5000;

using Board = std::vector<LevelCellData>;

Board Sorted(Board board) {
  std::sort(board.begin(), board.end(), [](const LevelCellData& a, const LevelCellData& b) {
    return std::tie(a.y, a.x, a.id) < std::tie(b.y, b.x, b.id);
  });
  return board;
}

std::string Describe(const Board& board) {
  std::string out;
  for (const LevelCellData& c : board) {
    out += " (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")=" + std::to_string(c.id);
  }
  return out.empty() ? " nothing" : out;
}

class SceneTouchSoak : public HudTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The clock of the run: a fixed evening, then the run's own time.
    KIT::KitTime::SetClock([] {
      const auto start = std::chrono::local_days{2024y / 9 / 17} + 18h;
      return KIT::DateTime(std::chrono::time_point_cast<std::chrono::microseconds>(start) +
                           std::chrono::microseconds(static_cast<int64_t>(engine::Time::unscaledTimeAsDouble() * 1e6)));
    });
    for (const auto& [key, value] : std::map<std::string, int>{{"enable_gem", 1},
                                                              {"enable_daily", 1},
                                                              {"level_show_daily", 4},
                                                              {"level_show_summon", 5},
                                                              {"rating_popup", 1},
                                                              {"level_show_rate", 5},
                                                              {"level_show_inter", 3},
                                                              {"show_banner_max", 1},
                                                              {"level_show_banner", 3},
                                                              {"show_mrec_MAX", 1},
                                                              {"mediation_enable_ad", 1}}) {
      Remote(key, value);
    }
    // As the entry scene does: arrows and damage numbers come from pools.
    for (const char* path : {Content::ARROW_TEMPLATE, Const::TEXT_DAMAGE}) {
      KIT::KitPool::RegisterPool(engine::Templates::Find(path), 30);
    }
    engine::Random::InitState(seed);
    StartAdverts();
    StartScene(firstLevel, 400, {{1, 0, 100}, {3, 0, 0}, {2, 1, 101}}, 30);
    manager->OnInitLevel.Add([this] { preparing = true; });
    manager->OnLastAlive.Add([this](Team) {
      preparing = false;
      ++fights;
    });
  }
  void TearDown() override {
    KIT::KitTime::SetClock(nullptr);
    HudTest::TearDown();
  }

  // ---- touches ----

  // Where a control shows on the screen: the middle of its rectangle.
  static std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = canvas ? canvas->viewCamera() : nullptr;
    if (!camera) return engine::Vector2{middle.x, middle.y};
    const engine::Vector3 s = camera->WorldToScreenPoint(middle);
    return engine::Vector2{s.x, s.y};
  }

  // A third on a control that shows (a button of the HUD, of a popup or of
  // an advert), a third near a board cell, a third anywhere on the screen
  // and a little past its edges.
  engine::Vector2 RandomPoint() {
    std::uniform_real_distribution<float> unit(0, 1);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    switch (rng() % 3) {
      case 0: {
        std::vector<engine::Button*> shown = engine::GameObject::FindObjectsOfType<engine::Button>();
        if (shown.empty()) break;
        if (auto at = ScreenPointOf(shown[rng() % shown.size()]->gameObject())) {
          return *at + engine::Vector2{Jiggle() / 2, Jiggle() / 2};
        }
        break;
      }
      case 1: {
        const Cell cell(static_cast<int>(rng() % Const::MATRIX_COL), static_cast<int>(rng() % Const::MATRIX_ROW));
        const engine::Vector3 jitter((unit(rng) - 0.5f) * 1.2f, (unit(rng) - 0.5f) * 1.2f, 0);
        return ScreenOf(manager->matrix->GetPositionAt(cell) + jitter);
      }
      default: break;
    }
    return {unit(rng) * (w + 80) - 40, unit(rng) * (h + 80) - 40};
  }
  float Jiggle() { return static_cast<float>(static_cast<int>(rng() % 81) - 40); }

  // The cell of a player fighter and of another one of its id, when two
  // stand on the board: a finger that aims at a merge.
  std::optional<std::pair<Cell, Cell>> EqualPair() {
    std::vector<NewCharacter*> mine = Fighters(Team::Player);
    std::shuffle(mine.begin(), mine.end(), rng);
    for (NewCharacter* a : mine) {
      for (NewCharacter* b : mine) {
        if (a != b && a->Id == b->Id) return std::pair{a->Cell, b->Cell};
      }
    }
    return std::nullopt;
  }

  // Press, up to three moves, release; frames between them or not, as a
  // fast finger gives; then a few frames, more now and then, so that clips,
  // adverts and fights run on. One touch in six starts on a fighter and
  // ends on one of its id, when there is such a pair.
  void Touch() {
    std::optional<std::pair<Cell, Cell>> pair;
    if (rng() % 6 == 0) pair = EqualPair();
    engine::Vector2 at = pair ? ScreenOf(manager->matrix->GetPositionAt(pair->first)) : RandomPoint();
    engine::HeadlessBackend::TouchDown(at);
    bool stepped = false;
    const auto step = [&] {
      Frames(1);
      stepped = true;
    };
    if (rng() % 2 == 0) step();
    for (int moves = static_cast<int>(rng() % 4); moves > 0; --moves) {
      at = rng() % 2 == 0 ? RandomPoint() : at + engine::Vector2(Jiggle(), Jiggle());
      engine::HeadlessBackend::TouchMove(at);
      if (rng() % 3 == 0) step();
    }
    if (pair) {
      step();
      at = ScreenOf(manager->matrix->GetPositionAt(pair->second));
      engine::HeadlessBackend::TouchMove(at);
      step();
    }
    engine::HeadlessBackend::TouchUp(at);
    // A press released before any frame saw it shows as a press for one
    // frame and ends in the next.
    Frames(stepped ? 1 : 2);
    Frames(rng() % 8 == 0 ? 12 : static_cast<int>(rng() % 2));
    ++touches;
  }

  // ---- the rules ----

  Board StoredBoard() const {
    const std::optional<GameData> stored = engine::Json::FromJson<GameData>(engine::Preferences::GetString(GameData::KEY));
    return stored ? Sorted(stored->characters) : Board{};
  }

  // The first broken rule after a release, or empty.
  std::string Broken() {
    if (manager->IsRunning() && preparing) {
      // The fight began with this touch: the stored board is its start.
      preparing = false;
      fightStart = StoredBoard();
    }
    const bool settled = preparing && !manager->IsRunning();
    if (std::string broken = board_e2e::BrokenBoard(*manager, settled); !broken.empty()) return broken;
    // A gem summon stands on the board at once and is paid for, and saved,
    // when its popup has closed.
    const SummonPopup* summon = hud->GetPopup<SummonPopup>();
    const bool summonInFlight = summon && summon->IsHiding();
    if (settled && !summonInFlight) {
      const Board live = Sorted(board_e2e::BoardCopy(*manager));
      if (const Board stored = StoredBoard(); stored != live) {
        return "the stored board is" + Describe(stored) + ", the live board" + Describe(live);
      }
    } else if (manager->IsRunning() && StoredBoard() != fightStart) {
      return "the stored board changed during the fight to" + Describe(StoredBoard()) + " from" +
             Describe(fightStart);
    }
    return {};
  }

  std::string Replay() const {
    return "At touch " + std::to_string(touches) + " (level " + std::to_string(Data().level) + ", fight " +
           std::to_string(fights) + "), seed " + std::to_string(seed);
  }

  const std::uint32_t seed = kSeed + static_cast<std::uint32_t>(GetParam());
  const int firstLevel = 5 + GetParam();
  std::mt19937 rng{seed};
  int touches = 0;
  int fights = 0;
  bool preparing = true;
  Board fightStart;
};

TEST_P(SceneTouchSoak, RandomTouchesOverTheSceneItsPopupsAndFightsKeepTheBoardAndItsSaveWhole) {
  std::set<std::string> popupsSeen;
  int merges = 0, adverts = 0;
  manager->OnMergeCharacter.Add([&merges](Game::Config::CharacterType, int, engine::Vector3) { ++merges; });
  const int levelsBefore = levelsSetUp;
  bool advertUp = false;

  std::printf("scene touch soak: seed %u, %d touches from level %d\n", seed, kTouches, firstLevel);
  RecordProperty("seed", std::to_string(seed));
  while (touches < kTouches) {
    Touch();
    if (std::string broken = Broken(); !broken.empty()) FAIL() << broken << ". " << Replay();
    for (const auto& popup : hud->lstBasepoup) {
      if (popup && popup->gameObject().activeSelf()) popupsSeen.insert(popup->gameObject().name());
    }
    const bool up = platform::MediationClient::Instance().Showing() != nullptr;
    adverts += up && !advertUp;
    advertUp = up;
  }

  // The soak went through what it is meant to.
  RecordProperty("levels_set_up", levelsSetUp - levelsBefore);
  RecordProperty("fights", fights);
  RecordProperty("merges", merges);
  RecordProperty("adverts", adverts);
  RecordProperty("popups_seen", static_cast<int>(popupsSeen.size()));
  std::printf("scene touch soak: %d level set-ups, %d fights, %d merges, %d adverts, %zu popups, last level %d\n",
              levelsSetUp - levelsBefore, fights, merges, adverts, popupsSeen.size(), Data().level);
  EXPECT_GE(fights, 3);
  EXPECT_GT(merges, 0);
  EXPECT_GT(adverts, 0);
  EXPECT_GE(popupsSeen.size(), 3u) << "popups opened by the touches";
}

INSTANTIATE_TEST_SUITE_P(Runs, SceneTouchSoak, testing::Range(0, kRuns));

}  // namespace
}  // namespace hud_test
