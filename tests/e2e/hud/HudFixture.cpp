/*
 * Builds the real board and HUD over a chosen save record and drives them by stepping the runtime
 * frame by frame and feeding touches to the headless backend. A record travels through the
 * preferences: it is saved, then loaded again by the scene, so a test that wants it on disk must
 * bind the file store first. Level set-ups are counted by a listener on the manager, and waiting
 * for a level means stepping until that count grows. Adverts are started on a scene already built
 * and run on the same stepped time. The remaining helpers read the results back from the live
 * objects, the analytics queue or the file.
 */
#include "HudFixture.h"

#include "GameConfigs.h"
#include "content/services/AdvertServices.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitTooltip.h"
#include "framework/ui/KitTooltipManager.h"
#include "framework/core/KitTime.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"
#include "screens/popups/TutorialPopup.h"
#include "services/sdk/AnalyticsManager.h"

namespace hud_test {

// The order matters: the runtime goes first, while the preferences are still bound, and the store
// is unbound before it is destroyed, because Preferences was handed a plain pointer to it.
void HudTest::TearDown() {
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
  store_.reset();
  RuntimeTest::TearDown();
}

// The fixed seed makes random choices repeat from run to run, and the fixed resolution keeps the
// screen points of touches the same. Configs come last, as loading them steps frames of the
// runtime that the base class sets up.
void HudTest::SetUp() {
  RuntimeTest::SetUp();
  engine::Random::InitState(2024);
  engine::Screen::SetResolution(1080, 1920);
  LoadConfigs();
}

void HudTest::LoadConfigs() {
  platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";
  ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Frames(1); }));
}

// Writes to the store bound at that moment, so a switch meant for the file has to be set after
// StoreOnDisk.
void HudTest::Remote(const std::string& key, int value) { engine::Preferences::SetInt(key, value); }

void HudTest::StartScene(int level, double coin, std::vector<LevelCellData> cells, int gem) {
  // Starts from a new game's record, so fields that are not set here keep a new player's values.
  GameData record = GameData::CreateGameData();
  record.level = level;
  record.coin = coin;
  record.gem = gem;
  record.characters = std::move(cells);
  // The free gem of the hour just taken: the daily reward does not open by
  // itself over the board.
  record.lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime();
  GameData::Save(record);
  BuildScene();
}

void HudTest::BuildScene() {
  GameData::Load();
  Content::BuildSceneEventSystem();
  board = Content::BuildMainBoard();
  manager = board.manager;
  // Added before any frame is stepped, so the first set-up is counted too; without it the wait at
  // the end would run out.
  manager->OnInitLevel.Add([this] { ++levelsSetUp; });
  scene = Content::BuildMainHud(board);
  hud = scene.controller;
  popup = scene.resultPopup;
  ASSERT_TRUE(WaitForLevel());
}

bool HudTest::WaitForLevel(float seconds) {
  // Only set-ups after this call count. With one already counted, the loop stops on the frame that
  // makes it two, so call this right after the action that starts the new level, before stepping
  // frames. The default 10 s allows about 600 frames.
  const int before = levelsSetUp;
  const int frames = static_cast<int>(seconds / kFrame);
  for (int i = 0; i < frames && levelsSetUp == before; ++i) Frames(1);
  // The HUD's own listener ran in the same raise.
  return levelsSetUp > before;
}

void HudTest::StartAdverts() {
  // The settings are in place before Init starts the services. Start and load take about 0.3 s
  // together, well within the 120 frames polled below. The lengths given here are what the waits
  // in the advert tests are built on.
  auto& m = platform::ServiceSettings::Current().mediation;
  m.units.clear();
  m.fill = 1;
  m.initLatency = 0.1f;
  m.loadLatency = 0.2f;
  m.callbackLatency = 0.05f;
  m.interstitialSeconds = 1;
  m.rewardedSeconds = 2;
  m.rewardedCloseDelay = 0.5f;
  Remote("ads_interval", 0);
  VelquorSDK::MediationManager* ads = Content::BuildMediationManager();
  ads->Init();
  for (int i = 0; i < 120 && !ads->IsRewardedAvailable(); ++i) Frames(1);
  ASSERT_TRUE(ads->IsRewardedAvailable());
}

bool HudTest::CloseAdvert(float seconds) {
  // Time runs before the look-up, so an advert that opens during these seconds is still found. A
  // press the advert does not accept gives false too. The 0.1 s after the close outlasts the 0.05
  // s callback delay, so the game has had its callback on return.
  Seconds(seconds);
  platform::FullscreenAdvert* advert = platform::MediationClient::Instance().Showing();
  if (!advert || !advert->PressClose()) return false;
  Seconds(0.1f);
  return true;
}

int HudTest::Shows(const std::string& kind) const {
  int n = 0;
  for (const std::string& call : platform::MediationClient::Instance().CallNames()) {
    // Matches part of a name, so a short `kind` such as "Show" would count interstitials and
    // rewarded adverts together.
    n += call.find(kind) != std::string::npos;
  }
  return n;
}

void HudTest::StoreOnDisk() {
  store_ = engine::PreferenceStore::Open(dataFolder() / "preferences.db");
  engine::Preferences::Bind(store_.get());
}

GameData HudTest::StoredRecord() const {
  // A second connection to the file sees just what has been committed, not values the bound store
  // still holds in memory. A missing record fails the test but returns a default one, so the
  // caller can go on.
  auto other = engine::PreferenceStore::Open(dataFolder() / "preferences.db");
  std::optional<GameData> record = engine::Json::FromJson<GameData>(other->GetString(GameData::KEY));
  EXPECT_TRUE(record.has_value()) << "no save record on disk";
  return record.value_or(GameData{});
}

std::string HudTest::Tooltip() const {
  KIT::KitTooltipManager* tooltips = KIT::KitTooltipManager::Instance();
  KIT::KitTooltip* item = tooltips ? tooltips->currentItem.get() : nullptr;
  return item && item->gameObject().activeSelf() ? item->txtTooltip->text() : "";
}

void HudTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine::Runtime::Current().Step(kFrame);
}

// The half rounds to the nearest frame: 0.1 s is 6 frames. Plain truncation could lose one when
// the division lands just below a whole number.
void HudTest::Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

std::vector<std::string> HudTest::Events() const {
  auto* analytics = VelquorSDK::AnalyticsManager::Instance();
  return analytics ? analytics->_listTempEvent : std::vector<std::string>{};
}

bool HudTest::Sent(const std::string& name) const {
  for (const auto& e : Events()) {
    if (e == name) return true;
  }
  return false;
}

std::vector<HudTest::NewCharacter*> HudTest::Fighters(Team team) const {
  std::vector<NewCharacter*> all;
  manager->Foreach(team, [&all](NewCharacter* c) { all.push_back(c); });
  return all;
}

// The cell is worked out from where the fighter stands, not taken from the save record, so board
// and record can be checked against each other.
HudTest::NewCharacter* HudTest::PlayerAt(int x, int y) const {
  for (NewCharacter* c : Fighters(Team::Player)) {
    Game::Battle::Cell cell;
    manager->matrix->Snapping(c->Position(), cell);
    if (cell.x == x && cell.y == y) return c;
  }
  return nullptr;
}

engine::Vector3 HudTest::Centre(int x, int y) const {
  engine::Vector3 centre;
  manager->FindPosition(x, y, centre);
  return centre;
}

engine::Vector2 HudTest::ScreenOf(engine::Vector3 world) const {
  const engine::Vector3 screen = board.camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

// The stop halfway gives the game a real movement to follow rather than a jump, and each step gets
// a frame because input is handled per frame. The two frames after the release let the drop take
// effect. With `from` equal to `to`, the touch goes down and up on one spot.
void HudTest::Drag(Game::Battle::Cell from, Game::Battle::Cell to) {
  const engine::Vector3 a = Centre(from.x, from.y), b = Centre(to.x, to.y);
  engine::HeadlessBackend::TouchDown(ScreenOf(a));
  Frames(1);
  engine::HeadlessBackend::TouchMove(ScreenOf((a + b) * 0.5f));
  Frames(1);
  engine::HeadlessBackend::TouchMove(ScreenOf(b));
  Frames(1);
  engine::HeadlessBackend::TouchUp(ScreenOf(b));
  Frames(2);
}

void HudTest::DragPoints(engine::Vector3 a, engine::Vector3 b) {
  engine::HeadlessBackend::TouchDown(ScreenOf(a));
  Frames(1);
  engine::HeadlessBackend::TouchMove(ScreenOf((a + b) * 0.5f));
  Frames(1);
  engine::HeadlessBackend::TouchMove(ScreenOf(b));
  Frames(1);
  engine::HeadlessBackend::TouchUp(ScreenOf(b));
  Frames(2);
}

void HudTest::TapAt(engine::Vector3 world) {
  const engine::Vector2 screen = ScreenOf(world);
  engine::HeadlessBackend::TouchDown(screen);
  Frames(1);
  engine::HeadlessBackend::TouchUp(screen);
  Frames(1);
}

bool HudTest::HandShown() const {
  const Game::Scripts::TutorialPopup* hand = hud->tutorialPopup.get();
  return hand && hand->gameObject().activeInHierarchy() && hand->IsShowing();
}

engine::Vector3 HudTest::HandPoint() const { return hud->tutorialPopup->pivot->transform().position(); }

bool HudTest::HandPressing() const {
  const Game::Scripts::TutorialPopup* hand = hud->tutorialPopup.get();
  // The second sprite is the pressing picture; with fewer than two sprites the hand counts as not
  // pressing.
  return hand->sprites.size() > 1 && hand->handImg->sprite() == hand->sprites[1];
}

// The release is seen first, so `to` is filled before `from`. Pressing frames are stepped over
// until the picture changes, which gives the drop point; the next press marks the start of a new
// loop. `i` is not reset, so both waits share a limit of two loops, and the two extra frames make
// up for truncation. On false, `to` may already have been written.
bool HudTest::FollowDragHand(engine::Vector3& from, engine::Vector3& to) {
  const float loop = Game::Scripts::TutorialPopup::PRESS_SECONDS + Game::Scripts::TutorialPopup::MOVE_SECONDS +
                     Game::Scripts::TutorialPopup::AFTER_MOVE_SECONDS +
                     Game::Scripts::TutorialPopup::RELEASE_SECONDS;
  const int frames = static_cast<int>(loop / kFrame) + 2;
  int i = 0;
  for (; i < frames && HandShown() && HandPressing(); ++i) Frames(1);
  if (!HandShown() || HandPressing()) return false;
  to = HandPoint();
  for (; i < 2 * frames && HandShown() && !HandPressing(); ++i) Frames(1);
  if (!HandShown() || !HandPressing()) return false;
  from = HandPoint();
  return true;
}

void HudTest::Tap(const engine::GameObject& object) {
  // Brings the layout up to date first, as the corners of an object just shown or moved could
  // otherwise be old.
  engine::Canvas::ForceUpdateCanvases();
  const auto* rect = object.GetComponent<engine::RectTransform>();
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal opposites, so their mean is the middle wherever the pivot lies.
  const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>(true);
  const engine::Camera* camera = canvas ? canvas->viewCamera() : nullptr;
  const engine::Vector2 screen =
      camera ? engine::Vector2{camera->WorldToScreenPoint(middle).x, camera->WorldToScreenPoint(middle).y}
             : engine::Vector2{middle.x, middle.y};
  engine::HeadlessBackend::TouchDown(screen);
  Frames(1);
  engine::HeadlessBackend::TouchUp(screen);
  Frames(1);
}

// Raises the manager's event directly: no fight is played out, and no fighter is removed by this
// call.
void HudTest::EndFight(Team winner) { manager->OnLastAlive.Invoke(winner); }

}  // namespace hud_test
