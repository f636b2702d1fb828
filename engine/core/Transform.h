#pragma once
// Where an object stands: local position, Euler rotation (degrees) and scale
// relative to its parent, and the world values derived from the chain of
// parents. The hierarchy itself belongs to the GameObject.
#include <cstdint>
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
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    worldStamp_ = 0;
  }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) {
    localEuler_ = e;
    worldStamp_ = 0;
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    worldStamp_ = 0;
  }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  // World rotation as the sum of the chain's Euler angles.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;

  Affine localMatrix() const { return Affine::TRS(localPosition_, localEuler_, localScale_); }
  Affine localToWorldMatrix() const { return World(); }
  Affine worldToLocalMatrix() const { return World().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return World().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

 private:
  // The local-to-world matrix and the lossy scale, kept from the last time
  // they were asked for. They still hold while this transform's local values
  // are unchanged and it has the same parent, whose own kept values are the
  // ones they were made from: every making gets a fresh stamp, and a local
  // change clears it.
  const Affine& World() const;
  bool WorldKept() const;
  void MakeWorld() const;

  GameObject& owner_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
  mutable Affine world_;
  mutable Vector3 lossyScale_{1, 1, 1};
  mutable const Transform* worldParent_ = nullptr;
  mutable std::uint64_t worldParentStamp_ = 0;
  mutable std::uint64_t worldStamp_ = 0;  // 0: to be made again
};

}  // namespace engine
