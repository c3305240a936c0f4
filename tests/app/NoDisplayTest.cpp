// Started where it cannot show a window, the program says so plainly and ends with 1,
// before it opens the sound; a platform that needs no display still starts.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The program's environment without any display, sound server or platform of the caller's.
QProcessEnvironment bareEnvironment(const QTemporaryDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(name);
    env.insert("XDG_RUNTIME_DIR", dir.path());
    env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-server"));
    env.insert("ALSA_CONFIG_PATH", dir.filePath("no-asound.conf"));
    return env;
}

TEST(NoDisplay, TheProgramSaysNoDisplayWasFoundAndEndsWithOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.path();
    const struct {
        QStringList variables;
        QString says;
    } cases[] = {
        {{}, "no X display is named (DISPLAY is not set)"},
        {{"DISPLAY=:4711"}, "the X display :4711 does not answer"},
        {{"QT_QPA_PLATFORM=wayland"}, "no Wayland compositor answers at " + runtime + "/wayland-0"},
        {{"WAYLAND_DISPLAY=wayland-9"},
         "no X display is named (DISPLAY is not set); no Wayland compositor answers at " + runtime + "/wayland-9"},
        {{"XDG_SESSION_TYPE=wayland", "DISPLAY=:4711"},
         "the X display :4711 does not answer; no Wayland compositor answers at " + runtime + "/wayland-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variables.join(' ').toStdString());
        QProcessEnvironment env = bareEnvironment(dir);
        for (const QString& variable : c.variables)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TACTAVO_BINARY), {});
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(error, "tactavo: No display was found to show the window on: " + c.says + ".\n");
    }
}

// The offscreen platform needs no display: the program goes on to open the sound, and
// says that it cannot.
TEST(NoDisplay, ThePlatformChosenForQtNeedsNoDisplayToStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = bareEnvironment(dir);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(TACTAVO_BINARY), {});
    QString error;
    // The box that then says so waits for a press that never comes.
    while (!error.contains("Error opening audio device") && program.waitForReadyRead(10000))
        error += QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(error.contains("Error opening audio device")) << error.toStdString();
    EXPECT_FALSE(error.contains("display")) << error.toStdString();
    program.kill();
    program.waitForFinished();
}

} // namespace
} // namespace tactavo
