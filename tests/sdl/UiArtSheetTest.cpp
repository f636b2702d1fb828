// The interface art kit against its catalogue (Sprites/UI/CATALOGUE.md):
// every listed picture exists, loads at its listed size and shows something
// when decoded; no picture in the kit's folders is left out of the list.
// Then contact sheets of the whole kit on four battle backgrounds
// (ui_art_sheet_bg<n>.png, ui_art_sheet_large.png) and of the avatars on
// their cards (ui_art_sheet_avatars.png).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "UiArtSheet.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

using namespace engine;
using namespace art_kit;

namespace {

// The folders whose every picture the catalogue lists.
const char* const kKitFolders[] = {"Sprites/UI", "Sprites/Avatars", "BackgroundAvatar"};

// The picture as the renderer rasterises it (an SVG at its size), or null.
SDL_Surface* Decode(const std::filesystem::path& file, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* loaded = file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

int PaintedPixels(SDL_Surface* s) {
  int n = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) n += (row[x] >> 24) != 0;
  }
  return n;
}

class UiArtKit : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    entries = ReadCatalogue();
  }
  std::vector<Entry> entries;
};

TEST_F(UiArtKit, TheCatalogueListsEveryPictureOfTheKitOnce) {
  ASSERT_GT(entries.size(), 100u) << "no catalogue under " << AssetsRoot();
  std::set<std::string> listed;
  for (const Entry& e : entries) EXPECT_TRUE(listed.insert(e.path).second) << e.path << " is listed twice";
  for (const char* folder : kKitFolders) {
    const auto root = AssetsRoot() / folder;
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    for (const auto& f : std::filesystem::recursive_directory_iterator(root)) {
      const auto ext = f.path().extension();
      if (!f.is_regular_file() || (ext != ".svg" && ext != ".png")) continue;
      auto rel = std::filesystem::relative(f.path(), AssetsRoot());
      rel.replace_extension();
      EXPECT_TRUE(listed.count(rel.generic_string())) << rel.generic_string() << " is not in the catalogue";
    }
  }
}

TEST_F(UiArtKit, EveryListedPictureLoadsAtItsSizeAndShowsSomething) {
  ASSERT_FALSE(entries.empty());
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.path);
    const auto sprite = Resources::Load<Sprite>(e.path);
    ASSERT_TRUE(sprite) << "missing";
    EXPECT_EQ(static_cast<int>(sprite->rect.width), e.width);
    EXPECT_EQ(static_cast<int>(sprite->rect.height), e.height);
    SDL_Surface* pixels = Decode(sprite->file, e.width, e.height);
    ASSERT_TRUE(pixels) << "does not decode: " << IMG_GetError();
    EXPECT_EQ(pixels->w, e.width);
    EXPECT_EQ(pixels->h, e.height);
    // A picture that parses to nothing draws nothing: at least a twentieth
    // of its rectangle must be painted (the shadow of a slim archer is the
    // sparest).
    EXPECT_GT(PaintedPixels(pixels), e.width * e.height / 20);
    SDL_FreeSurface(pixels);
  }
}

std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Rows of pictures at their native size, each labelled underneath; returns
// the height used.
float Pack(Sheet* sheet, const std::vector<Entry>& pictures, int width) {
  constexpr float pad = 28, label = 34;
  float x = pad, y = pad, rowHeight = 0;
  for (const Entry& e : pictures) {
    const float w = std::max<float>(e.width, 150);
    if (x + w > width - pad) x = pad, y += rowHeight + label + pad, rowHeight = 0;
    if (sheet) {
      sheet->Picture(e.path, x + (w - e.width) / 2, y);
      sheet->Label(Leaf(e.path), x - pad / 2, y + e.height + 4, w + pad, 28, 20, kWhite);
    }
    x += w + pad;
    rowHeight = std::max<float>(rowHeight, e.height);
  }
  return y + rowHeight + label + pad;
}

void DrawContactSheet(const std::vector<Entry>& pictures, int width, int band, const std::string& fileName) {
  Sheet sheet(width, static_cast<int>(Pack(nullptr, pictures, width)));
  sheet.Background(band, false);
  Pack(&sheet, pictures, width);
  sheet.Draw();
  sheet.ExpectEveryPictureDrawn();
  EXPECT_TRUE(sheet.Save(fileName));
}

TEST_F(UiArtKit, ContactSheetsOfTheKitOnFourBackgrounds) {
  std::vector<Entry> small, large;
  for (const Entry& e : entries) {
    if (e.path.rfind("Sprites/UI/", 0) != 0) continue;
    (e.width > 480 || e.height > 480 ? large : small).push_back(e);
  }
  ASSERT_FALSE(small.empty());
  ASSERT_FALSE(large.empty());
  for (int band : {1, 3, 4, 6}) {
    SCOPED_TRACE(band);
    DrawContactSheet(small, 2000, band, "ui_art_sheet_bg" + std::to_string(band) + ".png");
  }
  DrawContactSheet(large, 3200, 2, "ui_art_sheet_large.png");
}

TEST_F(UiArtKit, AvatarsOnTheirCards) {
  std::vector<std::string> names;
  for (const char* kind : {"Range", "Melee"}) {
    for (int tier = 0; tier <= 10; ++tier) {
      char name[16];
      std::snprintf(name, sizeof name, "%s_%02d", kind, tier);
      names.push_back(name);
    }
  }
  // Per side: a row of unlocked cards (big avatar), a row of locked ones
  // (shadow avatar, moved down as the gallery does); then the small ones.
  constexpr int cardW = 440, cardH = 560, gap = 20, perRow = 11;
  Sheet sheet(perRow * (cardW + gap) + gap, 4 * (cardH + gap) + 2 * 200 + gap, {0.36f, 0.42f, 0.6f, 1});
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int side = static_cast<int>(i) / perRow, tier = static_cast<int>(i) % perRow;
    const float x = gap + tier * (cardW + gap);
    const float y = gap + side * 2 * (cardH + gap);
    sheet.Picture("Sprites/UI/Cards/card_frame", x, y);
    sheet.Centred("Sprites/Avatars/big/" + names[i], x + 220, y + 200);
    sheet.Label(names[i], x + 40, y + 392, 360, 62, 30, kWhite);
    sheet.Centred("Sprites/UI/Icons/attack", x + 90, y + 490);
    sheet.Centred("Sprites/UI/Icons/heart", x + 250, y + 490);
    sheet.Label("120", x + 124, y + 462, 100, 56, 28, kInk, false, TextAnchor::MiddleLeft);
    sheet.Label("560", x + 284, y + 462, 100, 56, 28, kInk, false, TextAnchor::MiddleLeft);
    const float ly = y + cardH + gap;
    sheet.Picture("Sprites/UI/Cards/card_frame_locked", x, ly);
    sheet.Centred("Sprites/Avatars/shadow/" + names[i], x + 220, ly + 200 + 30);
    sheet.Label("Locked", x + 40, ly + 392, 360, 62, 30, kWhite);
    sheet.Centred("Sprites/Avatars/small/" + names[i], x + 220, gap + 4 * (cardH + gap) + side * 200 + 90);
  }
  sheet.Draw();
  sheet.ExpectEveryPictureDrawn();
  ASSERT_TRUE(sheet.Save("ui_art_sheet_avatars.png"));
}

}  // namespace
