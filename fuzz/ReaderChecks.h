#pragma once

#include <span>
#include <stdexcept>

namespace tactavo {

// What a reader of outside bytes made of its input: taken as it is, or refused with the
// reader's own error.
enum class ReaderOutcome { Accepted, Rejected };

// Each check hands its input to one reader and holds the result to the reader's promises.
// A refused input is reported only through the reader's own error type; any other
// exception, or a result that breaks a promise, is a fault, and the check throws
// std::logic_error naming it. The fuzz targets let that end the run, so the fuzzer keeps
// the input; the corpus replay test reports it.

// Whether an error is the RIFF walker's refusal of a malformed image.
bool isMalformedImageError(const std::runtime_error& error);
// Throws std::logic_error "<reader>: <promise>" unless the promise holds.
void requirePromise(bool holds, const char* reader, const char* promise);

// The RIFF walker: the input is the whole image.
ReaderOutcome checkRiffImage(std::span<const char> input);

// The wave-format reader: the input is a stored format buffer of any length.
ReaderOutcome checkWaveFormat(std::span<const char> input);

// The beat-sound preparation. Bytes 0-1: the tempo, 40 + (little-endian value % 281).
// Byte 2: the tuplet, 1 + (low 7 bits % 10); with the top bit set the image is the tuplet
// sound, else it is the beat and the accent sound, the other sounds being built-in ones.
// The rest: the image. An input too short for those three bytes is Rejected unread.
ReaderOutcome checkBeatSounds(std::span<const char> input);

} // namespace tactavo
