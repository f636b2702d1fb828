#pragma once
// The binding of event clips: a component that marks the object a clip's
// event belongs to, and holds nothing.
#include "engine/core/Component.h"

namespace KIT::Timeline {

class General : public engine::Component {};

}  // namespace KIT::Timeline
