#pragma once
// Clips on transforms: world and local position, world and local Euler
// angles (degrees), and local scale. Each can start from the transform's
// current value (useCurrent) on its first play after creation or Reset;
// later plays start from `start`.
#include "engine/core/Transform.h"
#include "framework/timeline/BaseBehaviour.h"
#include "framework/timeline/TimelineData.h"

namespace KIT::Timeline {

// The world position.
class Position : public BaseBehaviour<engine::Transform> {
 public:
  VectorData position = VectorData::Default();

  void Reset() override { position.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

// The local position.
class LocalPosition : public BaseBehaviour<engine::Transform> {
 public:
  VectorData localPosition = VectorData::Default();

  void Reset() override { localPosition.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

// The world Euler angles.
class Rotate : public BaseBehaviour<engine::Transform> {
 public:
  VectorData eulerAngles = VectorData::Default();

  void Reset() override { eulerAngles.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

// The local Euler angles.
class LocalRotate : public BaseBehaviour<engine::Transform> {
 public:
  VectorData localEulerAngles = VectorData::Default();

  void Reset() override { localEulerAngles.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

// The local scale.
class Scale : public BaseBehaviour<engine::Transform> {
 public:
  VectorData localScale = VectorData::Default();

  void Reset() override { localScale.ResetOverrideStart(); }

 protected:
  void OnStart(bool reverse) override;
  void OnProgress(float progress) override;
  void OnStop() override {}
};

}  // namespace KIT::Timeline
