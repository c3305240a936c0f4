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

// What stands in for the sound card when no sound server answers.
struct NoCard {
    const char* name;
    // An ALSA library that cannot be loaded (an empty file in its place) rather than
    // ALSA's only device being a card that is not there.
    bool alsaLibraryMissing;
    // What the box's last line says of the card, after the server's cause.
    const char* cardCause;
};

void PrintTo(const NoCard& noCard, std::ostream* os)
{
    *os << noCard.name;
}

class StartupError : public testing::TestWithParam<NoCard> {};

// Started from a desktop menu with no sound server to reach and no sound card: the
// program says so in a box, with the system's own cause, and ends with exit code 1
// before any window of its own shows. Without ALSA's library it still starts, since
// it loads that library only when it falls back to ALSA, and says why in the box.
TEST_P(StartupError, EndsTheStartWithTheCauseInABox)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("asound.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    QTextStream(&config) << "pcm.!default { type hw card 31 }\n";
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-server"));
    env.insert("ALSA_CONFIG_PATH", config.fileName());
    if (GetParam().alsaLibraryMissing) {
        QFile empty(dir.filePath("libasound.so.2"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        env.insert("LD_LIBRARY_PATH", dir.path());
    }
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(TACTAVO_BINARY), {});
    ASSERT_TRUE(app.waitForStarted());

    const QString box = run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "tactavo"}).section('\n', 0, 0);
    ASSERT_FALSE(box.isEmpty()) << "no box";
    EXPECT_EQ(run("xdotool", {"getwindowname", box}).trimmed(), QStringLiteral("Tactavo"));
    // Focused first: with no window manager the focus is wherever the last case left it.
    run("xdotool", {"windowfocus", "--sync", box, "key", "Return"});
    ASSERT_TRUE(app.waitForFinished(10000))
        << "the box did not end the program: " << app.readAllStandardError().toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 1);
    const QString error = QString::fromUtf8(app.readAllStandardError());
    const QStringList lines = error.split('\n');
    const int first = int(lines.indexOf(QStringLiteral("Error opening audio device for output.")));
    ASSERT_GE(first, 0) << error.toStdString();
    ASSERT_GT(lines.size(), first + 2);
    EXPECT_EQ(lines[first + 1],
              QStringLiteral("A suitable driver is not available to provide valid format selections."));
    const QString serverPart = QStringLiteral("Sound server: Connection refused. Sound card: ");
    EXPECT_TRUE(lines[first + 2].startsWith(serverPart)) << lines[first + 2].toStdString();
    EXPECT_TRUE(lines[first + 2].mid(serverPart.size()).contains(QString::fromLatin1(GetParam().cardCause)))
        << lines[first + 2].toStdString();
}

INSTANTIATE_TEST_SUITE_P(NoServer, StartupError,
                         testing::Values(NoCard{"CardNotThere", false, "No such file or directory."},
                                         NoCard{"AlsaLibraryMissing", true, "libasound.so.2"}),
                         [](const testing::TestParamInfo<NoCard>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tactavo
