#pragma once
// Where an object stands: local position, Euler rotation (degrees) and scale
// relative to its parent, and the world values derived from the chain of
// parents. The hierarchy itself belongs to the GameObject.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // Finds a child by name; "a/b" descends through children.
  Transform* Find(std::string_view path) const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  // World rotation as the sum of the chain's Euler angles.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  Affine localMatrix() const { return Affine::TRS(localPosition_, localEuler_, localScale_); }
  Affine localToWorldMatrix() const;
  Affine worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

 private:
  GameObject& owner_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
