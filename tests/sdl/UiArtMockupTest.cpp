// The art kit laid out as the screens will use it, on the 1080 x 1920
// reference screen over the battle backgrounds: the HUD of a level on each
// of the six (ui_art_sheet_hud_bg<n>.png), every popup over the HUD and its
// mask, the tutorial's drag and the loading screen
// (ui_art_sheet_<screen>.png). The places follow the catalogue's notes.
// Where the game writes white numbers on the art, the ground must stay dark
// enough to read them on every background.
#include <gtest/gtest.h>

#include <string>

#include "RuntimeFixture.h"
#include "UiArtSheet.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace art_kit;

namespace {

// Each test places pictures and labels at fixed pixel positions on a Sheet, then draws it, checks
// that its pictures were drawn and saves it. LayHud gives the common ground, LayPopup puts mask,
// frame and title over it, and the test adds its own contents last. The order of calls matters,
// since later art has to lie over earlier art. Most tests end in Finish; the HUD test draws for
// itself because it also measures brightness in the drawn frame.
const std::string ui = "Sprites/UI/";

// Bands wrap round after six: band 6 gives picture 6, and band 7 gives (7 - 1) % 6 + 1 = 1. LayHud
// needs this, as it asks for band + 1 and would otherwise want a seventh picture on the last
// background.
std::string Thumb(int band) { return "BackgroundAvatar/newEnvironment" + std::to_string((band - 1) % 6 + 1); }

// The top of the button row. The price plate's brightness probe is counted from it too, so the
// probe moves with the row.
constexpr float kButtonsY = 1540;

// Lays the HUD in screen pixels for a level of the given band. Without `hand` the tutorial's hand
// is left out, as the popups and the drag picture need.
void LayHud(Sheet& s, int band, bool hand = true) {
  s.Picture(ui + "Hud/button_settings", 24, 30);
  s.Picture(ui + "Hud/counter_pill", 196, 40);
  // The icon's centre is 20 pixels in from the pill's left edge and level with the number: the
  // label's box runs from 40 to 132, so its middle is 86. The gem counter repeats these offsets
  // from 594.
  s.Centred(ui + "Currency/coin", 216, 86);
  s.Label("12.5K", 276, 40, 204, 92, 44, kWhite, true, TextAnchor::MiddleLeft);
  s.Picture(ui + "Hud/counter_pill", 594, 40);
  s.Centred(ui + "Currency/gem", 614, 86);
  s.Label("245", 674, 40, 204, 92, 44, kWhite, true, TextAnchor::MiddleLeft);
  s.Picture(ui + "Hud/level_plate", 380, 168);
  // The seventh level of the band: band 1 shows 7, band 6 shows 57. It has to agree with the seven
  // dots below.
  s.Label("Level " + std::to_string(band * 10 - 3), 420, 186, 240, 64, 42, kWhite);
  // The band bar: level 7 of its ten.
  s.Picture(ui + "BandBar/track", 220, 334);
  for (int i = 0; i < 7; ++i) {
    // The dots stand 56 pixels apart, from x = 288 to x = 624. The first six are green, and the
    // seventh, the current level, is gold.
    s.Centred(ui + "BandBar/dot", 220 + 68 + 56 * i, 366, i < 6 ? Color{0.5f, 0.88f, 0.23f} : kGold);
  }
  // The thumbnail goes down before its frame so that the frame covers its edges. It sits 18 pixels
  // inside the frame's corner both ways (58 - 40 and 314 - 296), as does the one at the other end.
  s.Picture(Thumb(band), 58, 314, 104, 104);
  s.Picture(ui + "BandBar/frame_start", 40, 296);
  s.Picture(Thumb(band + 1), 918, 314, 104, 104);
  s.Picture(ui + "BandBar/frame_end", 900, 296);
  // Beside the board.
  s.Picture(ui + "Hud/button_daily", 2, 480);
  s.Centred(ui + "Hud/notify_dot", 2 + 110, 480 + 18);
  s.Picture(ui + "Hud/button_gallery", 2, 624);
  s.Picture(ui + "Hud/button_summon", 950, 480);
  s.Centred(ui + "Hud/notify_dot", 950 + 110, 480 + 18);
  s.Picture(ui + "Chest/chest_button", 0, 1000);
  s.Picture(ui + "Hud/button_secret_box", 894, 1290);
  // The ring shares its centre with the box button's art, at (984, 1375), and is filled to 62 %
  // from the top. The fill is set only if an image came back.
  if (auto* ring = s.Centred(ui + "Hud/secret_box_ring", 894 + 90, 1290 + 85, kGold)) {
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    ring->SetFillAmount(0.62f);
  }
  // The row of buy and start buttons; the ranged one is short of coins.
  s.Picture(ui + "Hud/button_melee", 24, kButtonsY);
  // Coin and price share a middle line: the label's box starts at 104 and is 46 high, so its
  // middle is 127 below the button's top.
  s.Centred(ui + "Currency/coin_small", 24 + 64, kButtonsY + 127);
  s.Label("1.2K", 24 + 92, kButtonsY + 104, 150, 46, 34, kWhite, true, TextAnchor::MiddleLeft);
  s.Picture(ui + "Hud/button_start", 330, kButtonsY);
  s.Label("FIGHT", 330 + 130, kButtonsY + 30, 260, 100, 58, kWhite);
  s.Picture(ui + "Hud/button_ranged_ads", 776, kButtonsY);
  s.Label("+2", 776 + 26, kButtonsY + 104, 228, 46, 36, kWhite);
  if (hand) s.Picture(ui + "Tutorial/hand_open", 560, 1620);
}

// A popup over the HUD: the mask, then the frame (if any) with its title ribbon.
void LayPopup(Sheet& s, int band, const std::string& frame, float x, float y, const std::string& title) {
  s.Background(band, true);
  // The HUD comes before the mask, which has to darken it.
  LayHud(s, band, false);
  s.Picture(ui + "Popup/mask_dark", 0, 0, 1080, 1920);
  // An empty frame or title is skipped. With both empty, x and y have no effect and the caller
  // brings its own ribbon.
  if (!frame.empty()) s.Picture(ui + frame, x, y);
  if (!title.empty()) {
    // The ribbon hangs on the frame's top edge but keeps its own x, whatever the frame's width. A
    // frame at y = 340 puts it at y = 270, with the label at 294; the label's box, 310 to 770, is
    // centred on the screen.
    s.Picture(ui + "Popup/title_ribbon", 160, y - 70);
    s.Label(title, 160 + 150, y - 70 + 24, 460, 86, 48, kWhite);
  }
}

// The drawing comes first, since the check and the saved picture both depend on it. The name
// becomes part of the file name, so each popup needs its own.
void Finish(Sheet& s, const std::string& name) {
  s.Draw();
  s.ExpectEveryPictureDrawn();
  EXPECT_TRUE(s.Save("ui_art_sheet_" + name + ".png"));
}

class UiArtMockups : public testing_support::RuntimeTest {};

TEST_F(UiArtMockups, TheHudReadsOnEveryBattleBackground) {
  for (int band = 1; band <= 6; ++band) {
    // Adds the band to any failure message, which would otherwise not tell which background
    // failed.
    SCOPED_TRACE(band);
    Sheet sheet(1080, 1920, {1, 0, 1, 1});
    sheet.Background(band, true);
    LayHud(sheet, band);
    const SdlOffscreen& frame = sheet.Draw();
    sheet.ExpectEveryPictureDrawn();
    // A failed save ends the test at once, while the brightness checks below let the remaining
    // ones report as well.
    ASSERT_TRUE(sheet.Save("ui_art_sheet_hud_bg" + std::to_string(band) + ".png"));
    // White numbers need a dark ground: the counter pills beyond their
    // digits, the buy button's price plate and the level plate's middle.
    EXPECT_LT(Luminance(frame, 440, 66, 30, 14), 0.35f) << "coin counter";
    // The number is left-aligned in a box from 674 to 878, so a patch starting at 840 lies beyond
    // its three digits.
    EXPECT_LT(Luminance(frame, 840, 66, 30, 14), 0.35f) << "gem counter";
    // The patch starts at x = 234, near the right end of the price's box (116 to 266), clear of
    // the left-aligned digits.
    EXPECT_LT(Luminance(frame, 24 + 210, kButtonsY + 112, 16, 20), 0.35f) << "price plate";
    // The text is centred in a box from 420 to 660, so a patch starting at 410 stays left of it.
    // This plate is allowed to be a little brighter than the others.
    EXPECT_LT(Luminance(frame, 410, 205, 16, 20), 0.45f) << "level plate";
  }
}

TEST_F(UiArtMockups, ResultPopups) {
  for (bool win : {true, false}) {
    Sheet s(1080, 1920);
    // No title is passed: the victory or defeat banner takes the ribbon's place. The two results
    // also use different backgrounds, 1 and 4.
    LayPopup(s, win ? 1 : 4, "Popup/frame_large", 70, 380, "");
    s.Picture(ui + (win ? "Result/banner_victory" : "Result/banner_defeat"), 110, 180);
    s.Label(win ? "Victory!" : "Defeat", 290, 180 + 190, 500, 100, 64, kWhite);
    s.Centred(ui + "Currency/coin_pile", 540, 590);
    s.Label(win ? "+250" : "+80", 340, 690, 400, 90, 68, kWhite);
    if (win) {
      s.Centred(ui + "Currency/gem", 800, 600);
      s.Label("+3", 846, 560, 120, 80, 52, kWhite, true, TextAnchor::MiddleLeft);
    }
    s.Picture(ui + "Result/multiplier_bar", 140, 880);
    const char* labels[] = {"x2", "x3", "x5", "x3", "x2"};
    const float centres[] = {-315, -165, 0, 165, 315};
    // The centres are counted from the screen's middle, and 70 is half a label's width: the x5
    // label covers 470 to 610.
    for (int i = 0; i < 5; ++i) s.Label(labels[i], 540 + centres[i] - 70, 888, 140, 98, 44, kWhite);
    // The arrow's aim is x = 580, nearer to x5 at 540 than to x3 at 705. The claim label must
    // agree: 250 x 5 = 1250 after a win, 80 x 5 = 400 after a defeat.
    s.Picture(ui + "Result/multiplier_arrow", 540 + 40 - 36, 880 - 80);
    s.Picture(ui + "Popup/button_ads", 310, 1040);
    s.Label(win ? "Claim 1250" : "Claim 400", 310 + 130, 1040 + 20, 300, 90, 40, kWhite);
    s.Picture(ui + "Popup/button_secondary_small", 400, 1240);
    s.Label("No thanks", 400, 1240 + 16, 280, 72, 34, kWhite);
    Finish(s, win ? "popup_victory" : "popup_defeat");
  }
}

TEST_F(UiArtMockups, DailyRewardPopup) {
  Sheet s(1080, 1920);
  LayPopup(s, 1, "Popup/frame_large", 70, 340, "Daily Reward");
  s.Picture(ui + "Popup/button_close", 930, 320);
  s.Picture(ui + "Daily/free_card", 140, 450);
  s.Label("Free gem", 370, 480, 290, 70, 44, kWhite);
  s.Label("59:59", 370, 550, 290, 70, 44, kWhite);
  // The size is given so that the button ends at 910 and matches its label's box; the rating popup
  // uses the same art with a box 280 wide.
  s.Picture(ui + "Popup/button_primary_small", 670, 520, 240, 120);
  s.Label("Claim", 670, 536, 240, 72, 40, kWhite);
  s.Picture(ui + "Daily/track", 180, 770);
  for (int i = 0; i < 4; ++i) {
    // The nodes stand at 270, 450, 630 and 810, evenly about the middle of the screen. The first
    // two are ticked, matching the two claimed cards below.
    s.Centred(ui + "Daily/node", 180 + 90 + 180 * i, 790);
    if (i < 2) s.Centred(ui + "Daily/check", 180 + 90 + 180 * i, 790);
  }
  const char* amounts[] = {"x3", "x5", "x7", "x10"};
  for (int i = 0; i < 4; ++i) {
    const float x = 110 + 220 * i, y = 850;
    s.Picture(ui + "Daily/reward_card", x, y);
    s.Centred(ui + "Currency/gem", x + 100, y + 100);
    s.Label(amounts[i], x + 22, y + 166, 156, 44, 36, kWhite);
    // The four cards show three states: two claimed, one ready to claim and one whose button is
    // disabled. The claimed picture comes after the gem and the amount so that it lies over them.
    if (i < 2) s.Picture(ui + "Daily/reward_claimed", x, y);
    if (i == 2) s.Picture(ui + "Daily/button_claim", x, y + 230);
    if (i == 3) s.Picture(ui + "Daily/button_claim_disabled", x, y + 230);
    if (i >= 2) s.Label("Claim", x + 70, y + 230 + 6, 115, 70, 30, kWhite);
  }
  s.Label("Reset in 05:12:44", 140, 1270, 800, 70, 40, kInk, false);
  Finish(s, "popup_daily");
}

// Fills the two-by-two grid of either popup. The summon cards show melee fighters with a price;
// the gallery shows ranged ones, the first two open and the last two locked.
void LayCardGrid(Sheet& s, bool summon) {
  const char* names[] = {"Range_00", "Range_01", "Range_02", "Range_03"};
  const char* melee[] = {"Melee_04", "Melee_03", "Melee_02", "Melee_01"};
  for (int i = 0; i < 4; ++i) {
    // The remainder gives the column and the whole-number division the row: card 3 is in column 1,
    // row 1, at (556, 960).
    const float x = 84 + (i % 2) * 472, y = 380 + (i / 2) * 580;
    const bool locked = !summon && i >= 2;
    const std::string name = summon ? melee[i] : names[i];
    s.Picture(ui + (summon ? "Cards/card_frame_summon" : locked ? "Cards/card_frame_locked" : "Cards/card_frame"), x,
              y);
    if (summon) {
      // The portrait, name and values sit higher than on a gallery card, which leaves room for the
      // buy button at y + 446.
      s.Centred("Sprites/Avatars/big/" + name, x + 220, y + 178);
      s.Label(name, x + 40, y + 340, 360, 50, 30, kWhite);
      s.Centred(ui + "Icons/attack", x + 90, y + 417);
      s.Label("320", x + 124, y + 396, 90, 42, 26, kInk, false, TextAnchor::MiddleLeft);
      s.Centred(ui + "Icons/heart", x + 250, y + 417);
      s.Label("1600", x + 284, y + 396, 110, 42, 26, kInk, false, TextAnchor::MiddleLeft);
      s.Picture(ui + "Cards/button_gem_buy", x + 70, y + 446);
      // The price is right-aligned, so it ends beside the gem whatever its number of digits.
      s.Label("18", x + 130, y + 456, 90, 68, 38, kWhite, true, TextAnchor::MiddleRight);
      s.Centred(ui + "Currency/gem_small", x + 252, y + 490);
      if (i == 1) {
        // The tag starts 10 pixels outside the card's corner, and only the second card carries it,
        // so the sheet shows cards with and without it.
        s.Picture(ui + "Cards/tag_new", x - 10, y - 10);
        s.Label("NEW", x + 12, y + 2, 96, 46, 28, kWhite);
      }
    } else if (locked) {
      // The shadow portrait goes first because the lock lies almost on its centre.
      s.Centred("Sprites/Avatars/shadow/" + name, x + 220, y + 230);
      s.Centred(ui + "Cards/lock", x + 220, y + 240);
      s.Label("Locked", x + 40, y + 392, 360, 62, 32, kWhite);
    } else {
      s.Centred("Sprites/Avatars/big/" + name, x + 220, y + 200);
      s.Label(name, x + 40, y + 392, 360, 62, 32, kWhite);
      s.Centred(ui + "Icons/attack", x + 90, y + 490);
      s.Label("15", x + 124, y + 462, 100, 56, 30, kInk, false, TextAnchor::MiddleLeft);
      s.Centred(ui + "Icons/heart", x + 250, y + 490);
      s.Label("70", x + 284, y + 462, 100, 56, 30, kInk, false, TextAnchor::MiddleLeft);
    }
  }
}

TEST_F(UiArtMockups, GalleryAndSummonPopups) {
  for (bool summon : {false, true}) {
    Sheet s(1080, 1920);
    LayPopup(s, summon ? 5 : 2, "Popup/frame_tall", 40, 150, summon ? "Summon" : "Gallery");
    s.Picture(ui + "Popup/button_close", 950, 130);
    // Just one tab is active, and it must match the cards LayCardGrid lays: ranged in the gallery,
    // melee in the summon popup.
    s.Picture(ui + (summon ? "Cards/tab_ranged_inactive" : "Cards/tab_ranged_active"), 200, 236);
    s.Label("Ranged", 200 + 100, 236 + 20, 200, 76, 40, kWhite);
    s.Picture(ui + (summon ? "Cards/tab_melee_active" : "Cards/tab_melee_inactive"), 560, 236);
    s.Label("Melee", 560 + 100, 236 + 20, 200, 76, 40, kWhite);
    LayCardGrid(s, summon);
    Finish(s, summon ? "popup_summon" : "popup_gallery");
  }
}

TEST_F(UiArtMockups, Announcements) {
  {
    Sheet s(1080, 1920);
    LayPopup(s, 3, "", 0, 0, "");
    // The rays share their centre with the portrait and so must be laid before it.
    s.Centred(ui + "Announce/rays", 540, 820);
    s.Picture(ui + "Announce/ribbon_fighter", 110, 380);
    s.Label("New Fighter!", 280, 380 + 28, 520, 92, 54, kWhite);
    s.Centred("Sprites/Avatars/big/Melee_06", 540, 820);
    s.Label("Champion", 240, 1010, 600, 80, 60, kWhite);
    s.Centred(ui + "Icons/attack", 380, 1130);
    s.Label("1280", 420, 1100, 160, 60, 44, kWhite, true, TextAnchor::MiddleLeft);
    s.Centred(ui + "Icons/heart", 600, 1130);
    s.Label("6400", 640, 1100, 160, 60, 44, kWhite, true, TextAnchor::MiddleLeft);
    s.Picture(ui + "Popup/button_primary", 330, 1250);
    s.Label("Cool!", 360, 1270, 360, 90, 52, kWhite);
    Finish(s, "popup_new_fighter");
  }
  {
    Sheet s(1080, 1920);
    LayPopup(s, 2, "", 0, 0, "");
    s.Centred(ui + "Announce/rays", 540, 860);
    s.Picture(ui + "Announce/ribbon_background", 110, 420);
    s.Label("New Land!", 280, 420 + 28, 520, 92, 54, kWhite);
    // Background 2 is used both here and behind the popup. The thumbnail keeps its own size,
    // unlike in the HUD, and its frame follows on the same centre.
    s.Centred(Thumb(2), 540, 860);
    s.Centred(ui + "Announce/thumb_frame", 540, 860);
    s.Label("Desert", 240, 1080, 600, 80, 60, kWhite);
    s.Picture(ui + "Popup/button_primary", 330, 1220);
    s.Label("Claim", 360, 1240, 360, 90, 52, kWhite);
    Finish(s, "popup_new_background");
  }
}

TEST_F(UiArtMockups, ChestSettingsAndRatingPopups) {
  {
    Sheet s(1080, 1920);
    LayPopup(s, 5, "Popup/frame_medium", 90, 480, "Lucky Chest");
    s.Picture(ui + "Popup/button_close", 910, 460);
    s.Centred(ui + "Chest/chest_open", 540, 800);
    s.Centred(ui + "Currency/coin", 450, 1060);
    s.Label("+585", 510, 1010, 300, 100, 64, kWhite, true, TextAnchor::MiddleLeft);
    s.Picture(ui + "Popup/button_ads", 310, 1170);
    s.Label("Collect", 310 + 130, 1190, 300, 90, 44, kWhite);
    Finish(s, "popup_chest");
  }
  {
    Sheet s(1080, 1920);
    LayPopup(s, 6, "Popup/frame_small", 120, 640, "Settings");
    s.Picture(ui + "Popup/button_close", 860, 620);
    s.Picture(ui + "Settings/sound_on", 260, 760);
    s.Label("Sound", 450, 780, 300, 110, 52, kInk, false, TextAnchor::MiddleLeft);
    // Both states of the sound button are shown together, so one sheet checks both pictures.
    s.Picture(ui + "Settings/sound_off", 700, 760);
    s.Picture(ui + "Popup/button_primary", 330, 1000);
    s.Label("Continue", 360, 1020, 360, 90, 48, kWhite);
    Finish(s, "popup_settings");
  }
  {
    Sheet s(1080, 1920);
    // The frame can be any picture under the interface folder; here the rating panel serves.
    LayPopup(s, 1, "Rating/panel", 120, 600, "Rate us");
    s.Picture(ui + "Popup/button_close", 860, 580);
    // Four full stars and an empty one, from x = 300 to x = 780, centred on 540.
    for (int i = 0; i < 5; ++i) s.Centred(ui + (i < 4 ? "Rating/star_full" : "Rating/star_empty"), 300 + 120 * i, 770);
    s.Label("Enjoying the game?", 160, 880, 760, 80, 48, kInk, false);
    s.Picture(ui + "Popup/button_primary_small", 230, 1060);
    s.Label("Yes", 230, 1076, 280, 72, 42, kWhite);
    s.Picture(ui + "Popup/button_secondary_small", 570, 1060);
    s.Label("Later", 570, 1076, 280, 72, 42, kWhite);
    Finish(s, "popup_rating");
  }
}

TEST_F(UiArtMockups, TutorialDragAndLoadingScreen) {
  {
    // The drag from cell (2, 0) to cell (2, 2) of the board: 153.6 x 159.5
    // pixels a cell on the reference screen, the board centred.
    Sheet s(1080, 1920);
    s.Background(2, true);
    LayHud(s, 2, false);
    // The mask is laid at half opacity, so the board shows through more than it does behind a
    // popup.
    s.Picture(ui + "Popup/mask_dark", 0, 0, 1080, 1920, {1, 1, 1, 0.5f});
    // Rows count upwards while y grows downwards: row 0 has its centre at 1358.75 and row 2 at
    // 1039.75, two cells or 319 pixels apart. Column 2 is the middle one, at x = 540.
    const float fromY = 960 + 2.5f * 159.5f, toY = 960 + 0.5f * 159.5f;
    // The arrow's top is at the goal and its height is the whole drag, stretched to 90 pixels wide
    // about the column's centre. At 0.7 about 223 of its 319 pixels are filled.
    if (auto* arrow = s.Picture(ui + "Tutorial/drag_arrow", 540 - 45, toY, 90, fromY - toY, kGold)) {
      arrow->SetType(Image::Type::Filled);
      arrow->SetFillMethod(Image::FillMethod::Vertical);
      arrow->SetFillAmount(0.7f);
    }
    s.Picture(ui + "Tutorial/hand_press", 540 - 78 + 20, fromY - 120 - 12);
    Finish(s, "tutorial_drag");
  }
  {
    Sheet s(1080, 1920);
    s.Picture(ui + "Loading/background", 0, 0);
    s.Picture(ui + "Loading/logo", 90, 200);
    s.Picture(ui + "Loading/bar_frame", 140, 1660);
    // The fill sits 12 pixels inside the frame both ways. Its amount and the label's 60 % are set
    // separately and have to be changed together.
    if (auto* fill = s.Picture(ui + "Loading/bar_fill", 152, 1672)) {
      fill->SetType(Image::Type::Filled);
      fill->SetFillMethod(Image::FillMethod::Horizontal);
      fill->SetFillAmount(0.6f);
    }
    s.Label("60%", 140, 1580, 800, 70, 48, kWhite);
    Finish(s, "loading");
  }
}

}  // namespace
