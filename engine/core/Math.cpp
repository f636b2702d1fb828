/*
 * Builds, combines and inverts the affine matrices that place objects. Points are column vectors
 * and a fourth row of 0 0 0 1 is implied, so the code computes three rows and handles translation
 * apart.
 */
#include "engine/core/Math.h"

namespace engine {

Affine Affine::TRS(Vector3 t, Vector3 e, Vector3 s) {
  if (e.x == 0 && e.y == 0 && e.z == 0) {
    // Most objects are not turned: no trigonometry.
    Affine a;
    a.m[0][0] = s.x;
    a.m[1][1] = s.y;
    a.m[2][2] = s.z;
    a.m[0][3] = t.x;
    a.m[1][3] = t.y;
    a.m[2][3] = t.z;
    return a;
  }
  const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  // R = Ry * Rx * Rz
  const float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Affine a;
  const float sc[3] = {s.x, s.y, s.z};
  for (int i = 0; i < 3; ++i) {
    // Scaling the columns makes scale act before rotation: with 90 degrees about z and scale (2,
    // 1, 1), the point (1, 0, 0) goes to about (0, 2, 0) plus t.
    for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * sc[j];
  }
  a.m[0][3] = t.x;
  a.m[1][3] = t.y;
  a.m[2][3] = t.z;
  return a;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
      // The implied 1 at the bottom of o's last column brings in this transform's own translation.
      if (j == 3) v += m[i][3];
      r.m[i][j] = v;
    }
  }
  return r;
}

Vector3 Affine::MultiplyPoint(Vector3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Affine::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Affine r;
  if (det == 0) {
    // Flat along z (a z scale of 0): the plane still inverts in x and y.
    const float det2 = a * e - b * d;
    // Not even the plane can be inverted: the result is the identity that r starts as.
    if (det2 == 0) return r;
    const float inv2 = 1.0f / det2;
    r.m[0][0] = e * inv2;
    r.m[0][1] = -b * inv2;
    r.m[1][0] = -d * inv2;
    r.m[1][1] = a * inv2;
    r.m[2][2] = 0;
    // Scale (2, 4, 0) at (6, 8, 5) gives factors 0.5 and 0.25 and offsets -3 and -2, so (8, 12)
    // goes back to (1, 1), with z 0.
    r.m[0][3] = -(r.m[0][0] * m[0][3] + r.m[0][1] * m[1][3]);
    r.m[1][3] = -(r.m[1][0] * m[0][3] + r.m[1][1] * m[1][3]);
    r.m[2][3] = 0;
    return r;
  }
  const float inv = 1.0f / det;
  r.m[0][0] = A * inv;
  r.m[0][1] = -(b * i - c * h) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = B * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = -(a * f - c * d) * inv;
  r.m[2][0] = C * inv;
  r.m[2][1] = -(a * h - b * g) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  // Undoing "linear part, then translation" means subtracting the translation first, so the new
  // offset is the old one put through the inverted linear part and negated.
  Vector3 t = r.MultiplyVector({m[0][3], m[1][3], m[2][3]});
  r.m[0][3] = -t.x;
  r.m[1][3] = -t.y;
  r.m[2][3] = -t.z;
  return r;
}

}  // namespace engine
