#include "recordingprogress.h"

#include <QThread>

#include <exception>
#include <memory>

namespace {
class TRecordingContext : public TProgressContext
{
public:
    TRecordingContext(TRecordingProgress::TRun &run, int cancelAt, std::function<void(int)> onCheck)
        : FRun(run), FCancelAt(cancelAt), FOnCheck(std::move(onCheck))
    {}
    void SetPosition(int position) override
    {
        FPosition = position;
        FRun.positions << position;
    }
    int Position() const override { return FPosition; }
    void SetMaximum(int maximum) override { FRun.maximum = maximum; }
    void SetLabel(const QString &text) override { FRun.labels << text; }
    bool Cancelled() const override
    {
        ++FRun.cancelChecks;
        if (FOnCheck)
            FOnCheck(FRun.cancelChecks);
        return FCancelAt >= 0 && FRun.cancelChecks >= FCancelAt;
    }
    int FPosition = 0;

private:
    TRecordingProgress::TRun &FRun;
    int FCancelAt;
    std::function<void(int)> FOnCheck;
};
} // namespace

int TRecordingProgress::Run(const QString &title, int minimum, int maximum, const TProgressStep &step)
{
    TRun run{title, minimum, maximum, {}, {}, 0, 0};
    TRecordingContext context(run, FCancelAtCheck, FOnCancelCheck);
    context.FPosition = minimum;
    // The step runs on a worker thread of its own, as in the window, so that a step touching a model or
    // the session trips their thread checks here too.
    if (step) {
        std::exception_ptr error;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            try {
                step(context);
            } catch (...) {
                error = std::current_exception();
            }
        }));
        worker->start();
        worker->wait();
        if (error)
            std::rethrow_exception(error);
    }
    run.result = context.Position();
    FRuns.append(run);
    return run.result;
}
