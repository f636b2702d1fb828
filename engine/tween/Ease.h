#pragma once
// The eases of the glide library: Robert Penner's curves, each mapping the
// linear progress of a tween (0 to 1) to its eased progress. Every curve
// starts at 0 and ends at 1; Back and Elastic overshoot in between.
namespace engine::glide {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased progress at linear progress t (limited to [0, 1]).
float Evaluate(Ease ease, float t);

}  // namespace engine::glide
