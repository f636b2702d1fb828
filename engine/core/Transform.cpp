#include "engine/core/Transform.h"

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}
int Transform::childCount() const { return owner_.childCount(); }
Transform* Transform::GetChild(int index) const {
  GameObject* c = owner_.GetChild(index);
  return c ? &c->transform() : nullptr;
}
Transform* Transform::Find(std::string_view path) const {
  GameObject* c = owner_.Find(path);
  return c ? &c->transform() : nullptr;
}
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  owner_.SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}
int Transform::GetSiblingIndex() const { return owner_.GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner_.SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { owner_.SetSiblingIndex(0); }

Affine Transform::localToWorldMatrix() const {
  Affine local = localMatrix();
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
  const Transform* p = parent();
  return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
  const Transform* p = parent();
  localEuler_ = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
