/*
 * Adds up processor time and context switches by reading each thread's files under
 * /proc/self/task. The totals run from each thread's start, so the use over an interval is the
 * difference between two calls of now(). A thread that has ended is no longer listed, and its
 * share leaves the total.
 */
#include "ThreadUsage.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <algorithm>

std::vector<int> ThreadUsage::threads()
{
    std::vector<int> ids;
    for (const QString& tid : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.push_back(tid.toInt());
    return ids;
}

ThreadUsage ThreadUsage::now(const std::vector<int>& excluded)
{
    ThreadUsage usage;
    const double tick = double(sysconf(_SC_CLK_TCK));
    const QDir tasks("/proc/self/task");
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (std::find(excluded.begin(), excluded.end(), tid.toInt()) != excluded.end())
            continue;
        QFile stat(tasks.filePath(tid + "/stat"));
        // A thread may end after the listing; its file then fails to open and adds nothing.
        if (stat.open(QIODevice::ReadOnly)) {
            // Fields after the command, which ends with the last ')': utime and stime are 14 and 15.
            const QByteArray line = stat.readAll();
            // The command may itself hold spaces, so splitting starts at field 3, two past the
            // ')': field 14 is index 11.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 13)
                usage.cpuSeconds += double(fields[11].toLongLong() + fields[12].toLongLong()) / tick;
        }
        QFile status(tasks.filePath(tid + "/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& entry : status.readAll().split('\n')) {
                if (entry.startsWith("voluntary_ctxt_switches:") || entry.startsWith("nonvoluntary_ctxt_switches:"))
                    usage.wakeups += entry.mid(entry.indexOf(':') + 1).trimmed().toLongLong();
            }
        }
    }
    return usage;
}
