/*
 * Checks the command line at two levels: a table of argument lists goes straight to
 * CommandLine::read, then the built program is run as a child process with --version. Both compare
 * the version text with projectVersion, trailing newline included.
 */
#include "app/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

const QString projectVersion = QStringLiteral("Tactavo " TACTAVO_PROJECT_VERSION "\n");

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotTake)
{
    const struct {
        QStringList arguments;
        bool run;
        int exitCode;
        QString output; // a part of standard output (all of it for the version)
        QString error;  // a part of standard error
    } cases[] = {
        {{"tactavo"}, true, 0, {}, {}},
        {{}, true, 0, {}, {}},
        {{"tactavo", "--version"}, false, 0, projectVersion, {}},
        {{"tactavo", "-v"}, false, 0, projectVersion, {}},
        {{"/usr/bin/tactavo", "--help"}, false, 0, "Usage: tactavo [options]", {}},
        {{"tactavo", "-h"}, false, 0, "--version", {}},
        {{"tactavo", "--tempo=120"}, false, 1, {}, "Unknown option 'tempo'"},
        {{"tactavo", "120"}, false, 1, {}, "takes no arguments: 120"},
    };
    for (const auto& c : cases) {
        const CommandLine::Answer answer = CommandLine::read(c.arguments);
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(answer.run, c.run) << name;
        EXPECT_EQ(answer.exitCode, c.exitCode) << name;
        // The version must match to the last character, while the help text may change around the
        // part a case names.
        const bool whole = c.output == projectVersion;
        EXPECT_TRUE(whole ? answer.output == c.output : answer.output.contains(c.output))
            << name << ": " << answer.output.toStdString();
        EXPECT_TRUE(answer.error.contains(c.error)) << name << ": " << answer.error.toStdString();
        // Every string contains the empty one, so a case with {} passes the checks above whatever
        // was printed; these two make it demand silence on that stream.
        EXPECT_EQ(answer.output.isEmpty(), c.output.isEmpty()) << name;
        EXPECT_EQ(answer.error.isEmpty(), c.error.isEmpty()) << name;
    }
}

// The program prints its version before it opens anything: with no display to open a
// window on, it still answers, and ends with 0.
TEST(CommandLine, TheProgramPrintsItsVersionWithoutADisplay)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since an inherited value such as offscreen would let windows open
    // without a display and the test would prove nothing.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TACTAVO_BINARY), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(10000));
    // An exit code means something only after a normal exit, so a crash has to be told apart
    // first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), projectVersion);
}

} // namespace
} // namespace tactavo
