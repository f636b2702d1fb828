#pragma once
// How a looping motion starts its next loop.
namespace engine::glide {

enum class LoopType {
  Restart,  // from the start again
  YoYo,     // backwards to the start, then forwards, and so on
};

// The loop count of a motion that loops until it is killed.
constexpr int kEndless = -1;

}  // namespace engine::glide
