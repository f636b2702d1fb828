#pragma once
// The order of one frame. Every backend runs frames through Runtime::Step,
// which keeps to this order:
//
//  1. Scene loads that were asked for complete (old scene destroyed, new built).
//  2. Pending Start calls.
//  3. Physics steps: as many fixed steps of 0.02 s of scaled time as have
//     accumulated (none while the time scale is 0). In each step:
//     components' FixedUpdate, then the PhysicsStep hooks (the tween
//     physics pass), then trigger enter, stay and exit.
//  4. Input hooks: the input model, then the interface event system.
//  5. Pending Start calls of components created since step 2.
//  6. Frame updates: components' Update, then the Update hooks (the tween
//     frame pass, the glide interface tweens, the sound manager's fades).
//  7. Routine resumptions: frame waits, scaled and real-time waits, task
//     continuations, then the Routines hooks (outside-service callbacks).
//  8. Late updates: components' LateUpdate, then the LateUpdate hooks (the
//     tween clean-up).
//  9. Render hooks.
// 10. End-of-frame resumptions.
// 11. Deferred destroys.
namespace engine {

enum class FramePhase { PhysicsStep, Input, Update, Routines, LateUpdate, Render, EndOfFrame };

}  // namespace engine
