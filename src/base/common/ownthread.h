#pragma once

#include <QObject>
#include <QThread>

/// The list models and the session are changed only on the thread they live on (the window's): a
/// change from a worker would race the views that read them. Checked in debug builds.
inline void AssertOwnThread(const QObject *object)
{
    Q_ASSERT_X(QThread::currentThread() == object->thread(), object->metaObject()->className(),
               "changed from a thread other than its own");
}
