/*
 * Passes hierarchy calls to the owning GameObject and derives world values lazily from the chain
 * of parents. Setters change only local values and zero the stamp; the next read that needs the
 * world matrix checks the ancestors and remakes what is stale, parents first. Children need no
 * notice of a parent's change, because each compares the parent stamp it was made from with the
 * present one.
 */
#include "engine/core/Transform.h"

#include <string>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Stamps of made world matrices; never reused, so a stamp names one matrix.
std::uint64_t lastWorldStamp = 0;
}  // namespace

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

bool Transform::WorldKept() const {
  for (const Transform* t = this;;) {
    if (t->worldStamp_ == 0) return false;
    const Transform* p = t->parent();
    // Comparing the pointer catches a new parent even when no local value changed and the stamp is
    // still set.
    if (t->worldParent_ != p) return false;
    if (!p) return true;
    // If the parent was at stamp 5 when this matrix was made and is now at 7, this matrix is
    // stale.
    if (t->worldParentStamp_ != p->worldStamp_) return false;
    t = p;
  }
}

void Transform::MakeWorld() const {
  const Transform* p = parent();
  if (p) {
    // Must come before the reads of the parent's lossyScale_ and worldStamp_, since it may refresh
    // both.
    const Affine& parentWorld = p->World();
    world_ = parentWorld * localMatrix();
    lossyScale_ = Vector3::Scale(p->lossyScale_, localScale_);
    worldParentStamp_ = p->worldStamp_;
  } else {
    world_ = localMatrix();
    lossyScale_ = localScale_;
    worldParentStamp_ = 0;
  }
  worldParent_ = p;
  // Incrementing first makes the earliest stamp 1, leaving 0 free to mean stale.
  worldStamp_ = ++lastWorldStamp;
}

const Affine& Transform::World() const {
  if (!WorldKept()) MakeWorld();
  return world_;
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  // The local position lives in the parent's space, so this transform's own matrix is not needed.
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  worldStamp_ = 0;
}

Vector3 Transform::eulerAngles() const {
  const Transform* p = parent();
  return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
  const Transform* p = parent();
  // Undoes the sum in eulerAngles: with 30 degrees from the parents, a wanted 90 is stored as 60.
  localEuler_ = p ? world - p->eulerAngles() : world;
  worldStamp_ = 0;
}

Vector3 Transform::lossyScale() const {
  // Called for its side effect: lossyScale_ is refreshed together with the matrix.
  World();
  return lossyScale_;
}

}  // namespace engine
