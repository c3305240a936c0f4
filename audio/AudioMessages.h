/*
 * Supplies the wording for audio failures as constant C strings that several translation units can
 * share without a separate definition. There are two kinds: cause texts, which are printf-style
 * formats, and plain texts, which either name a failed operation or stand alone as an exception's
 * message. AudioOutput passes the operation texts along with a result code to its check, and
 * throws the state texts directly.
 */
#pragma once

namespace tactavo {

// Every message text of the audio classes, in one place. Texts with %s take the
// failed operation's line (or nothing); the unexpected-code text also takes %d.
namespace AudioMessages {

// Result causes, by code.
inline constexpr const char* badDeviceId = "%sBad device ID.";
// The slot touches the cause with no space between, so whatever fills it must bring its own
// separator: "Failed: " gives "Failed: Driver not enabled."
inline constexpr const char* notEnabled = "%sDriver not enabled.";
inline constexpr const char* allocated = "%sDevice already allocated.";
inline constexpr const char* invalidHandle = "%sThe specified handle is invalid.";
inline constexpr const char* noDriver = "%sA suitable driver is not available to provide valid format selections.";
inline constexpr const char* noMemory = "%sThe system is unable to allocate resources.";
inline constexpr const char* notSupported = "%sFunction not supported.";
inline constexpr const char* invalidFlag = "%sAt least one flag is invalid.";
inline constexpr const char* invalidParam = "%sAt least one parameter is invalid.";
inline constexpr const char* handleBusy = "%sDevice handle in use.";
inline constexpr const char* badFormat = "%sThe selected audio format is not supported on this machine.";
inline constexpr const char* stillPlaying = "%sAudio device is still playing.";
inline constexpr const char* unprepared = "%sCannot perform this action on a header that has not been prepared.";
inline constexpr const char* sync = "%sDevice is synchronous.";
inline constexpr const char* notPossible = "%sThe requested operation cannot be performed.";
inline constexpr const char* busy = "%sThe conversion stream is already in use.";
// The string argument comes first and the int second; a formatter gets them in that order. With
// "Failed: " and 42 the text ends in "(code #42)."
inline constexpr const char* unexpected = "%sAn unexpected error has occurred (code #%d).";

// Wave format.
inline constexpr const char* formatBufferTooSmall = "The wave format buffer is too small.";

// Output operations.
inline constexpr const char* openOutput = "Error opening audio device for output.";
inline constexpr const char* prepareOutputHeader = "Error preparing output header.";
// The refused block may be an earlier one: AudioOutput::write sends the held-back blocks before
// the new one, under this same text.
inline constexpr const char* playBuffer = "Error playing buffer.";
inline constexpr const char* unprepareOutputHeader = "Error unpreparing output header.";
// Covers both the reset and the final close of the device, so the text alone does not tell which
// step failed.
inline constexpr const char* closeOutput = "Error closing output device.";
inline constexpr const char* pauseOutput = "An error occurred whilst trying to pause an output device";
inline constexpr const char* restartOutput = "An error occurred whilst trying to restart an output device";
inline constexpr const char* cannotAllocate = "Cannot allocate global memory.";
// Thrown on its own as an AudioIoError, with no result code behind it.
inline constexpr const char* notActive = "Cannot perform this action while not active.";
inline constexpr const char* isActive = "Cannot perform this action while active.";

// Subject and observer links.
inline constexpr const char* observeSelf = "Component cannot observe itself.";
inline constexpr const char* notAudioSubject = "The selected component is not an audio subject.";

// Codec drivers.
inline constexpr const char* driverDetails = "Error retrieving driver details.";
inline constexpr const char* driverPriority = "Error retrieving driver priority.";
inline constexpr const char* openDriver = "Error opening driver.";
inline constexpr const char* formatSize = "Error while requesting size of Wave format.";
inline constexpr const char* enumerateFormats = "Error while enumerating formats.";
inline constexpr const char* closeDriver = "Error while closing driver.";

} // namespace AudioMessages

} // namespace tactavo
