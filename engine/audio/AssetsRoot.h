#pragma once
// AssetsRoot() lives with the resources module (lead's change: merged the two copies).
#include "engine/resources/Resources.h"
