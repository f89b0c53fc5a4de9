/*
 * Holds one thread of the global pool with a task that runs an event loop, and hands work to it
 * through `host`. The constructor waits until `loop` and `host` are set, and the destructor until
 * the task is done with both, as they point into the task's own stack.
 */
#include "ui/scene/PaintingThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThreadPool>

namespace tessivar {

PaintingThread::PaintingThread() {
    auto& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(pool.maxThreadCount() + 1);
    pool.start([this] {
        QEventLoop events;
        QObject inThread;
        loop = &events;
        host = &inThread;
        ready.release();
        events.exec();
        // The loop has ended and will deliver nothing more, so deletions still posted to this
        // thread are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ended.release();
    });
    ready.acquire();
}

PaintingThread::~PaintingThread() {
    // `host` lives on the other thread, so the call is queued there and runs inside `exec`. A
    // direct `quit` could come before `exec` had begun and be lost.
    QMetaObject::invokeMethod(host, [this] { loop->quit(); });
    ended.acquire();
    auto& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(pool.maxThreadCount() - 1);
}

void PaintingThread::DeliverQueued() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

QThread* PaintingThread::Thread() const {
    return host->thread();
}

} // namespace tessivar
