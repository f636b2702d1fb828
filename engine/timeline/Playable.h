#pragma once
// One clip as its behaviour sees it while the director plays: the time inside
// the clip (0 at the clip's start) and the clip's length.
namespace engine {

class Playable {
 public:
  Playable(double time, double duration) : time_(time), duration_(duration) {}

  double GetTime() const { return time_; }
  double GetDuration() const { return duration_; }

 private:
  double time_;
  double duration_;
};

}  // namespace engine
