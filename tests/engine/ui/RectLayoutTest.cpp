/*
 * Checks how anchors, pivots, canvas scaling and layout groups turn into final rectangles. The
 * tests build a small tree under a canvas, call Canvas::ForceUpdateCanvases where the layout has
 * to be settled first, and mostly compare screen pixels through ScreenRect and ExpectRect. Where
 * no resolution is set, the numbers rest on a 1080 by 1920 screen with one canvas unit to the
 * pixel. Local positions count from the parent's pivot and anchored positions from the anchor, and
 * several tests check that the two stay in step.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/render/Screen.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class RectLayout : public testing_support::RuntimeTest {};

// A mismatch is reported at the lines in here and not at the caller's, so tell calls apart by the
// expected values in the message.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

// The element's rectangle on the screen (pixels, origin bottom-left).
Rect ScreenRect(const RectTransform& rt) {
  Vector3 c[4];
  // Corner 0 is the bottom-left and corner 2 the top-right, so their difference is the size. This
  // holds only for elements that are not rotated, on a canvas whose world units are pixels.
  rt.GetWorldCorners(c);
  return Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

TEST_F(RectLayout, AnchorsStretchCornerAndCentre) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  GameObject* root = &canvas->gameObject();

  auto* stretch = RectTransform::Of(*GameObject::Create("stretch", root));
  stretch->SetAnchorMin({0, 0});
  stretch->SetAnchorMax({1, 1});
  stretch->SetSizeDelta({-100, -200});  // 50 in from the sides, 100 from top and bottom
  // The size delta is added to the span between the anchors: 1080 - 100 = 980 and 1920 - 200 =
  // 1720. The default centre pivot splits the margin evenly between opposite sides.
  ExpectRect(ScreenRect(*stretch), 50, 100, 980, 1720);

  auto* corner = RectTransform::Of(*GameObject::Create("corner", root));
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetPivot({1, 1});
  corner->SetSizeDelta({200, 100});
  corner->SetAnchoredPosition({-20, -30});
  // Anchor and pivot are both top-right corners, so the right edge is at 1080 - 20 = 1060 and the
  // top at 1920 - 30 = 1890. Taking off the size of 200 by 100 gives 860 and 1790.
  ExpectRect(ScreenRect(*corner), 860, 1790, 200, 100);

  auto* centre = RectTransform::Of(*GameObject::Create("centre", root));
  // Anchors and pivot are left alone here, so the result relies on both defaulting to the centre:
  // (540, 1060) is the middle, and 150 less each way gives 390 and 910.
  centre->SetSizeDelta({300, 300});
  centre->SetAnchoredPosition({0, 100});
  ExpectRect(ScreenRect(*centre), 390, 910, 300, 300);
  // rect() is measured from the element's own pivot, so its position on the screen plays no part.
  ExpectRect(centre->rect(), -150, -150, 300, 300);
}

TEST_F(RectLayout, AnchoredPositionAndLocalPositionAreOneState) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  auto* rt = RectTransform::Of(*GameObject::Create("box", &canvas->gameObject()));
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetAnchoredPosition3D({100, 200, 5});
  // The anchor is the canvas's bottom-left corner, (-540, -960) from its centre. Adding (100, 200)
  // gives (-440, -760), and z passes through unchanged.
  EXPECT_EQ(rt->transform().localPosition(), (Vector3{-440, -760, 5}));
  rt->transform().SetLocalPosition({0, 0, 0});
  // The other direction: the canvas's centre lies (540, 960) from the bottom-left anchor, although
  // nothing set the anchored position.
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{540, 960}));
  rt->SetOffsetMin({10, 20});
  EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
}

TEST_F(RectLayout, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  auto* panel = RectTransform::Of(*GameObject::Create("panel", &canvas->gameObject()));
  panel->SetSizeDelta({400, 400});
  auto* child = RectTransform::Of(*GameObject::Create("child", &panel->gameObject()));
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  child->SetAnchoredPosition({-50, -50});
  int resized = 0;
  auto* stretched = RectTransform::Of(*GameObject::Create("stretched", &panel->gameObject()));
  stretched->SetAnchorMin({0, 0});
  stretched->SetAnchorMax({1, 1});
  stretched->SetSizeDelta({0, 0});
  // Added after the element's own set-up, so the counter sees only what the panel's changes cause.
  stretched->OnRectTransformDimensionsChange.Add([&] { ++resized; });

  panel->SetSizeDelta({600, 400});
  EXPECT_EQ(child->anchoredPosition(), (Vector2{-50, -50}));
  // The panel's top-right corner is now (300, 200) from its centre, and 50 back from it each way
  // gives (250, 150). The local position has to change for the anchored one to stay.
  EXPECT_EQ(child->transform().localPosition(), (Vector3{250, 150, 0}));
  EXPECT_FLOAT_EQ(stretched->rect().width, 600);
  EXPECT_EQ(resized, 1);
  panel->SetAnchoredPosition({10, 10});  // a move is no resize
  EXPECT_EQ(resized, 1);
}

// A canvas is built off the scene and attached once filled, as templates
// and the scenes' builders do: its elements are laid out before the canvas
// has a rectangle of its own, and must keep their places against its edges
// once it takes the screen's size.
TEST_F(RectLayout, ElementsBuiltUnderADetachedCanvasKeepTheirPlaceWhenItAttaches) {
  auto root = GameObject::CreateDetached("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  auto* bottom = RectTransform::Of(*GameObject::Create("bottom", root.get()));
  bottom->SetAnchorMin({0.5f, 0});
  bottom->SetAnchorMax({0.5f, 0});
  bottom->SetSizeDelta({200, 100});
  bottom->SetAnchoredPosition({0, 150});
  auto* topRight = RectTransform::Of(*GameObject::Create("topRight", root.get()));
  topRight->SetAnchorMin({1, 1});
  topRight->SetAnchorMax({1, 1});
  topRight->SetPivot({1, 1});
  topRight->SetSizeDelta({100, 100});
  topRight->SetAnchoredPosition({-20, -30});
  // Ownership of the whole tree goes over here, so root must not be used afterwards. The raw
  // pointers to its children stay in use below.
  GameObject::Attach(std::move(root));
  Canvas::ForceUpdateCanvases();

  // The bottom element's centre is 150 above the lower edge and in the middle at 540, so its
  // corner is at (440, 100). The other ends 20 and 30 short of the top-right corner: 1080 - 20 -
  // 100 = 960 and 1920 - 30 - 100 = 1790.
  ExpectRect(ScreenRect(*bottom), 440, 100, 200, 100);
  ExpectRect(ScreenRect(*topRight), 960, 1790, 100, 100);
  EXPECT_EQ(bottom->anchoredPosition(), (Vector2{0, 150}));
}

// Moved under another parent, an element keeps its local position and
// takes its anchored position from the new parent.
TEST_F(RectLayout, AReparentedElementKeepsItsLocalPosition) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  GameObject* left = ui_test::MakeBox("left", &canvas->gameObject(), 0, 0, 400, 400);
  GameObject* right = ui_test::MakeBox("right", &canvas->gameObject(), 500, 0, 200, 200);
  auto* item = RectTransform::Of(*GameObject::Create("item", left));
  item->SetAnchorMin({1, 1});
  item->SetAnchorMax({1, 1});
  item->SetAnchoredPosition({-50, -50});
  const Vector3 local = item->transform().localPosition();
  // Passing false keeps the local position instead of the place on the screen.
  item->transform().SetParent(&right->transform(), false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(item->transform().localPosition(), local);
  // The item sits 400 - 50 = 350 from the lower-left corner of its old parent. The anchor is now
  // the corner of a parent only 200 wide, so the anchored position becomes 350 - 200 = 150.
  EXPECT_EQ(item->anchoredPosition(), (Vector2{150, 150}));
}

struct ScalerCase {
  int width, height;
  // 0 scales by the width alone, 1 by the height alone, and values between them blend the two
  // factors.
  float match;
  float scale;           // screen pixels per canvas unit
  float canvasW, canvasH;  // the canvas's size in its own units
};

class CanvasScalerShapes : public RectLayout, public testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerShapes, CanvasFollowsTheScreenAndTheMatchWeight) {
  const ScalerCase& c = GetParam();
  // Set before the canvas exists, so these cases cover its first sizing; a change under a living
  // canvas has its own test below.
  Screen::SetResolution(c.width, c.height);
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
  // A bar across the top, 200 units high, and a 100-unit square in the
  // bottom-left corner.
  auto* bar = RectTransform::Of(*GameObject::Create("bar", &canvas->gameObject()));
  bar->SetAnchorMin({0, 1});
  bar->SetAnchorMax({1, 1});
  bar->SetPivot({0.5f, 1});
  // A width delta of 0 between anchors on both sides means exactly as wide as the canvas, whatever
  // its scale.
  bar->SetSizeDelta({0, 200});
  auto* square = ui_test::MakeBox("square", &canvas->gameObject(), 0, 0, 100, 100);
  Canvas::ForceUpdateCanvases();

  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
  const Rect root = RectTransform::Of(canvas->gameObject())->rect();
  EXPECT_NEAR(root.width, c.canvasW, 0.05);
  EXPECT_NEAR(root.height, c.canvasH, 0.05);
  const Rect b = ScreenRect(*bar);
  EXPECT_NEAR(b.x, 0, 0.01);
  EXPECT_NEAR(b.width, c.width, 0.05);
  EXPECT_NEAR(b.y + b.height, c.height, 0.05);
  // Sizes in units grow with the scale: at 2340 / 1920 = 1.21875 the bar's 200 units take 243.75
  // pixels.
  EXPECT_NEAR(b.height, 200 * c.scale, 0.05);
  const Rect s = ScreenRect(*square->GetComponent<RectTransform>());
  EXPECT_NEAR(s.x, 0, 0.01);
  EXPECT_NEAR(s.y, 0, 0.01);
  EXPECT_NEAR(s.width, 100 * c.scale, 0.01);
}

// The factors are width / 1080 and height / 1920, and the canvas size is the screen divided by the
// scale. For 1080 by 2340 at half weight they are 1 and 1.21875, the scale is the root of their
// product, about 1.104, and the canvas measures about 978.3 by 2119.7 units. For 768 by 1024
// matched by width, 1024 / 0.7111 gives 1440 units of height.
INSTANTIATE_TEST_SUITE_P(
    TwoScreenShapes, CanvasScalerShapes,
    testing::Values(ScalerCase{1080, 1920, 0, 1, 1080, 1920}, ScalerCase{1080, 1920, 1, 1, 1080, 1920},
                    // A taller phone: matching the width keeps 1080 units across.
                    ScalerCase{1080, 2340, 0, 1, 1080, 2340},
                    // Matching the height squeezes the width instead.
                    ScalerCase{1080, 2340, 1, 2340.0f / 1920, 1080 * 1920.0f / 2340, 1920},
                    // Half way: the geometric mean of the two factors.
                    ScalerCase{1080, 2340, 0.5f, 1.1039527f, 978.30, 2119.66},
                    // A small tablet-shaped window.
                    ScalerCase{768, 1024, 0, 768.0f / 1080, 1080, 1440},
                    ScalerCase{768, 1024, 1, 1024.0f / 1920, 1440, 1920}));

TEST_F(RectLayout, ScreenChangeResizesTheCanvasAndRaisesTheSizeEvent) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  auto* root = RectTransform::Of(canvas->gameObject());
  int resized = 0;
  // Added once the canvas is made, so the count of 1 stands for the screen change alone.
  root->OnRectTransformDimensionsChange.Add([&] { ++resized; });
  Screen::SetResolution(1080, 2400);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(resized, 1);
  EXPECT_FLOAT_EQ(root->rect().height, 2400);
}

TEST_F(RectLayout, HorizontalLayoutGroupPlacesChildrenSideBySide) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  GameObject* row = ui_test::MakeBox("row", &canvas->gameObject(), 0, 0, 1000, 200);
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->padding = RectOffset{20, 20, 10, 10};
  group->spacing = 10;
  group->childControlWidth = false;
  group->childControlHeight = false;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->childAlignment = TextAnchor::MiddleCenter;
  for (float w : {100.0f, 200.0f, 300.0f}) ui_test::MakeBox("item", row, 0, 0, w, 50);
  GameObject* hidden = ui_test::MakeBox("hidden", row, 0, 0, 999, 50);
  // An inactive child must take neither room nor spacing; its width of 999 would plainly shift the
  // others if it were counted.
  hidden->SetActive(false);
  Canvas::ForceUpdateCanvases();

  // 620 wide with the spacing, centred in the 960 between the paddings.
  const float lefts[] = {190, 300, 510};
  // The leftover room is 960 - 620 = 340, and half of it after the padding of 20 puts the first
  // child at 190. Each next one starts after the width before it plus 10: 300, then 510. The
  // hidden box is child 3, so the loop stays clear of it.
  for (int i = 0; i < 3; ++i) {
    const Rect r = ScreenRect(*row->GetChild(i)->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(r.x, lefts[i]) << i;
    EXPECT_FLOAT_EQ(r.y, 75) << i;  // centred in the row's 200
  }

  // Controlled and expanded: the children share the room equally.
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandWidth = group->childForceExpandHeight = true;
  Canvas::ForceUpdateCanvases();
  const Rect first = ScreenRect(*row->GetChild(0)->GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(first.x, 20);
  // Two gaps of 10 come off the 960, and a third of the rest is about 313.3; the widths of 100,
  // 200 and 300 no longer count.
  EXPECT_FLOAT_EQ(first.width, (960 - 20) / 3.0f);
  // The row's 200 less 10 of padding above and below.
  EXPECT_FLOAT_EQ(first.height, 180);
}

TEST_F(RectLayout, NativeSizeIsTheSpritesPixelsAtTheCanvasUnit) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  auto* rt = RectTransform::Of(*GameObject::Create("icon", &canvas->gameObject()));
  // Stretched anchors would add the parent's size to any size delta, so SetNativeSize has to bring
  // them together for the sprite's size to come out exactly.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  auto* image = rt->gameObject().AddComponent<Image>();
  image->SetSprite(Sprite::Create("icon", 320, 120));
  image->SetNativeSize();
  EXPECT_EQ(rt->anchorMax(), rt->anchorMin());
  EXPECT_EQ(rt->rect().width, 320);
  EXPECT_EQ(rt->rect().height, 120);
  image->SetSprite(Sprite::Create("dense", 320, 120, {0.5f, 0.5f}, 200));  // 200 pixels to the unit
  image->SetNativeSize();
  // The same 320 pixels at 200 to the unit give 160, half the width of the first sprite.
  EXPECT_EQ(rt->rect().width, 160);
}

TEST_F(RectLayout, LayoutGroupSizesTextsToTheirPreferredWidth) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  GameObject* row = ui_test::MakeBox("row", &canvas->gameObject(), 0, 0, 1000, 100);
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  // Expanding is turned off so that the label is not stretched over the row's spare room. Control
  // of the width is left at its default, which this test relies on being on.
  group->childForceExpandWidth = false;
  // The box starts 10 wide, so the final width can match the text only if the group has set it.
  auto* label = ui_test::MakeBox("label", row, 0, 0, 10, 10)->AddComponent<Text>();
  label->SetText("Level 12");
  label->SetFontSize(40);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(label->rectTransform().rect().width, label->preferredWidth());
}

}  // namespace
