// The bar through the band of ten levels: its dots by the level's place in
// the band and the thumbnails of the band's background and the next one.
#include "screens/views/UIProcessUnlockBG.h"

#include <gtest/gtest.h>

#include <string>

#include "../popups/PopupRun.h"
#include "engine/ui/Image.h"

namespace popups_test {
namespace {

constexpr engine::Color kPassed{0.3f, 0.9f, 0.4f, 1};
constexpr engine::Color kCurrent{1, 0.8f, 0.1f, 1};

// The bar with ten dots, and the shipped backgrounds unless withConfigs
// is turned off first.
class BandBar : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    if (withConfigs) LoadConfigs();
    engine::GameObject* root = ui_test::MakeBox("UIProcessUnlockBG", &canvas->gameObject(), 0, 0, 900, 120);
    bar = root->AddComponent<UIProcessUnlockBG>();
    bar->img_Start = ui_test::MakeImage("img_Start", root, 0, 0, 100, 100);
    bar->img_End = ui_test::MakeImage("img_End", root, 800, 0, 100, 100);
    for (int i = 0; i < 10; ++i) bar->lstImgLevel.push_back(ui_test::MakeImage("dot", root, 110 + 60 * i, 30, 40, 40));
    bar->colorPassed = kPassed;
    bar->colorCurrent = kCurrent;
  }
  // One letter per dot: p passed, c current, . hidden.
  std::string Dots() const {
    std::string out;
    for (const auto& ref : bar->lstImgLevel) {
      engine::Image* dot = ref.get();
      if (!dot->gameObject().activeSelf()) out += '.';
      else if (dot->color() == kCurrent) out += 'c';
      else if (dot->color() == kPassed) out += 'p';
      else out += '?';
    }
    return out;
  }
  UIProcessUnlockBG* bar = nullptr;
  bool withConfigs = true;
};

class BandBarWithoutBackgrounds : public BandBar {
 protected:
  void SetUp() override {
    withConfigs = false;
    BandBar::SetUp();
  }
};

TEST_F(BandBar, TheDotsAndThumbnailsFollowTheLevel) {
  struct Case {
    int level;
    const char* dots;
    int start, end;  // background ids at the two ends
  };
  const Case cases[] = {
      {1, "c.........", 1, 2},
      {10, "pppppppppc", 1, 2},
      {11, "c.........", 2, 3},
      {25, "ppppc.....", 3, 4},
      {51, "c.........", 6, 1},  // the last band leads back to the first background
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    bar->Init(c.level);
    EXPECT_EQ(bar->level, c.level);
    EXPECT_EQ(Dots(), c.dots);
    EXPECT_EQ(bar->bgDataStart.id, c.start);
    EXPECT_EQ(bar->bgDataEnd.id, c.end);
    EXPECT_TRUE(bar->img_Start->gameObject().activeSelf());
    EXPECT_TRUE(bar->img_End->gameObject().activeSelf());
  }
}

TEST_F(BandBar, TheRangeOfABand) {
  EXPECT_EQ(UIProcessUnlockBG::GetRangeByLevel(1), std::make_pair(1, 11));
  EXPECT_EQ(UIProcessUnlockBG::GetRangeByLevel(10), std::make_pair(1, 11));
  EXPECT_EQ(UIProcessUnlockBG::GetRangeByLevel(11), std::make_pair(11, 21));
  EXPECT_EQ(UIProcessUnlockBG::GetRangeByLevel(20), std::make_pair(11, 21));
}

TEST_F(BandBarWithoutBackgrounds, HidesBothThumbnailsAndStillShowsTheDots) {
  bar->Init(3);
  EXPECT_FALSE(bar->img_Start->gameObject().activeSelf());
  EXPECT_FALSE(bar->img_End->gameObject().activeSelf());
  EXPECT_EQ(bar->bgDataStart.id, 0);
  EXPECT_EQ(Dots(), "ppc.......");
}

}  // namespace
}  // namespace popups_test
