/*
 * Parses skeleton JSON in two stages: the text becomes a JSON tree, then a Reader walks the tree
 * and fills one SkeletonData. Sections are read in a fixed order, bones, slots, skins, animations,
 * because later ones turn names into indices by searching what is already stored. Small helpers
 * fetch a member, check its type and range, and carry a place string that grows on the way down.
 * The first fault throws a FormatError with that place, and ParseSkeletonJson catches it, so a
 * caller gets complete data or null with a message.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "engine/storage/JsonText.h"

namespace engine {
namespace {

using nlohmann::json;

// A fault at a place in the document, such as `animations[2] "Atk".bones[0].rotate[1].time`.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Since this never returns, CurveAt can end on a call to it without a return value.
[[noreturn]] void Fail(const std::string& place, const std::string& what) { throw FormatError(place + ": " + what); }

std::string Member(const std::string& place, const char* key) { return place.empty() ? key : place + "." + key; }

// Runs before the element has been checked, so it has to accept a non-object and a missing or
// non-string name; it then gives only the index. A second bone named hip reads bones[1] "hip".
std::string Item(const std::string& place, std::size_t i, const json& item) {
  std::string s = place + "[" + std::to_string(i) + "]";
  if (item.is_object()) {
    auto name = item.find("name");
    if (name != item.end() && name->is_string()) s += " \"" + name->get<std::string>() + "\"";
  }
  return s;
}

const json& RequireObject(const json& j, const std::string& place) {
  if (!j.is_object()) Fail(place, "expected an object");
  return j;
}

// The array under `key`; an empty one when it is missing and optional.
const json& ArrayAt(const json& obj, const char* key, const std::string& place, bool required) {
  // Static because the function returns a reference: the shared empty array outlives the call, and
  // callers can loop over it without a special case.
  static const json empty = json::array();
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) Fail(Member(place, key), "missing");
    return empty;
  }
  if (!it->is_array()) Fail(Member(place, key), "expected an array");
  return *it;
}

// Passing nullopt as the fallback makes the member required. A member that is present must be a
// number even when a fallback exists, so null does not count as absent.
float NumberAt(const json& obj, const char* key, const std::string& place, std::optional<float> fallback) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (!fallback) Fail(Member(place, key), "missing");
    return *fallback;
  }
  if (!it->is_number()) Fail(Member(place, key), "expected a number");
  const double v = it->get<double>();
  // Checked as a double before narrowing, because a value such as 1e39 has no finite float. The
  // negated comparison also rejects NaN, for which <= is false.
  if (!(std::abs(v) <= std::numeric_limits<float>::max())) Fail(Member(place, key), "expected a finite number");
  return static_cast<float>(v);
}

std::string StringAt(const json& obj, const char* key, const std::string& place, std::optional<std::string> fallback) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (!fallback) Fail(Member(place, key), "missing");
    return *fallback;
  }
  if (!it->is_string()) Fail(Member(place, key), "expected a string");
  return it->get<std::string>();
}

std::string NameAt(const json& obj, const char* key, const std::string& place) {
  std::string name = StringAt(obj, key, place, std::nullopt);
  if (name.empty()) Fail(Member(place, key), "must not be empty");
  return name;
}

// Takes two hex digits per channel and divides by 255: ff8000 gives 1, 128/255 (about 0.5), 0 and,
// with no fourth pair, alpha 1. Length and digits are checked first, so stoi gets two valid hex
// digits.
Color ParseColor(const std::string& text, const std::string& place) {
  const bool ok = (text.size() == 6 || text.size() == 8) &&
                  std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!ok) Fail(place, "expected a colour as rrggbb or rrggbbaa hex text, got \"" + text + "\"");
  auto channel = [&](int i) { return std::stoi(text.substr(i * 2, 2), nullptr, 16) / 255.0f; };
  return {channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f};
}

// A missing optional colour is white, which leaves what it multiplies unchanged; a required one
// goes on to StringAt, which reports it missing.
Color ColorAt(const json& obj, const char* key, const std::string& place, bool required) {
  if (!required && !obj.contains(key)) return Color::white();
  return ParseColor(StringAt(obj, key, place, std::nullopt), Member(place, key));
}

CurveType CurveAt(const json& obj, const std::string& place) {
  const std::string curve = StringAt(obj, "curve", place, "linear");
  if (curve == "linear") return CurveType::Linear;
  if (curve == "stepped") return CurveType::Stepped;
  Fail(Member(place, "curve"), "expected \"linear\" or \"stepped\", got \"" + curve + "\"");
}

void RequireUnique(std::unordered_set<std::string>& seen, const std::string& name, const std::string& place) {
  if (!seen.insert(name).second) Fail(place, "a second \"" + name + "\"");
}

// Checks the time of one key against the previous one of its timeline.
float KeyTime(const json& key, const std::string& place, float previous) {
  // Callers start previous at 0 for a new timeline and then pass the last time read. Equal times
  // are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.3 fails at the third key.
  const float time = NumberAt(key, "time", place, std::nullopt);
  if (time < 0) Fail(Member(place, "time"), "must not be negative");
  if (time < previous) Fail(Member(place, "time"), "comes before the previous key");
  return time;
}

// Fills the SkeletonData it is given by reference, which must outlive it. On a fault the data
// stays half filled, so the caller has to drop it, as ParseSkeletonJson does.
class Reader {
 public:
  explicit Reader(SkeletonData& data) : data_(data) {}

  void Read(const json& root) {
    RequireObject(root, "document");
    if (root.contains("name")) data_.name = NameAt(root, "name", "");
    ReadBones(ArrayAt(root, "bones", "", true));
    ReadSlots(ArrayAt(root, "slots", "", false));
    ReadSkins(ArrayAt(root, "skins", "", false));
    ReadAnimations(ArrayAt(root, "animations", "", false));
  }

 private:
  void ReadBones(const json& bones) {
    if (bones.empty()) Fail("bones", "needs at least one bone");
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const std::string place = Item("bones", i, bones[i]);
      const json& b = RequireObject(bones[i], place);
      BoneData bone;
      bone.name = NameAt(b, "name", place);
      RequireUnique(seen, bone.name, place);
      bone.index = static_cast<int>(i);
      if (b.contains("parent")) {
        const std::string parent = NameAt(b, "parent", place);
        // The bone is appended only at the end of its pass, so this lookup covers the earlier
        // bones alone. A parent's index is therefore lower than its child's, which rules out
        // cycles and a bone that names itself.
        bone.parent = data_.FindBoneIndex(parent);
        if (bone.parent < 0) Fail(Member(place, "parent"), "no bone \"" + parent + "\" before this one");
      }
      bone.x = NumberAt(b, "x", place, 0.0f);
      bone.y = NumberAt(b, "y", place, 0.0f);
      bone.rotation = NumberAt(b, "rotation", place, 0.0f);
      bone.scaleX = NumberAt(b, "scaleX", place, 1.0f);
      bone.scaleY = NumberAt(b, "scaleY", place, 1.0f);
      data_.bones.push_back(std::move(bone));
    }
  }

  // Needs the bones, since BoneIndex resolves against them. The array position becomes the slot
  // index. The attachment name is stored unchecked, because the skins that define attachments are
  // read later; without one it is empty.
  void ReadSlots(const json& slots) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const std::string place = Item("slots", i, slots[i]);
      const json& s = RequireObject(slots[i], place);
      SlotData slot;
      slot.name = NameAt(s, "name", place);
      RequireUnique(seen, slot.name, place);
      slot.index = static_cast<int>(i);
      slot.bone = BoneIndex(s, "bone", place);
      slot.color = ColorAt(s, "color", place, false);
      slot.attachment = StringAt(s, "attachment", place, "");
      data_.slots.push_back(std::move(slot));
    }
  }

  void ReadSkins(const json& skins) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < skins.size(); ++i) {
      const std::string place = Item("skins", i, skins[i]);
      const json& s = RequireObject(skins[i], place);
      auto skin = std::make_shared<Skin>(NameAt(s, "name", place));
      RequireUnique(seen, skin->Name(), place);
      const json& attachments = ArrayAt(s, "attachments", place, false);
      for (std::size_t k = 0; k < attachments.size(); ++k) {
        const std::string at = Item(Member(place, "attachments"), k, attachments[k]);
        const json& a = RequireObject(attachments[k], at);
        const int slot = SlotIndex(a, "slot", at);
        SpriteAttachment attachment;
        attachment.name = NameAt(a, "name", at);
        attachment.sprite = NameAt(a, "sprite", at);
        attachment.x = NumberAt(a, "x", at, 0.0f);
        attachment.y = NumberAt(a, "y", at, 0.0f);
        attachment.rotation = NumberAt(a, "rotation", at, 0.0f);
        attachment.width = PositiveAt(a, "width", at);
        attachment.height = PositiveAt(a, "height", at);
        // SetAttachment would silently replace an entry under the same slot and name, so the
        // duplicate is looked for first. The same name under two different slots is accepted.
        if (skin->GetAttachment(slot, attachment.name)) Fail(at, "a second \"" + attachment.name + "\" for this slot");
        skin->SetAttachment(slot, std::move(attachment));
      }
      data_.skins.push_back(std::move(skin));
    }
  }

  void ReadAnimations(const json& animations) {
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < animations.size(); ++i) {
      const std::string place = Item("animations", i, animations[i]);
      const json& a = RequireObject(animations[i], place);
      Animation animation;
      animation.name = NameAt(a, "name", place);
      RequireUnique(seen, animation.name, place);
      // The timeline readers and ReadEvents raise lastTime_ to the latest time they meet, so it
      // has to restart at 0 for each animation. With keys up to 0.5 and an event at 0.6, a missing
      // duration becomes 0.6, a given 0.8 is kept and 0.55 fails.
      lastTime_ = 0;
      ReadBoneTimelines(ArrayAt(a, "bones", place, false), Member(place, "bones"), animation);
      ReadSlotTimelines(ArrayAt(a, "slots", place, false), Member(place, "slots"), animation);
      ReadEvents(ArrayAt(a, "events", place, false), Member(place, "events"), animation);
      animation.duration = lastTime_;
      if (a.contains("duration")) {
        animation.duration = NumberAt(a, "duration", place, std::nullopt);
        if (animation.duration < lastTime_) {
          Fail(Member(place, "duration"), "is shorter than its last key or event at " + std::to_string(lastTime_));
        }
      }
      data_.animations.push_back(std::move(animation));
    }
  }

  void ReadBoneTimelines(const json& list, const std::string& place, Animation& animation) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = place + "[" + std::to_string(i) + "]";
      const json& t = RequireObject(list[i], at);
      const int bone = BoneIndex(t, "bone", at);
      ReadBoneKeys(t, "rotate", BoneProperty::Rotate, bone, at, animation);
      ReadBoneKeys(t, "translate", BoneProperty::Translate, bone, at, animation);
      ReadBoneKeys(t, "scale", BoneProperty::Scale, bone, at, animation);
    }
  }

  void ReadBoneKeys(const json& t, const char* key, BoneProperty property, int bone, const std::string& place,
                    Animation& animation) {
    if (!t.contains(key)) return;
    const std::string at = Member(place, key);
    // The finished timeline joins the animation at the end of this method, so this finds keys from
    // an earlier entry. A bone may be listed twice, once with rotate and once with scale, but not
    // twice with rotate.
    if (animation.KeysBone(bone, property)) Fail(at, "this bone is keyed so already in this animation");
    const json& keys = NonEmptyArrayAt(t, key, place);
    BoneTimeline timeline{bone, property, {}};
    // These defaults leave the setup pose unchanged: scale multiplies, so an omitted axis is 1,
    // and translation adds, so it is 0. A scale key with only x = 2 doubles x and keeps y.
    const float fallback = property == BoneProperty::Scale ? 1.0f : 0.0f;
    float previous = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string k = at + "[" + std::to_string(i) + "]";
      const json& j = RequireObject(keys[i], k);
      BoneKey key;
      // Storing the time in previous as well makes it the lower limit for the next key and, after
      // the loop, the timeline's last time.
      key.time = previous = KeyTime(j, k, previous);
      if (property == BoneProperty::Rotate) {
        key.x = NumberAt(j, "angle", k, std::nullopt);
      } else {
        key.x = NumberAt(j, "x", k, fallback);
        key.y = NumberAt(j, "y", k, fallback);
      }
      key.curve = CurveAt(j, k);
      timeline.keys.push_back(key);
    }
    lastTime_ = std::max(lastTime_, previous);
    animation.bones.push_back(std::move(timeline));
  }

  // One entry may key the colour, the attachment or both. They become separate timelines, with a
  // previous time of their own, so the two need not share key times.
  void ReadSlotTimelines(const json& list, const std::string& place, Animation& animation) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = place + "[" + std::to_string(i) + "]";
      const json& t = RequireObject(list[i], at);
      const int slot = SlotIndex(t, "slot", at);
      if (t.contains("color")) {
        if (animation.KeysSlotColor(slot)) Fail(Member(at, "color"), "this slot is keyed so already in this animation");
        SlotColorTimeline timeline{slot, {}};
        const json& keys = NonEmptyArrayAt(t, "color", at);
        float previous = 0;
        for (std::size_t k = 0; k < keys.size(); ++k) {
          const std::string kp = Member(at, "color") + "[" + std::to_string(k) + "]";
          const json& j = RequireObject(keys[k], kp);
          ColorKey key;
          key.time = previous = KeyTime(j, kp, previous);
          key.color = ColorAt(j, "color", kp, true);
          key.curve = CurveAt(j, kp);
          timeline.keys.push_back(key);
        }
        lastTime_ = std::max(lastTime_, previous);
        animation.slotColors.push_back(std::move(timeline));
      }
      if (t.contains("attachment")) {
        if (animation.KeysSlotAttachment(slot)) {
          Fail(Member(at, "attachment"), "this slot is keyed so already in this animation");
        }
        SlotAttachmentTimeline timeline{slot, {}};
        const json& keys = NonEmptyArrayAt(t, "attachment", at);
        float previous = 0;
        for (std::size_t k = 0; k < keys.size(); ++k) {
          const std::string kp = Member(at, "attachment") + "[" + std::to_string(k) + "]";
          const json& j = RequireObject(keys[k], kp);
          AttachmentKey key;
          key.time = previous = KeyTime(j, kp, previous);
          // Looked up by hand because StringAt rejects null, and here null is a valid value that
          // hides the attachment. Leaving the name out is an error, so a mistyped member is not
          // read as hiding; with null, key.name keeps its default.
          auto name = j.find("name");
          if (name == j.end()) Fail(Member(kp, "name"), "missing (null hides the attachment)");
          if (!name->is_null() && !name->is_string()) Fail(Member(kp, "name"), "expected a string or null");
          if (name->is_string()) key.name = name->get<std::string>();
          timeline.keys.push_back(std::move(key));
        }
        lastTime_ = std::max(lastTime_, previous);
        animation.slotAttachments.push_back(std::move(timeline));
      }
    }
  }

  void ReadEvents(const json& list, const std::string& place, Animation& animation) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = Item(place, i, list[i]);
      const json& e = RequireObject(list[i], at);
      SkeletonEvent event;
      event.name = NameAt(e, "name", at);
      event.time = NumberAt(e, "time", at, std::nullopt);
      if (event.time < 0) Fail(Member(at, "time"), "must not be negative");
      lastTime_ = std::max(lastTime_, event.time);
      animation.events.push_back(std::move(event));
    }
    // Events may be listed in any order. The stable sort keeps file order among equal times: Hit
    // at 0.3, Step at 0.1, Dust at 0.3 become Step, Hit, Dust.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  }

  // Refuses an empty list, so a timeline that reaches the data has at least one key.
  const json& NonEmptyArrayAt(const json& obj, const char* key, const std::string& place) {
    const json& keys = ArrayAt(obj, key, place, true);
    if (keys.empty()) Fail(Member(place, key), "needs at least one key");
    return keys;
  }

  // Has no default, so an attachment must give its width and height; zero fails too.
  float PositiveAt(const json& obj, const char* key, const std::string& place) {
    const float v = NumberAt(obj, key, place, std::nullopt);
    if (v <= 0) Fail(Member(place, key), "must be greater than 0");
    return v;
  }

  int BoneIndex(const json& obj, const char* key, const std::string& place) {
    const std::string name = NameAt(obj, key, place);
    const int index = data_.FindBoneIndex(name);
    if (index < 0) Fail(Member(place, key), "no bone \"" + name + "\"");
    return index;
  }

  int SlotIndex(const json& obj, const char* key, const std::string& place) {
    const std::string name = NameAt(obj, key, place);
    const int index = data_.FindSlotIndex(name);
    if (index < 0) Fail(Member(place, key), "no slot \"" + name + "\"");
    return index;
  }

  SkeletonData& data_;
  // Latest key or event time met so far in the animation being read.
  float lastTime_ = 0;
};

}  // namespace

// Writes error only on failure; on success it keeps what the caller had in it. The data is made
// anew for each call and dropped on a fault, so a half-read skeleton is not returned.
std::shared_ptr<const SkeletonData> ParseSkeletonJson(std::string_view text, std::string_view source,
                                                      std::string& error) {
  std::string fault;
  std::optional<json> root = ParseJsonText(text, fault);
  if (!root) {
    error = std::string(source) + ": " + fault;
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  // Set before reading, so that a name in the document replaces it.
  data->name = std::string(source);
  try {
    Reader(*data).Read(*root);
  } catch (const FormatError& e) {
    error = std::string(source) + ": " + e.what();
    return nullptr;
  }
  return data;
}

}  // namespace engine
