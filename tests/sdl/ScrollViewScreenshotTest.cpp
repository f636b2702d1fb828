// Draws the card list of the gallery through the offscreen surface, scrolled
// part way so that the viewport cuts the rows at its top and bottom, and
// writes the picture to scroll_view.png. Checks that nothing of the list
// shows outside its viewport, that the cut rows show inside it, and that
// the list made no more row views than it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Artifacts.h"
#include "RuntimeFixture.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using testing_support::ArtifactsDir;

constexpr Color kBackground{0.11f, 0.16f, 0.29f};
constexpr Color kPanel{0.25f, 0.21f, 0.42f};
// The pixel checks tell the viewport from the panel by this colour. It differs from kPanel by
// 0.09, 0.08 and 0.13, well over the 0.03 tolerance of `near`, and a change to either colour has
// to keep such a gap.
constexpr Color kInset{0.16f, 0.13f, 0.29f};
constexpr Color kRibbon{1.0f, 0.71f, 0.15f};
constexpr Color kInk{0.17f, 0.13f, 0.2f};
// One colour a tier, light enough for dark writing.
constexpr Color kTier[] = {
    {0.56f, 0.84f, 0.58f}, {0.49f, 0.78f, 1.0f},  {0.72f, 0.63f, 1.0f}, {1.0f, 0.82f, 0.4f},
    {1.0f, 0.62f, 0.5f},   {0.97f, 0.56f, 0.7f},  {0.39f, 0.9f, 0.75f}, {0.45f, 0.75f, 0.99f},
    {0.69f, 0.59f, 0.99f}, {1.0f, 0.66f, 0.3f},   {1.0f, 0.42f, 0.42f},
};

// The viewport, in screen pixels from the bottom-left corner.
constexpr float kViewLeft = 100, kViewBottom = 200, kViewWidth = 880, kViewHeight = 1240;
// A card is 360 high, so each row keeps 10 pixels free above and below it, where kInset shows. Six
// rows with 10 of padding at each end make 10 + 6 * 380 + 10 = 2300 of content for a viewport of
// 1240.
constexpr float kRowHeight = 380;

struct Fighter {
  int id;
  std::string name;
  int atk, hp;
};

// Keeps the order of the config, which becomes the order of the cards. A file that can't be opened
// or parsed, or an entry without one of the keys, throws and so fails the test instead of giving a
// short list.
std::vector<Fighter> MeleeFighters() {
  std::ifstream in(std::string(MF_ASSETS_DIR) + "/Configs/CharacterConfig.json");
  const nlohmann::json config = nlohmann::json::parse(in);
  std::vector<Fighter> out;
  for (const auto& c : config.at("characters")) {
    if (c.at("type") != "Melee") continue;
    out.push_back({c.at("id").get<int>(), c.at("name").get<std::string>(), c.at("atk").get<int>(),
                   c.at("hp").get<int>()});
  }
  return out;
}

// Both anchors sit on one point, so `size` is the real width and height and doesn't stretch with
// the parent, and `pos` is the offset from that point. With anchors apart, the size delta would be
// added to the parent's span.
RectTransform* Box(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos, Vector2 size) {
  auto* rt = RectTransform::Of(*GameObject::Create(name, parent));
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

Text* Label(GameObject* parent, const std::string& text, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
            Color color, FontStyle style = FontStyle::Bold) {
  auto* label = Box(parent, "Label", anchor, pos, size)->gameObject().AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(style);
  label->SetColor(color);
  label->SetAlignment(TextAnchor::MiddleCenter);
  return label;
}

// One card of a row: frame, avatar, name and stats.
struct Card {
  GameObject* root = nullptr;
  Image* frame = nullptr;
  Image* avatar = nullptr;
  Text* name = nullptr;
  Text* stats = nullptr;
};

// The pointers are filled once, when the row is built; after that GetCellView only rewrites what
// they point at, so one row can serve different data indices.
struct CardRow : ScrollerCell {
  Card cards[2];
};

// Builds the card with empty texts and no avatar sprite; those and the frame's tint depend on the
// fighter and are set in GetCellView. `x` is the offset of the card's centre from the row's
// centre.
Card BuildCard(GameObject& row, float x) {
  Card card;
  auto* rt = Box(&row, "Card", {0.5f, 0.5f}, {x, 0}, {410, 360});
  card.root = &rt->gameObject();
  card.frame = card.root->AddComponent<Image>();
  card.frame->SetSprite(Resources::Load<Sprite>("Sprites/Demo/card"));
  card.avatar = Box(card.root, "Avatar", {0.5f, 0.5f}, {0, 60}, {170, 170})->gameObject().AddComponent<Image>();
  card.name = Label(card.root, "", {0.5f, 0.5f}, {0, -92}, {380, 50}, 40, kInk);
  card.stats = Label(card.root, "", {0.5f, 0.5f}, {0, -140}, {380, 40}, 28, kInk, FontStyle::Normal);
  return card;
}

// The delegate: two cards a row; the last row of an odd list shows one.
struct CardList : Component, IScrollerDelegate {
  std::vector<Fighter> fighters;
  Template row;

  // Rounds up so that an odd fighter keeps a row: 11 fighters give (11 + 1) / 2 = 6 rows, and an
  // empty list gives 0.
  int GetNumberOfCells(Scroller&) override { return static_cast<int>((fighters.size() + 1) / 2); }
  float GetCellViewSize(Scroller&, int) override { return kRowHeight; }
  ScrollerCell* GetCellView(Scroller& scroller, int dataIndex, int) override {
    auto* view = scroller.GetCellView<CardRow>(row);
    for (int k = 0; k < 2; ++k) {
      // Row 5 covers fighters 10 and 11; with 11 fighters in the list, index 10 is shown and index
      // 11 is past the end.
      const std::size_t i = 2 * static_cast<std::size_t>(dataIndex) + k;
      Card& card = view->cards[k];
      // Set both ways, not just switched off: a view that last showed the half-empty row must get
      // its second card back when it is reused for a full one.
      card.root->SetActive(i < fighters.size());
      if (i >= fighters.size()) continue;
      const Fighter& f = fighters[i];
      // The last two digits of the id pick both the colour and the picture: 104 gives tier 4 and
      // the folder Melee_04. They must stay within 0 to 10, as kTier has eleven entries and the
      // index isn't checked.
      const int tier = f.id % 100;
      card.frame->SetColor(kTier[tier]);
      char path[64];
      std::snprintf(path, sizeof path, "Sprites/Skeleton/Fighters/Melee_%02d/head", tier);
      card.avatar->SetSprite(Resources::Load<Sprite>(path));
      card.name->SetText(f.name);
      card.stats->SetText("ATK " + std::to_string(f.atk) + "   HP " + std::to_string(f.hp));
    }
    return view;
  }
};

class ScrollViewScreenshot : public testing_support::RuntimeTest {};

TEST_F(ScrollViewScreenshot, TheCardListIsClippedToItsViewport) {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->SetBackgroundColor(kBackground);

  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  auto* panel = Box(canvas, "Panel", {0.5f, 0.5f}, {0, -40}, {960, 1560});
  auto* panelImage = panel->gameObject().AddComponent<Image>();
  panelImage->SetSprite(Resources::Load<Sprite>("Sprites/Demo/panel"));
  panelImage->SetColor(kPanel);
  auto* ribbon = Box(&panel->gameObject(), "Ribbon", {0.5f, 1}, {0, 0}, {560, 130});
  auto* ribbonImage = ribbon->gameObject().AddComponent<Image>();
  ribbonImage->SetSprite(Resources::Load<Sprite>("Sprites/Demo/button"));
  ribbonImage->SetColor(kRibbon);
  Label(&ribbon->gameObject(), "MY CARDS", {0.5f, 0.5f}, {0, 0}, {540, 110}, 68, kInk);
  const char* tabs[] = {"Ranged", "Melee"};
  for (int i = 0; i < 2; ++i) {
    auto* tab = Box(&panel->gameObject(), tabs[i], {0.5f, 1}, {i == 0 ? -200.0f : 200.0f, -160}, {340, 90});
    auto* image = tab->gameObject().AddComponent<Image>();
    image->SetSprite(Resources::Load<Sprite>("Sprites/Demo/button"));
    image->SetColor(i == 1 ? Color{0.36f, 0.83f, 0.62f} : Color{0.38f, 0.34f, 0.55f});
    Label(&tab->gameObject(), tabs[i], {0.5f, 0.5f}, {0, 0}, {320, 80}, 44,
          i == 1 ? kInk : Color{0.78f, 0.75f, 0.88f});
  }

  auto* viewport = RectTransform::Of(*GameObject::Create("Scroll", canvas));
  viewport->SetAnchorMin({0, 0});
  viewport->SetAnchorMax({0, 0});
  // With the pivot in the corner, the anchored position below is the viewport's bottom-left
  // corner, which the raster rows of the checks are worked out from.
  viewport->SetPivot({0, 0});
  viewport->SetSizeDelta({kViewWidth, kViewHeight});
  viewport->SetAnchoredPosition({kViewLeft, kViewBottom});
  viewport->gameObject().AddComponent<Image>()->SetColor(kInset);
  auto* scroller = viewport->gameObject().AddComponent<Scroller>();
  scroller->spacing = 0;
  scroller->paddingTop = scroller->paddingBottom = 10;
  auto* list = viewport->gameObject().AddComponent<CardList>();
  list->fighters = MeleeFighters();
  // The scroll position and the sampled pixels below rest on this count: an even one would fill
  // the second card of the last row, and another number of rows would move the end of the list.
  ASSERT_EQ(list->fighters.size(), 11u);
  list->row.name = "CardRow";
  list->row.build = [](GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* row = root.AddComponent<CardRow>();
    // Centres at -215 and 215 with cards 410 wide leave a gap of 20 between the two.
    row->cards[0] = BuildCard(root, -215);
    row->cards[1] = BuildCard(root, 215);
  };
  // The fighters and the row template are in place before this, because reloading asks the
  // delegate for its row count and may build rows at once.
  scroller->SetDelegate(list);
  scroller->ReloadData();
  EXPECT_EQ(scroller->NumberOfCells(), 6);
  // Through the whole list and back to a place where the viewport cuts a
  // row at its top and another at its bottom.
  for (float p = 0; p <= scroller->ScrollSize(); p += 45) scroller->SetScrollPosition(p);
  // Row 2 starts at 10 + 2 * 380 = 770, so position 890 hides its first 120 pixels. The viewport
  // then ends at 890 + 1240 = 2130, which is 220 into row 5, starting at 1910.
  scroller->SetScrollPosition(kRowHeight * 2 + 10 + 120);
  // The limit is 3 + 2 = 5, one fewer than the six rows. The sweep above has passed them all, so a
  // list that kept a view for each row would fail here.
  EXPECT_LE(scroller->cellViewCount(), static_cast<int>(kViewHeight / kRowHeight) + 2);
  Runtime::Current().Step(1 / 60.0f);

  SdlOffscreen frame(1080, 1920);
  ASSERT_TRUE(frame.ok());
  frame.Draw(DrawListBuilder::Build());
  const auto png = ArtifactsDir() / "scroll_view.png";
  ASSERT_TRUE(frame.SavePng(png));
  EXPECT_TRUE(std::filesystem::is_regular_file(png));

  const auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
  };
  const int top = static_cast<int>(1920 - (kViewBottom + kViewHeight));  // raster row of the viewport's top
  const int bottom = static_cast<int>(1920 - kViewBottom);
  // The middle of the left column, x = 325. The left one is sampled because row 5 has no right
  // card.
  const int leftCard = static_cast<int>(kViewLeft + kViewWidth / 2 - 215);
  // Row 2 is cut 120 pixels into it at the top; row 5 (one card) at the bottom.
  EXPECT_FALSE(near(frame.PixelAt(leftCard, top + 4), kInset)) << "the cut row at the top";
  // Raster row 474 lies between the tabs, which end at 425, and the viewport's top at 480, so only
  // the panel should show there.
  EXPECT_TRUE(near(frame.PixelAt(leftCard, top - 6), kPanel)) << "nothing of the list above the viewport";
  // This pixel is 216 into row 5, inside its card, which spans 10 to 370. In the margin between
  // two rows kInset would show and the check would fail.
  EXPECT_FALSE(near(frame.PixelAt(leftCard, bottom - 4), kInset)) << "the cut row at the bottom";
  // The panel reaches down to raster row 1780, 60 below the viewport, so row 1726 still has panel
  // behind it. Row 5 would go on to 1880 if it weren't clipped.
  EXPECT_TRUE(near(frame.PixelAt(leftCard, bottom + 6), kPanel)) << "nothing of the list below the viewport";
}

}  // namespace
