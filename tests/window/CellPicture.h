#pragma once
// What a board cell shows in a picture of the window, judged the way a
// player does:
//  - whose fighter stands there, by the colour of its health bar (blue for
//    the player's, red for the enemy's) over enough of the area;
//  - how alike two areas look: the mean difference of their pixels, per
//    colour channel from 0 to 255. The same fighter in two cells of one
//    shade of the board differs only where its idle pose does; another
//    tier, another kind or an empty cell differs much more.
#include "Picture.h"

namespace window_test {

enum class Shown { Empty, Player, Enemy };

const char* ToString(Shown shown);

Shown SideShown(const Picture& picture, const PixelRect& area);
// Areas of the same size; the parts outside either picture count as
// fully different.
double Difference(const Picture& picture, const PixelRect& a, const PixelRect& b);
// The same area in two pictures of one size.
double Difference(const Picture& a, const Picture& b, const PixelRect& area);

}  // namespace window_test
