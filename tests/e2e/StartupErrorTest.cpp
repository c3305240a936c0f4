#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

QString run(const QString& program, const QStringList& arguments, int timeoutMs = 15000)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(timeoutMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Started from a desktop menu with no sound server to reach and no sound card: the
// program says so in a box, with the system's own cause, and ends with exit code 1
// before any window of its own shows.
TEST(StartupError, NoServerAndNoCardEndTheStartWithTheCauseInABox)
{
    QTemporaryDir dir;
    // ALSA's only device is a card that is not there.
    QFile config(dir.filePath("asound.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    QTextStream(&config) << "pcm.!default { type hw card 31 }\n";
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-server"));
    env.insert("ALSA_CONFIG_PATH", config.fileName());
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(TACTAVO_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());

    const QString box = run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "tactavo"}).section('\n', 0, 0);
    ASSERT_FALSE(box.isEmpty()) << "no box";
    EXPECT_EQ(run("xdotool", {"getwindowname", box}).trimmed(), QStringLiteral("Tactavo"));
    run("xdotool", {"key", "--window", box, "Return"});
    ASSERT_TRUE(app.waitForFinished(10000)) << "the box did not end the program";
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(app.readAllStandardError()).split('\n');
    const int first = int(lines.indexOf(QStringLiteral("Error opening audio device for output.")));
    ASSERT_GE(first, 0) << app.readAllStandardError().toStdString();
    ASSERT_GT(lines.size(), first + 2);
    EXPECT_EQ(lines[first + 1],
              QStringLiteral("A suitable driver is not available to provide valid format selections."));
    EXPECT_EQ(lines[first + 2],
              QStringLiteral("Sound server: Connection refused. Sound card: No such file or directory."));
}

} // namespace
} // namespace tactavo
