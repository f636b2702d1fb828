#pragma once
// What the game shows until its own scenes exist: a board of coloured cells
// with a few fighters under the main camera, and an interface with a title,
// a coin counter, a button that fills a bar, and the event system.
namespace app {

void BuildDemoScene();

}  // namespace app
