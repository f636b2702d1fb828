#pragma once
// A player of named animation clips for interface objects: the popups'
// opening and closing, a button's press.
//
// A clip has a name, a length in seconds and curves. Each curve keys one
// property of one object below the player's object (found by its path, "a/b"
// through children; an empty path is the player's object itself) at times
// from 0 to the length, in increasing time: straight lines between keys, the
// first key's value before it and the last key's after it. The properties:
//   LocalScale        the transform's local scale (x, y, z of the key)
//   AnchoredPosition  the rectangle's anchored position (x, y)
//   Alpha             the alpha of every graphic on the object (x)
// A curve whose object or rectangle is missing is skipped.
//
// Play(name) stops what plays and starts the clip from time 0, writing its
// values at 0 at once. Each frame update then advances it by the scaled
// frame time (it stands still at a time scale of 0, and while the player's
// object is inactive) and writes its values; the update that reaches the
// length writes the values at the length and the clip stops there. Stop()
// leaves the values where they are.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct AnimationClip {
  enum class Property { LocalScale, AnchoredPosition, Alpha };
  struct Key {
    float time = 0;
    Vector3 value;
  };
  struct Curve {
    std::string path;
    Property property = Property::LocalScale;
    std::vector<Key> keys;
  };

  std::string name;
  float length = 0;
  std::vector<Curve> curves;

  // Writes the value of every curve at `time` into the objects below `root`.
  void Sample(GameObject& root, float time) const;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

class ClipPlayer : public Component {
 public:
  // Keeps the clip under its name, replacing a clip of the same name; none
  // is ignored.
  void AddClip(AnimationClipRef clip);
  // The clip of that name, or none.
  AnimationClipRef GetClip(const std::string& name) const;

  // Stops what plays and plays the clip of that name from its start. A name
  // the player does not know logs a warning, plays nothing and gives false
  // (what played before has been stopped all the same).
  bool Play(const std::string& name);
  void Stop();

  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& name) const;
  // Seconds into the clip that plays (0 when none does).
  float time() const { return time_; }

 protected:
  void Update() override;

 private:
  std::vector<AnimationClipRef> clips_;
  AnimationClipRef playing_;
  float time_ = 0;
};

}  // namespace engine
