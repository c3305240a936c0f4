/*
 * Passes numeric result codes to CheckMMError and checks the text and the class of the exception
 * it raises. A single table gives the expected cause for each code, and messageOf turns the
 * exception into a string so that the cases can be compared in a loop. The remaining tests cover
 * code zero, a context with format marks, and the class hierarchy.
 */
#include "CheckMMError.h"
#include "EACMAudioOutError.h"
#include "EACMCodecError.h"

#include <gtest/gtest.h>

namespace {

struct CauseCase {
    MMRESULT code;
    const char* cause;
};

// The last five rows are codes without a text of their own, which get the general message with the
// number. That number is printed as signed, so 0xFFFFFFFF appears as -1.
const CauseCase causes[] = {
    { 2, "Bad device ID." },
    { 3, "Driver not enabled." },
    { 4, "Device already allocated." },
    { 5, "The specified handle is invalid." },
    { 6, "A suitable driver is not available to provide valid format selections." },
    { 7, "The system is unable to allocate resources." },
    { 8, "Function not supported." },
    { 10, "At least one flag is invalid." },
    { 11, "At least one parameter is invalid." },
    { 12, "Device handle in use." },
    { 32, "The selected audio format is not supported on this machine." },
    { 33, "Audio device is still playing." },
    { 34, "Cannot perform this action on a header that has not been prepared." },
    { 35, "Device is synchronous." },
    { 512, "The requested operation cannot be performed." },
    { 513, "The conversion stream is already in use." },
    { 514, "Cannot perform this action on a header that has not been prepared." },
    { 1, "An unexpected error has occurred (code #1)." },
    { 9, "An unexpected error has occurred (code #9)." },
    { 13, "An unexpected error has occurred (code #13)." },
    { 515, "An unexpected error has occurred (code #515)." },
    { 0xFFFFFFFFu, "An unexpected error has occurred (code #-1)." },
};

std::string messageOf(MMRESULT code, const char* context)
{
    try {
        CheckMMError<EACMError>(code, context);
    } catch (const EACMError& e) {
        return e.what();
    }
    // Returned when nothing was raised, so a code wrongly treated as success shows up as a
    // mismatch in the comparison.
    return "<no exception>";
}

} // namespace

TEST(CheckMMError, EveryCodeGivesItsCauseAfterTheContextLine)
{
    for (const auto& c : causes) {
        EXPECT_EQ(messageOf(c.code, ""), c.cause) << "code " << c.code;
        EXPECT_EQ(messageOf(c.code, "Error playing buffer."), std::string("Error playing buffer.\r\n") + c.cause)
            << "code " << c.code;
    }
}

TEST(CheckMMError, CodeZeroReturns)
{
    EXPECT_NO_THROW(CheckMMError<EACMAudioOutError>(0, "Error playing buffer."));
}

TEST(CheckMMError, ContextIsTakenLiterally)
{
    // The percent marks would be replaced or misread if the context were used as a format string.
    EXPECT_EQ(messageOf(33, "100%s %d"), "100%s %d\r\nAudio device is still playing.");
}

TEST(CheckMMError, RaisesTheRequestedClassWithinTheFamily)
{
    // The same call is checked against the class asked for and against its base, since callers may
    // catch either.
    EXPECT_THROW(CheckMMError<EACMAudioOutError>(4, "x"), EACMAudioOutError);
    EXPECT_THROW(CheckMMError<EACMAudioOutError>(4, "x"), EACMAudioIOError);
    EXPECT_THROW(CheckMMError<EACMCodecError>(4, "x"), EACMError);
    try {
        CheckMMError<EACMCodecError>(4, "x");
    } catch (const EACMAudioIOError&) {
        FAIL() << "a codec error is not an audio IO error";
    } catch (const EACMCodecError&) {
    }
}
