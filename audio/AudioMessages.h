/*
 * Holds the audio error texts as compile-time constants, so including this header in several
 * sources still gives one definition of each. They come in two kinds: causes, which are printf
 * formats and need their arguments supplied, and plain texts. AudioOutput passes the plain
 * operation texts as the context of a result check, and throws its two state texts directly
 * without formatting them.
 */
#pragma once

namespace tactavo {

// Every message text of the audio classes, in one place. Texts with %s take the
// failed operation's line (or nothing); the unexpected-code text also takes %d.
namespace AudioMessages {

// Result causes, by code.
inline constexpr const char* BadDeviceId = "%sBad device ID.";
inline constexpr const char* NotEnabled = "%sDriver not enabled.";
// AlsaStream gives the code of this name when the system reports the device busy (EBUSY).
inline constexpr const char* Allocated = "%sDevice already allocated.";
inline constexpr const char* InvalidHandle = "%sThe specified handle is invalid.";
// AlsaStream gives this code when the ALSA library did not load, and when there is no card or no
// server to reach.
inline constexpr const char* NoDriver = "%sA suitable driver is not available to provide valid format selections.";
// Besides a plain lack of memory, AlsaStream gives this code when its wake-up descriptor could not
// be made.
inline constexpr const char* NoMemory = "%sThe system is unable to allocate resources.";
inline constexpr const char* NotSupported = "%sFunction not supported.";
inline constexpr const char* InvalidFlag = "%sAt least one flag is invalid.";
inline constexpr const char* InvalidParam = "%sAt least one parameter is invalid.";
inline constexpr const char* HandleBusy = "%sDevice handle in use.";
// AlsaStream gives this code when the device refuses the access mode, sample format, channel count
// or exact rate.
inline constexpr const char* BadFormat = "%sThe selected audio format is not supported on this machine.";
inline constexpr const char* StillPlaying = "%sAudio device is still playing.";
inline constexpr const char* Unprepared = "%sCannot perform this action on a header that has not been prepared.";
inline constexpr const char* Sync = "%sDevice is synchronous.";
inline constexpr const char* NotPossible = "%sThe requested operation cannot be performed.";
inline constexpr const char* Busy = "%sThe conversion stream is already in use.";
// Takes its arguments in this order: the operation's text, then the code as an int.
inline constexpr const char* Unexpected = "%sAn unexpected error has occurred (code #%d).";

// Wave format.
inline constexpr const char* FormatBufferTooSmall = "The wave format buffer is too small.";

// Output operations.
inline constexpr const char* OpenOutput = "Error opening audio device for output.";
inline constexpr const char* PrepareOutputHeader = "Error preparing output header.";
inline constexpr const char* PlayBuffer = "Error playing buffer.";
inline constexpr const char* UnprepareOutputHeader = "Error unpreparing output header.";
// Covers both device steps of a close, the reset that stops playback and the close itself, so the
// text alone does not tell which one failed.
inline constexpr const char* CloseOutput = "Error closing output device.";
inline constexpr const char* PauseOutput = "An error occurred whilst trying to pause an output device";
inline constexpr const char* RestartOutput = "An error occurred whilst trying to restart an output device";
inline constexpr const char* CannotAllocate = "Cannot allocate global memory.";
// Thrown as it stands by AudioOutput::checkActive, for instance on a write to a closed output; the
// next text is its counterpart for settings changed while open.
inline constexpr const char* NotActive = "Cannot perform this action while not active.";
inline constexpr const char* IsActive = "Cannot perform this action while active.";

// Subject and observer links.
inline constexpr const char* ObserveSelf = "Component cannot observe itself.";
inline constexpr const char* NotAudioSubject = "The selected component is not an audio subject.";

// Codec drivers.
inline constexpr const char* DriverDetails = "Error retrieving driver details.";
inline constexpr const char* DriverPriority = "Error retrieving driver priority.";
inline constexpr const char* OpenDriver = "Error opening driver.";
inline constexpr const char* FormatSize = "Error while requesting size of Wave format.";
inline constexpr const char* EnumerateFormats = "Error while enumerating formats.";
inline constexpr const char* CloseDriver = "Error while closing driver.";

} // namespace AudioMessages

} // namespace tactavo
