// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded (LD_PRELOAD) into a Qt program by bench_startup, so that the program itself needs no
// measuring mode: once the first window has been exposed and painted, the probe writes the
// monotonic clock, the processor time spent, the peak resident size and the window's title to
// the pipe named by STARTUP_PROBE_FD, and ends the process.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// /proc files tell no size, so they are read to their end rather than asked for it.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// User and system time together: unlike the time to the first paint, this hardly depends on
// what else the machine is doing.
long long processorMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval &t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    return microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
}

void report(const QString &title)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = now.tv_sec * 1000000000LL + now.tv_nsec;
    const QByteArray line = QByteArray::number(nanoseconds) + ' ' + QByteArray::number(processorMicroseconds()) + ' '
                            + QByteArray::number(peakResidentKb()) + ' ' + title.toUtf8() + '\n';
    if (const char *fd = std::getenv("STARTUP_PROBE_FD")) [[maybe_unused]]
        const auto written = write(std::atoi(fd), line.constData(), std::size_t(line.size()));
    _exit(0);
}

// The expose of the first window is handled by painting it and handing the picture to the
// display; the report follows once that handling has returned to the event loop.
class FirstExposeProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !seen) {
            const auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                seen = true;
                const QString title = window->title();
                QTimer::singleShot(0, this, [title] { report(title); });
            }
        }
        return false;
    }

private:
    bool seen = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstExposeProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
