#include "cli/consoleprogress.h"

#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

/// A stop signal while no progress run is going on (reading the player, committing a note chain,
/// exiting) must not cut the command off half way.
class TstStopSignals : public QObject
{
    Q_OBJECT
private slots:
    void secondSignalEndsTheProgram();
    void signalBetweenRunsStopsTheNextRun();
};

void TstStopSignals::secondSignalEndsTheProgram()
{
#if defined(__SANITIZE_THREAD__)
    QSKIP("ThreadSanitizer delivers signals raised in a handler its own way");
#endif
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        DeferStopSignals();
        std::raise(SIGTERM); // kept
        std::raise(SIGTERM); // the user insists
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
}

void TstStopSignals::signalBetweenRunsStopsTheNextRun()
{
    DeferStopSignals();
    std::raise(SIGTERM); // the program goes on
    TConsoleProgress progress;
    bool cancelled = false;
    progress.RunWithProgress(u"run"_s, 0, 3,
                             [&](TProgressContext &context) { cancelled = context.Cancelled(); });
    QVERIFY(cancelled);
    QCOMPARE(ConsoleStopSignal(), SIGTERM);
}

QTEST_GUILESS_MAIN(TstStopSignals)
#include "tst_stopsignals.moc"
