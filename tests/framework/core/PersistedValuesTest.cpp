/*
 * Tests the typed wrappers around single preference entries: boolean, integer, string and enum.
 * Each wrapper has a key and a value that it falls back on; setting writes the entry to disk at
 * once, and getting asks the store again. The tests change the store behind the wrappers' backs to
 * see whether a result comes from the entry or from the fallback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "PreferenceFixture.h"
#include "framework/core/KitBoolean.h"
#include "framework/core/KitEnum.h"
#include "framework/core/KitInt.h"
#include "framework/core/KitOrientation.h"
#include "framework/core/KitString.h"

using engine::Preferences;
using KIT::KitBoolean;
using KIT::KitEnum;
using KIT::KitInt;
using KIT::KitOrientation;
using KIT::KitString;

namespace {

class PersistedValues : public core_test::PreferenceTest {};

TEST_F(PersistedValues, SetStoresItsFormAndFlushesAtOnce) {
  struct Case {
    const char* what;
    std::function<void()> set;
    // The alternative held here also selects the type that is read back: booleans are stored as an
    // int, enums as text.
    std::variant<int, std::string> stored;
  };
  // Each wrapper starts with a value other than the one it sets, so the stored result cannot be
  // its starting value.
  const Case cases[] = {
      {"bool true", [] { KitBoolean("v", false).Set(true); }, 1},
      {"bool false", [] { KitBoolean("v", true).Set(false); }, 0},
      {"int", [] { KitInt("v", 0).Set(-7); }, -7},
      {"string", [] { KitString("v", "").Set("add_gem_summon"); }, std::string("add_gem_summon")},
      {"enum portrait", [] { KitEnum<KitOrientation>("v", KitOrientation::Landscape).Set(KitOrientation::Portrait); },
       std::string("Portrait")},
      {"enum landscape", [] { KitEnum<KitOrientation>("v", KitOrientation::Portrait).Set(KitOrientation::Landscape); },
       std::string("Landscape")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All rows share one key. The removal is saved too, so the flushed copy cannot still hold the
    // previous row's entry.
    Preferences::DeleteKey("v");
    Preferences::Save();
    c.set();
    auto flushed = Flushed();
    if (auto* i = std::get_if<int>(&c.stored)) {
      // The default matches none of the expected numbers, so a missing entry fails the comparison.
      EXPECT_EQ(flushed->GetInt("v", 12345), *i);
    } else {
      EXPECT_EQ(flushed->GetString("v", "<none>"), std::get<std::string>(c.stored));
    }
  }
}

TEST_F(PersistedValues, BooleanReadsOnlyTheIntOneAsTrue) {
  KitBoolean flag("flag", true);
  EXPECT_TRUE(flag.Get());  // no entry: its value
  Preferences::SetInt("flag", 2);
  // Any int other than 1 is false, even a non-zero one, and the fallback of true is not used
  // because an entry exists.
  EXPECT_FALSE(flag.Get());
  Preferences::SetInt("flag", 1);
  EXPECT_TRUE(flag.Get());
  Preferences::SetString("flag", "1");  // another type reads as missing
  // True because the wrapper falls back on its own value, not because the text "1" was understood.
  EXPECT_TRUE(flag.Get());
  EXPECT_FALSE(KitBoolean("other", false).Get());
}

TEST_F(PersistedValues, GetReadsTheStoreOnEveryCall) {
  KitInt count("count", 0);
  KitString text("text", "none");
  EXPECT_EQ(count.Get(), 0);
  EXPECT_EQ(text.Get(), "none");
  // The entries are written without the wrappers, so a value remembered from the first reading
  // would show up below as a stale result.
  Preferences::SetInt("count", 41);
  Preferences::SetString("text", "written elsewhere");
  EXPECT_EQ(count.Get(), 41);
  EXPECT_EQ(text.Get(), "written elsewhere");
}

TEST_F(PersistedValues, AfterSetAMissingEntryReadsTheLastValueSet) {
  KitBoolean flag("flag", true);
  KitInt count("count", 3);
  KitString text("text", "default");
  KitEnum<KitOrientation> orientation("orientation", KitOrientation::Landscape);
  flag.Set(false);
  count.Set(9);
  text.Set("set");
  orientation.Set(KitOrientation::Portrait);
  // With the entries gone, each wrapper can answer only from its fallback, which setting has moved
  // from the constructor's value to the last one set.
  Preferences::DeleteAll();
  EXPECT_FALSE(flag.Get());
  EXPECT_EQ(count.Get(), 9);
  EXPECT_EQ(text.Get(), "set");
  EXPECT_EQ(orientation.Get(), KitOrientation::Portrait);
}

TEST_F(PersistedValues, EnumReadsMemberNamesExactly) {
  KitEnum<KitOrientation> orientation("orientation", KitOrientation::Landscape);
  EXPECT_EQ(orientation.Get(), KitOrientation::Landscape);
  // Differs from the fallback, so the reading below must come from the entry.
  Preferences::SetString("orientation", "Portrait");
  EXPECT_EQ(orientation.Get(), KitOrientation::Portrait);
  EXPECT_FALSE(Logged("names no member"));
}

TEST_F(PersistedValues, EnumWithAStoredTextThatNamesNoMemberReadsItsValue) {
  KitEnum<KitOrientation> orientation("orientation", KitOrientation::Landscape);
  // Names are matched with their case, and a number in text form is not taken as a member's
  // position.
  for (const char* stored : {"portrait", "Upside", "1", ""}) {
    SCOPED_TRACE(stored);
    Preferences::SetString("orientation", stored);
    EXPECT_EQ(orientation.Get(), KitOrientation::Landscape);
  }
  // The fallback is not silent: an entry that cannot be read leaves a message in the log, unlike
  // the valid name in the test above.
  EXPECT_TRUE(Logged("names no member"));
}

}  // namespace
