#pragma once
// A sound recipe: the authored form of a clip, a small JSON file under
// assets/Resources/Sounds/ that the synthesiser turns into PCM at load.
//
//   {
//     "volume": 0.8,          overall gain, 0..1 (default 1)
//     "fadeOut": 0.25,        seconds a stop takes to fade it out (default 0.25)
//     "layers": [             mixed together, at least one
//       {
//         "start": 0.0,       seconds into the clip the layer begins (default 0)
//         "repeat": 1,        times the notes are played in a row (default 1)
//         "volume": 1.0,      gain of the layer, 0..1 (default 1)
//         "wave": "square",   default waveform of its notes (default "sine")
//         "envelope": {...},  default envelope of its notes
//         "notes": [          played one after the other, at least one
//           { "note": "C5", "duration": 0.1 },
//           { "freq": 880, "slideTo": 440, "duration": 0.2, "volume": 0.5 },
//           { "wave": "noise", "duration": 0.05, "envelope": { "release": 0.1 } },
//           { "rest": 0.1 }
//         ]
//       }
//     ]
//   }
//
// A note sounds for "duration" seconds and then rings on for its envelope's
// release, mixed with whatever follows; the next note of its layer starts
// when the duration is over. Its pitch is "freq" in Hz or "note", a name such
// as "A4", "C#5" or "Eb3" (A4 = 440 Hz); "slideTo" or "slideToNote" bends it
// over the duration. Waveforms: "sine", "square", "triangle", "saw", "noise";
// noise needs no pitch, and with one it holds each random value for one
// period, which sounds lower and grittier. A note with only "rest" is a
// silence of that many seconds.
//
// The clip lasts until its longest layer ends (start, notes and rests, all
// repeats) or until the last release has rung out, whichever is later; so a
// loop keeps its trailing rests. Layers add up and the sum is cut at full
// scale, so keep the volumes of layers that sound together at 1 or less.
//
// An envelope names any of "attack", "decay", "release" (seconds, default
// 0.005, 0 and 0.02) and "sustain" (level 0..1, default 1); a note's envelope
// overrides its layer's field by field, which overrides the defaults.
//
// Every member is checked: text that is no JSON (with its line and column),
// an unknown name, a wrong type or a value out of range makes the whole
// recipe malformed, with the place in the message.
// A clip is at most 60 seconds long.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
};

struct SoundNote {
  bool rest = false;
  Waveform wave = Waveform::Sine;
  float frequency = 0;  // Hz; 0 only for white noise
  float slideTo = 0;    // Hz at the end of the duration; 0 holds the pitch
  float duration = 0;   // seconds, above 0
  float volume = 1;
  Envelope envelope;
};

struct SoundLayer {
  float start = 0;
  int repeat = 1;
  float volume = 1;
  std::vector<SoundNote> notes;
};

struct SoundRecipe {
  float volume = 1;
  float fadeOut = 0.25f;
  std::vector<SoundLayer> layers;
};

class SoundRecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses and checks a recipe; throws SoundRecipeError saying what is wrong
// and where (e.g. "layers[0].notes[2].duration: must be a number above 0").
SoundRecipe ParseSoundRecipe(std::string_view json);

// The frequency of a note name such as "A4" or "C#5"; throws SoundRecipeError
// for a name that is none.
float NoteFrequency(std::string_view name);

}  // namespace engine
