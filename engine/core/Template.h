#pragma once
// Object templates: a named builder that makes a fresh object tree each time
// it is instantiated. Templates are registered under their resource path; the
// copy is named exactly like the template.
//
// The registry belongs to the run: the content registers its templates when
// it builds its scene, and a Runtime::Reset drops them with what their
// builders captured. A template already found stays usable by its holder.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct Template {
  std::string name;
  bool active = true;
  // Fills the root (already named) with components and children. The tree
  // is not in the scene while it is built: no Awake runs until it is placed.
  std::function<void(GameObject& root)> build;
};

class Templates {
 public:
  static void Register(const std::string& path, Template t);
  static std::shared_ptr<const Template> Find(const std::string& path);
  // The template's own object tree, as a loader hands out a template's
  // components: built once per run, never placed in the scene (none of its
  // components wakes or runs), and kept while the run lasts. nullptr for no
  // template.
  static std::shared_ptr<const GameObject> Prototype(const std::shared_ptr<const Template>& t);
  // A fresh copy under `parent` (or at the scene root), active as the template is.
  static GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
  static GameObject* Instantiate(const Template& t, Vector3 position, GameObject* parent = nullptr);
};

}  // namespace engine
