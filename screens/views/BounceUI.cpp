#include "screens/views/BounceUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Glide.h"
#include "engine/ui/RectTransform.h"
#include "screens/views/Extentions.h"

namespace glide = engine::glide;

void BounceUI::PlayBounce() {
  // A bounce whose target went away mid-way ended without its last step.
  if (isBouncing && bounceTween.IsActive()) return;
  engine::RectTransform* rect = target.get();
  if (!rect) {
    engine::Log::Warning("BounceUI on '" + gameObject().name() + "' has no target to bounce");
    return;
  }
  isBouncing = true;
  engine::Transform& t = rect->transform();
  t.SetLocalScale({1, 1, 1});
  glide::Sequence bounce;
  bounce.Append(glide::Scale(t, kLowScale, kDownDuration).Ease(glide::Ease::OutQuad));
  bounce.Append(glide::Scale(t, 1, kUpDuration).Ease(glide::Ease::OutQuad));
  bounce.AppendCallback([this] { isBouncing = false; });
  bounceTween = bounce.LinkTo(*this).Play();
}

void BounceUI::OnDisable() {
  Extentions::CheckKillTween(bounceTween, true);
  isBouncing = false;  // also when the target had gone and the bounce with it
}
