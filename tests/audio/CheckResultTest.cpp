/*
 * Checks how checkResult turns an AudioResult into an exception: the cause text for each code, the
 * context line before it, and the class raised. The table holds the expected causes and messageOf
 * catches the exception by its base class to get at the text. Separate tests cover the success
 * value, which must return normally, and the relation between the error classes.
 */
#include "audio/CheckResult.h"
#include "audio/AudioOutputError.h"
#include "audio/codecs/CodecError.h"

#include <gtest/gtest.h>

namespace tactavo {

namespace {

struct CauseCase {
    AudioResult code;
    const char* cause;
};

// Codes are built from plain numbers, which pins the numeric values and also allows ones such as 9
// or 515, which fall back to the general message. 34 and 514 are different codes with the same
// text.
const CauseCase causes[] = {
    {AudioResult(2), "Bad device ID."},
    {AudioResult(3), "Driver not enabled."},
    {AudioResult(4), "Device already allocated."},
    {AudioResult(5), "The specified handle is invalid."},
    {AudioResult(6), "A suitable driver is not available to provide valid format selections."},
    {AudioResult(7), "The system is unable to allocate resources."},
    {AudioResult(8), "Function not supported."},
    {AudioResult(10), "At least one flag is invalid."},
    {AudioResult(11), "At least one parameter is invalid."},
    {AudioResult(12), "Device handle in use."},
    {AudioResult(32), "The selected audio format is not supported on this machine."},
    {AudioResult(33), "Audio device is still playing."},
    {AudioResult(34), "Cannot perform this action on a header that has not been prepared."},
    {AudioResult(35), "Device is synchronous."},
    {AudioResult(512), "The requested operation cannot be performed."},
    {AudioResult(513), "The conversion stream is already in use."},
    {AudioResult(514), "Cannot perform this action on a header that has not been prepared."},
    {AudioResult(1), "An unexpected error has occurred (code #1)."},
    {AudioResult(9), "An unexpected error has occurred (code #9)."},
    {AudioResult(13), "An unexpected error has occurred (code #13)."},
    {AudioResult(515), "An unexpected error has occurred (code #515)."},
    {AudioResult(0xFFFFFFFFu), "An unexpected error has occurred (code #-1)."},
};

std::string messageOf(AudioResult code, const char* context)
{
    try {
        // Raised and caught as the base class, because only the text matters to the table; the
        // choice of class has its own test.
        checkResult<AudioError>(code, context);
    } catch (const AudioError& e) {
        return e.what();
    }
    return "<no exception>";
}

} // namespace

TEST(CheckResult, EveryCodeGivesItsCauseAfterTheContextLine)
{
    for (const auto& c : causes) {
        EXPECT_EQ(messageOf(c.code, ""), c.cause) << "code " << uint32_t(c.code);
        // Context and cause are joined by a carriage return and a line feed. The code is cast to a
        // number for the failure output.
        EXPECT_EQ(messageOf(c.code, "Error playing buffer."), std::string("Error playing buffer.\r\n") + c.cause)
            << "code " << uint32_t(c.code);
    }
}

TEST(CheckResult, CodeZeroReturns)
{
    EXPECT_NO_THROW(checkResult<AudioOutputError>(AudioResult::Ok, "Error playing buffer."));
}

TEST(CheckResult, ContextIsTakenLiterally)
{
    // The named value has to give the same cause as the row for 33 in the table.
    EXPECT_EQ(messageOf(AudioResult::StillPlaying, "100%s %d"), "100%s %d\r\nAudio device is still playing.");
}

TEST(CheckResult, RaisesTheRequestedClassWithinTheFamily)
{
    EXPECT_THROW(checkResult<AudioOutputError>(AudioResult(4), "x"), AudioOutputError);
    EXPECT_THROW(checkResult<AudioOutputError>(AudioResult(4), "x"), AudioIoError);
    EXPECT_THROW(checkResult<CodecError>(AudioResult(4), "x"), AudioError);
    try {
        // The order of the handlers carries the check: the one for AudioIoError comes first, so it
        // would take a CodecError derived from it and fail. An exception of neither type leaves
        // the test and fails it too.
        checkResult<CodecError>(AudioResult(4), "x");
    } catch (const AudioIoError&) {
        FAIL() << "a codec error is not an audio IO error";
    } catch (const CodecError&) {
    }
}

} // namespace tactavo
