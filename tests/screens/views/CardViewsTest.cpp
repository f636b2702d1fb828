// The fighter cards of the gallery and the summon: the shadow path, the
// locked and unlocked looks (also when one recycled card shows one fighter
// after another), a missing avatar, the summon card's price and "new" tag,
// the buy button's guard, and a row of two cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetsOverlay.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameSound.h"
#include "framework/ui/KitButton.h"
#include "game/data/GameData.h"
#include "screens/views/CardCellView.h"
#include "screens/views/CardItemView.h"
#include "screens/views/SummonItemView.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace {

using engine::Vector3;
using CharacterData = CardItemView::CharacterData;
using KIT::Template::Scripts::GameData;
using screens_test::AssetsOverlay;

// Builds fighter cards in code, shows chosen fighters on them and reads back texts, sprites, sizes
// and active flags. What a card shows depends on two shared sources: the lists in GameData, which
// decide locked and "new", and the asset folder, which the fixture overlays with avatars of known
// sizes. Both have to be set before Show is called. This position is given to each built avatar,
// and it differs from the locked position so that a move between the two can be seen.
constexpr Vector3 kAuthoredAvatar{0, 40, 0};

// The stats follow from the id, so a card's texts tell whose data it shows: fighter 7 has attack
// 127 and health 567.
CharacterData Fighter(int id, const std::string& avatarPath, int gem = 12) {
  CharacterData c;
  c.id = id;
  c.type = "Range";
  c.name = "Fighter " + std::to_string(id);
  c.avatarPath = avatarPath;
  c.atk = 120 + id;
  c.hp = 560 + id;
  c.gem = gem;
  return c;
}

// The replacement works on plain text, not on folder names: in "Sprites/big/bigfoot" the file name
// changes too. A path without "big" comes back as it was, so a locked card then shows the ordinary
// avatar.
TEST(CardAvatarPaths, TheShadowAvatarReplacesEveryBig) {
  const struct {
    const char* big;
    const char* shadow;
  } cases[] = {
      {"Sprites/Avatars/big/Hawkeye", "Sprites/Avatars/shadow/Hawkeye"},
      {"Sprites/Avatars/Range_07", "Sprites/Avatars/Range_07"},  // no "big": the big avatar itself
      {"Sprites/big/bigfoot", "Sprites/shadow/shadowfoot"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CardItemView::ShadowAvatarPath(c.big), c.shadow) << c.big;
}

// Cards on the screen, with avatars of known sizes: a big and a shadow
// avatar for fighter 7, a plain one for fighter 8, none for fighter 9.
class CardViews : public uikit_test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // Laid before any card is shown, so avatar paths resolve in the overlay. The three sizes
    // differ, which lets a size check also prove which file was loaded.
    assets.emplace(dataFolder() / "assets",
                   std::map<std::string, std::string>{
                       {"Sprites/Avatars/big/F7.svg", AssetsOverlay::Svg(240, 220)},
                       {"Sprites/Avatars/shadow/F7.svg", AssetsOverlay::Svg(200, 180)},
                       {"Sprites/Avatars/F8.svg", AssetsOverlay::Svg(150, 150)},
                   });
    GameData::Load();
  }
  void TearDown() override {
    // The overlay's destructor restores MF_ASSETS_DIR. Doing that first means the variable no
    // longer points below the data folder while the base fixture tears down.
    assets.reset();
    UiKitTest::TearDown();
  }

  // Replaces the whole list instead of adding to it: a fighter whose id is not passed here counts
  // as locked.
  static void Unlock(std::vector<int> ids) { GameData::Instance()->galleryCharacter = std::move(ids); }

  // A card as the lists build it: name, avatar authored at (0, 40), stats;
  // its fields set before it is first active.
  template <class View>
  View* MakeCard(engine::GameObject* parent = nullptr) {
    View* view = BuildCard<View>(parent);
    view->gameObject().SetActive(true);
    return view;
  }

  // Returns the card still inactive, and the caller has to activate it. That leaves MakeSummonCard
  // room to wire its extra fields first.
  template <class View>
  View* BuildCard(engine::GameObject* parent) {
    engine::GameObject* card = ui_test::MakeBox("Card", parent ? parent : canvasObject(), 300, 600, 420, 560);
    card->SetActive(false);
    auto* view = card->AddComponent<View>();
    view->img_Frame = card->AddComponent<engine::Image>();
    view->sp_FrameUnlocked = engine::Sprite::Create("frame", 420, 560);
    view->sp_FrameLocked = engine::Sprite::Create("frame_locked", 420, 560);
    view->txt_Name = ui_test::MakeBox("Name", card, 0, 500, 420, 60)->AddComponent<engine::Text>();
    engine::Image* avatar = ui_test::MakeImage("Avatar", card, 0, 0, 260, 260);
    // Set before the card is first active and before any Show, because this is the place an
    // unlocked look has to return to after a locked one has moved the avatar.
    avatar->transform().SetLocalPosition(kAuthoredAvatar);
    view->img_Avatar = avatar;
    engine::GameObject* stats = ui_test::MakeBox("Stats", card, 0, 60, 420, 60);
    view->obj_AreaDameHeartInfo = stats;
    view->txt_Dame = ui_test::MakeBox("Atk", stats, 0, 0, 200, 60)->AddComponent<engine::Text>();
    view->txt_Heart = ui_test::MakeBox("Hp", stats, 200, 0, 200, 60)->AddComponent<engine::Text>();
    view->obj_Lock = ui_test::MakeBox("Lock", card, 170, 250, 80, 96);
    return view;
  }

  SummonItemView* MakeSummonCard() {
    auto* view = BuildCard<SummonItemView>(nullptr);
    engine::GameObject* card = &view->gameObject();
    view->tagNewObj = ui_test::MakeBox("New", card, 0, 480, 100, 60);
    engine::GameObject* buy = ui_test::MakeBox("Buy", card, 60, 10, 300, 100);
    buy->AddComponent<engine::Image>();
    buy->AddComponent<engine::Button>();
    view->btn_buy = buy->AddComponent<KIT::KitButton>();
    engine::GameObject* row = ui_test::MakeBox("PriceRow", buy, 0, 0, 300, 100);
    view->layoutGroup = row->AddComponent<engine::HorizontalLayoutGroup>();
    // With both controls off the row leaves its children's sizes alone, so the width the card
    // gives the price text is not overwritten by the layout.
    view->layoutGroup->childControlWidth = false;
    view->layoutGroup->childControlHeight = false;
    // Starts only 10 wide, so a width equal to the preferred one later proves that the card
    // resized it; the height of 70 should stay.
    view->txt_price = ui_test::MakeBox("Price", row, 0, 0, 10, 70)->AddComponent<engine::Text>();
    view->txt_price->SetFontSize(46);
    ui_test::MakeImage("Gem", row, 0, 0, 60, 60);
    card->SetActive(true);
    return view;
  }

  // An empty text stands for no sprite. The path carries no extension: F7.svg reads back as
  // "Sprites/Avatars/big/F7".
  static std::string AvatarPath(const CardItemView* card) {
    const auto& sprite = card->img_Avatar->sprite();
    return sprite ? sprite->path : "";
  }
  static engine::Vector2 AvatarSize(const CardItemView* card) { return card->img_Avatar->rectTransform().sizeDelta(); }
  static Vector3 AvatarPlace(const CardItemView* card) { return card->img_Avatar->transform().localPosition(); }
  static std::string Frame(const CardItemView* card) { return card->img_Frame->sprite()->path; }

  std::optional<AssetsOverlay> assets;
};

TEST_F(CardViews, UnlockedAndLockedLooks) {
  const struct {
    const char* what;
    CharacterData fighter;
    bool unlocked;
    std::string name, avatar;
    engine::Vector2 size;
    Vector3 place;
  } cases[] = {
      {"unlocked", Fighter(7, "Sprites/Avatars/big/F7"), true, "Fighter 7", "Sprites/Avatars/big/F7", {240, 220},
       kAuthoredAvatar},
      {"locked, its shadow", Fighter(7, "Sprites/Avatars/big/F7"), false, "Locked", "Sprites/Avatars/shadow/F7",
       {200, 180}, CardItemView::LOCKED_AVATAR_POSITION},
      {"locked, no big in the path", Fighter(8, "Sprites/Avatars/F8"), false, "Locked", "Sprites/Avatars/F8",
       {150, 150}, CardItemView::LOCKED_AVATAR_POSITION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Comes before Show, which picks the look from this list. Fighter 7 appears in two cases, so
    // there the list alone makes the difference between them.
    Unlock(c.unlocked ? std::vector<int>{c.fighter.id} : std::vector<int>{});
    // A new card for each case, so that nothing from the previous look can carry over; reuse of
    // one card has its own test below.
    CardItemView* card = MakeCard<CardItemView>();
    card->Show(c.fighter, nullptr);
    EXPECT_EQ(card->txt_Name->text(), c.name);
    EXPECT_EQ(AvatarPath(card), c.avatar);
    EXPECT_EQ(AvatarSize(card), c.size) << "the sprite's native size";
    EXPECT_EQ(AvatarPlace(card), c.place);
    EXPECT_EQ(card->obj_AreaDameHeartInfo->activeSelf(), c.unlocked);
    EXPECT_EQ(card->obj_Lock->activeSelf(), !c.unlocked);
    EXPECT_EQ(Frame(card), c.unlocked ? "frame" : "frame_locked");
    if (c.unlocked) {
      // Holds for fighter 7, the only one the table shows unlocked: 120 + 7 and 560 + 7.
      EXPECT_EQ(card->txt_Dame->text(), "127");
      EXPECT_EQ(card->txt_Heart->text(), "567");
    }
  }
}

// A recycled row shows a locked fighter, then an unlocked one: the avatar
// goes back where the card was authored with it, not where the locked look
// had moved it.
TEST_F(CardViews, ARecycledCardGivesTheAvatarItsPlaceBack) {
  Unlock({8});
  CardItemView* card = MakeCard<CardItemView>();
  card->Show(Fighter(7, "Sprites/Avatars/big/F7"), nullptr);
  EXPECT_EQ(AvatarPlace(card), CardItemView::LOCKED_AVATAR_POSITION);
  card->Show(Fighter(8, "Sprites/Avatars/F8"), nullptr);
  EXPECT_EQ(AvatarPlace(card), kAuthoredAvatar);
  EXPECT_EQ(AvatarPath(card), "Sprites/Avatars/F8");
  EXPECT_TRUE(card->obj_AreaDameHeartInfo->activeSelf());
  EXPECT_FALSE(card->obj_Lock->activeSelf());
  EXPECT_EQ(Frame(card), "frame");
}

TEST_F(CardViews, AMissingAvatarIsLoggedAndTheCardShowsNoPicture) {
  // Fighter 9 is unlocked so that its own path is looked up and logged, not the shadow path made
  // from it.
  Unlock({8, 9});
  CardItemView* card = MakeCard<CardItemView>();
  card->Show(Fighter(9, "Sprites/Avatars/big/F9"), nullptr);
  EXPECT_TRUE(Logged("no avatar at Sprites/Avatars/big/F9"));
  EXPECT_FALSE(card->img_Avatar->enabled());
  EXPECT_EQ(card->txt_Name->text(), "Fighter 9");
  // Uses the same card on purpose: a missing picture turns the image off, and the next Show has to
  // turn it on again.
  card->Show(Fighter(8, "Sprites/Avatars/F8"), nullptr);
  EXPECT_TRUE(card->img_Avatar->enabled()) << "the next fighter's picture shows again";
}

TEST_F(CardViews, TheSummonCardShowsItsPriceAndTheNewTagOfAnUnseenFighter) {
  // Both fighters are unlocked, so the tag can depend only on summonCharacter: 7 is missing from
  // it and counts as new, 8 is in it and does not.
  Unlock({7, 8});
  GameData::Instance()->summonCharacter = {8};
  SummonItemView* card = MakeSummonCard();
  card->Show(Fighter(7, "Sprites/Avatars/big/F7", 150), nullptr);
  EXPECT_EQ(card->txt_price->text(), "150");
  EXPECT_FLOAT_EQ(card->txt_price->rectTransform().sizeDelta().x, card->txt_price->preferredWidth());
  EXPECT_FLOAT_EQ(card->txt_price->rectTransform().sizeDelta().y, 70) << "its height kept";
  EXPECT_TRUE(card->tagNewObj->activeSelf());
  card->Show(Fighter(8, "Sprites/Avatars/F8", 5), nullptr);
  EXPECT_EQ(card->txt_price->text(), "5");
  EXPECT_FALSE(card->tagNewObj->activeSelf()) << "already seen in the summon list";
}

// Two taps on buy closer than 0.2 s of game time buy once; the second still
// sounds. Frames of 0.1 s, so the gaps are exact.
TEST_F(CardViews, BuyTapsCloserThanTheGuardBuyOnce) {
  const struct {
    int framesApart;
    int buys;
  } cases[] = {{1, 1}, {2, 2}, {5, 2}};
  // One frame apart is 0.1 s, inside the guard, so one buy. Two frames are exactly 0.2 s, and a
  // gap equal to the guard already counts as far enough: two buys.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.framesApart) + " frames apart");
    Unlock({7});
    SummonItemView* card = MakeSummonCard();
    int buys = 0;
    card->Show(Fighter(7, "Sprites/Avatars/big/F7"), [&buys](const CharacterData& d) {
      EXPECT_EQ(d.id, 7);
      ++buys;
    });
    engine::Button* press = card->btn_buy->GetComponent<engine::Button>();
    // The list of sounds keeps growing over the passes, so only the difference from here on counts
    // this pass's taps.
    const std::size_t soundsBefore = played.size();
    // Fires the click event itself, without a pointer, so each tap falls exactly between the
    // chosen frames.
    press->onClick.Invoke();
    engine::HeadlessBackend::StepFrames(c.framesApart, 0.1f);
    press->onClick.Invoke();
    EXPECT_EQ(buys, c.buys);
    EXPECT_EQ(played.size() - soundsBefore, 2u) << "every tap sounds";
    // 0.3 s from the second tap outlasts the 0.2 s guard, whether that tap started a new one or
    // not.
    engine::HeadlessBackend::StepFrames(3, 0.1f);
    EXPECT_TRUE(card->btn_buy->enabled()) << "the button comes back";
    // The card's callback holds a reference to this pass's `buys`, so the card goes before the
    // pass ends, with a frame stepped after the call.
    engine::GameObject::Destroy(&card->gameObject());
    engine::HeadlessBackend::Step();
  }
}

// Row r shows the fighters at 2r and 2r + 1. With three fighters, row 0 shows 7 and 8; row 1 shows
// 9 and has nothing at index 3, so its second card is hidden.
TEST_F(CardViews, ARowShowsTwoFightersAndHidesTheCardWithNoneLeft) {
  Unlock({7, 8});
  engine::GameObject* rowObject = ui_test::MakeBox("Row", canvasObject(), 0, 0, 1080, 580);
  auto* row = rowObject->AddComponent<CardCellView>();
  row->view1 = MakeCard<CardItemView>(rowObject);
  row->view2 = MakeCard<CardItemView>(rowObject);
  const std::vector<CharacterData> three{Fighter(7, "Sprites/Avatars/big/F7"), Fighter(8, "Sprites/Avatars/F8"),
                                         Fighter(9, "Sprites/Avatars/F9")};
  row->SetData(0, three, nullptr);
  EXPECT_EQ(row->view1->Data.id, 7);
  EXPECT_EQ(row->view2->Data.id, 8);
  EXPECT_TRUE(row->view2->gameObject().activeSelf());
  row->SetData(1, three, nullptr);
  EXPECT_EQ(row->view1->Data.id, 9);
  EXPECT_FALSE(row->view2->gameObject().activeSelf()) << "the last row of an odd list shows one card";
  // Goes back to a full row on the same object: the second card was switched off just before, so
  // SetData has to switch it on, not only fill it.
  row->SetData(0, three, nullptr);
  EXPECT_TRUE(row->view2->gameObject().activeSelf()) << "a recycled row shows both cards again";
}

}  // namespace
