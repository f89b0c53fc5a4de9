#pragma once

#include <QMetaObject>
#include <QSemaphore>

class QEventLoop;
class QObject;
class QThread;

namespace tessivar {

// A thread for the software renderer to draw on. Qt's raster engine cuts each fill of a hundred rows or so
// into pieces, hands them to `QThreadPool::globalInstance()` and waits for them all, unless the thread that
// paints is one of that pool's own, which fills at once. The pieces are too small to pay for the hand-off,
// and the more cores there are the dearer it gets, so this thread is one of the pool's: a task that holds it
// for the life of this object and runs an event loop, for what the scene graph leaves to be deleted later.
// The pool is one thread larger meanwhile, so nothing else handed to it is kept waiting.
class PaintingThread {
public:
    PaintingThread();
    ~PaintingThread();
    PaintingThread(const PaintingThread&) = delete;
    PaintingThread& operator=(const PaintingThread&) = delete;

    QThread* Thread() const;

    // Runs `work` there, and waits for it and for what it queued on that thread, so that what the scene graph
    // asks of the items in return is waiting for them when this returns.
    template <typename Work>
    void Run(Work work) {
        QMetaObject::invokeMethod(
            host,
            [&work] {
                work();
                DeliverQueued();
            },
            Qt::BlockingQueuedConnection);
    }

private:
    static void DeliverQueued();

    QEventLoop* loop = nullptr;
    QObject* host = nullptr;
    QSemaphore ready;
    QSemaphore ended;
};

} // namespace tessivar
