/*
 * Checks how a subject passes played audio on to its observers, and how one output follows another
 * by observing it. The first group of tests drives a bare SubjectLink with observers that log
 * their names, so the log shows who was reached and in what order while observers attach, detach
 * or throw. The second group links whole AudioOutput objects through setAudioSource: a block
 * written to the source reaches its followers once the device has played it. There the tests look
 * at the follower's queue, at the order of reports, and at what remains when either end is
 * destroyed.
 */
#include "OutputFixture.h"
#include "audio/AudioError.h"
#include "audio/AudioMessages.h"
#include "audio/links/SubjectLink.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tactavo {

namespace {

// An observer that logs its calls under a name and runs an action when called.
struct LoggingObserver : AudioObserver {
    LoggingObserver(const char* name, std::vector<std::string>& log) : name(name), log(log) {}
    void receiveAudio(AudioSubject*, const uint8_t*, int32_t) override
    {
        // Logged before the action runs, so an observer that throws still appears in the log.
        log.push_back(name);
        if (action)
            action();
    }
    std::string name;
    // A reference, so that several observers append to one vector and their relative order can be
    // compared; the vector has to outlive them.
    std::vector<std::string>& log;
    std::function<void()> action;
};

} // namespace

class SubjectWalk : public ::testing::Test {
protected:
    void notify() { subject.notifyObservers(&subject, nullptr, 0); }

    // Declared before the subject, which is built from the addresses of this output and of its
    // format; members are destroyed in reverse, so the owner also goes last.
    AudioOutput owner;
    SubjectLink subject{&owner, &owner.format()};
    std::vector<std::string> log;
    LoggingObserver a{"a", log}, b{"b", log}, c{"c", log};
};

TEST_F(SubjectWalk, AttachAndDetachAnswerIndexes)
{
    EXPECT_EQ(subject.attachObserver(&a), 0);
    EXPECT_EQ(subject.attachObserver(&b), 1);
    // A second attachment of the same observer is accepted: the list is now a, b, a. Detaching a
    // removes the first entry, hence index 0, and leaves b, a. The observer c was never attached
    // and gives -1.
    EXPECT_EQ(subject.attachObserver(&a), 2);
    EXPECT_EQ(subject.detachObserver(&a), 0);
    EXPECT_EQ(subject.detachObserver(&c), -1);
    notify();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    // Addresses are compared: the subject hands out its owner's format object itself, not an equal
    // copy.
    EXPECT_EQ(&subject.format(), &owner.format());
}

TEST_F(SubjectWalk, ObserverDetachingItselfDoesNotMakeTheWalkSkipTheNext)
{
    subject.attachObserver(&a);
    subject.attachObserver(&b);
    subject.attachObserver(&c);
    // When b leaves index 1, c moves down into it; a walk that simply went on to index 2 would
    // miss c.
    b.action = [&] { subject.detachObserver(&b); };
    notify();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SubjectWalk, ObserversAttachedDuringTheWalkAreReachedInIt)
{
    subject.attachObserver(&a);
    a.action = [&] {
        a.action = nullptr;
        subject.attachObserver(&b);
    };
    notify();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SubjectWalk, ObserverErrorEndsTheWalkUnlessTheHandlerSwallowsIt)
{
    subject.attachObserver(&a);
    subject.attachObserver(&b);
    subject.attachObserver(&c);
    b.action = [] { throw std::runtime_error("b failed"); };
    // With no handler set the exception leaves the walk, so c is not reached.
    EXPECT_THROW(notify(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    log.clear();
    AudioObserver* reported = nullptr;
    subject.onObserverError = [&](AudioSubject* sender, AudioObserver* observer, const std::exception& e, bool& raise) {
        EXPECT_EQ(sender, &subject);
        EXPECT_STREQ(e.what(), "b failed");
        // The flag arrives as true, so a handler that leaves it alone lets the error through.
        EXPECT_TRUE(raise);
        reported = observer;
        raise = false;
    };
    notify();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(reported, &b);

    log.clear();
    subject.onObserverError = nullptr;
    // Without a handler, this flag alone decides that the error is swallowed and the walk goes on
    // to c.
    subject.raiseObserverErrors = false;
    notify();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// The handler hears of the observer that failed, also when that observer has just
// detached itself.
TEST_F(SubjectWalk, ErrorOfAnObserverThatDetachedItselfNamesThatObserver)
{
    subject.attachObserver(&a);
    subject.attachObserver(&b);
    // By the time the error is reported, b has taken index 0, so looking the observer up by index
    // again would name b instead of a.
    a.action = [&] {
        subject.detachObserver(&a);
        throw std::runtime_error("a failed");
    };
    AudioObserver* reported = nullptr;
    subject.onObserverError = [&](AudioSubject*, AudioObserver* observer, const std::exception&, bool& raise) {
        reported = observer;
        raise = false;
    };
    notify();
    EXPECT_EQ(reported, &a);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

class OutputLinks : public OutputFixture {
protected:
    OutputLinks() { follower.setFormat(metronomeFormat()); }
    AudioOutput follower;
};

TEST_F(OutputLinks, AnOutputCannotFollowItselfOrAComponentThatIsNoAudioSubject)
{
    try {
        out.setAudioSource(&out);
        FAIL() << "followed itself";
    } catch (const AudioError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::observeSelf);
    }
    EXPECT_EQ(out.audioSource(), nullptr);
    // A timer is a QObject, so the call compiles and the refusal has to come at run time; the
    // source stays null afterwards.
    QTimer timer;
    try {
        out.setAudioSource(&timer);
        FAIL() << "followed a timer";
    } catch (const AudioError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::notAudioSubject);
    }
    EXPECT_EQ(out.audioSource(), nullptr);
}

TEST_F(OutputLinks, FollowerWritesEachPlayedBlockBeforeTheSourceReportsIt)
{
    follower.setAudioSource(&out);
    out.open();
    follower.open();
    const auto a = block(20, 1);
    size_t followerQueueAtReport = 0;
    out.onAudioPlayed = [&](QObject*, const uint8_t*, int32_t) {
        // Sampled inside the source's own report: a size of 1 there proves that the follower had
        // already queued the block.
        followerQueueAtReport = device.find(follower.stream())->queue.size();
    };
    write(a);
    device.advance(10); // the follower plays nothing yet: its queue is empty
    deliver();
    ASSERT_EQ(followerQueueAtReport, 1u);
    const auto* queued = device.find(follower.stream())->queue.front().header;
    EXPECT_EQ(std::vector<uint8_t>(queued->data, queued->data + queued->size), a);
}

TEST_F(OutputLinks, InactiveFollowerIgnoresTheSourceQuietly)
{
    follower.setAudioSource(&out);
    out.open();
    write(block(20, 1));
    play(10);
    EXPECT_EQ(played.size(), 1u);
    // The one stream belongs to the source; the follower was never opened, and receiving a block
    // must not open it.
    EXPECT_EQ(device.streams().size(), 1u);
}

TEST_F(OutputLinks, SettingNoSourceDetachesTheFollower)
{
    follower.setAudioSource(&out);
    follower.setAudioSource(nullptr);
    out.open();
    follower.open();
    write(block(20, 1));
    play(10);
    EXPECT_TRUE(device.find(follower.stream())->queue.empty());
}

TEST_F(OutputLinks, DestroyingTheSourceLeavesTheFollowerWithNone)
{
    auto source = std::make_unique<AudioOutput>();
    follower.setAudioSource(source.get());
    EXPECT_EQ(follower.audioSource(), source.get());
    source.reset();
    EXPECT_EQ(follower.audioSource(), nullptr);
}

TEST_F(OutputLinks, DestroyingTheFollowerLeavesTheSourcesList)
{
    auto doomed = std::make_unique<AudioOutput>();
    doomed->setAudioSource(&out);
    doomed.reset();
    out.open();
    write(block(20, 1));
    play(10); // would reach a destroyed observer
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(OutputLinks, ObserverErrorsReachTheOutputsHandler)
{
    out.open();
    std::vector<std::string> calls;
    LoggingObserver failing{"f", calls};
    failing.action = [] { throw std::runtime_error("observer failed"); };
    out.subject()->attachObserver(&failing);
    bool handled = false;
    out.onObserverError = [&](AudioSubject*, AudioObserver* observer, const std::exception&, bool& raise) {
        handled = observer == &failing;
        raise = false;
    };
    write(block(20, 1));
    play(10);
    EXPECT_TRUE(handled);
    EXPECT_EQ(played.size(), 1u);
    // The observer is local to this test while the output belongs to the fixture, so it is taken
    // off the list before it goes out of scope.
    out.subject()->detachObserver(&failing);
}

} // namespace tactavo
