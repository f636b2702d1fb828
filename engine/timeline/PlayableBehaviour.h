#pragma once
// What a clip does while a director plays it. The director makes one
// behaviour per clip when its play begins and calls, in this order of the
// behaviour's life:
//   OnPlayableCreate   once, when the play begins (nothing is bound yet)
//   ProcessFrame       at each evaluation that reaches the clip's window,
//                      with the object bound to the clip's track (or null)
//   OnPlayableDestroy  once, when the play is stopped or the director dies
namespace engine {

class Object;
class Playable;

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;

  virtual void OnPlayableCreate(const Playable& playable) {}
  virtual void OnPlayableDestroy(const Playable& playable) {}
  virtual void ProcessFrame(const Playable& playable, Object* playerData) {}
};

}  // namespace engine
