#pragma once
// The clip assets authored on the timeline tracks, each holding the behaviour
// it plays (see TimelineTracks.h for which track takes which).
#include "framework/timeline/BaseAsset.h"
#include "framework/timeline/GraphicClips.h"
#include "framework/timeline/RectClips.h"
#include "framework/timeline/SwitchClips.h"
#include "framework/timeline/TransformClips.h"

namespace KIT::Timeline {

class ImgColor : public RTAsset<Color> {};
class TxtColor : public RTAsset<Color> {};
class ImgFillAmount : public RTAsset<Amount> {};
class RTAnchor : public RTAsset<Anchor> {};
class RTAnchorPosition : public RTAsset<AnchorPosition> {};
class RTSizeDelta : public RTAsset<SizeDelta> {};
class TPosition : public RTAsset<Position> {};
class TLocalPosition : public RTAsset<LocalPosition> {};
class TRotate : public RTAsset<Rotate> {};
class TLocalRotate : public RTAsset<LocalRotate> {};
class TScale : public RTAsset<Scale> {};
class TActive : public RTAsset<Active> {};
// Played by KitTimeline only: no track takes it.
class TEvent : public RTAsset<Event> {};

}  // namespace KIT::Timeline
