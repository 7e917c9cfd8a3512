#pragma once

#include "app/progress.h"

/// Progress on the terminal: one line on standard error, redrawn in place when it is a terminal.
class TConsoleProgress : public IProgressRunner
{
protected:
    int Run(const QString &title, int minimum, int maximum, const TProgressStep &step) override;
};

/// The signal (SIGINT, SIGTERM, SIGHUP) that stopped the last progress run, 0 when none did.
int ConsoleStopSignal();
/// From now on a stop signal outside a progress run does not end the program half way: it is kept, and the
/// next run stops at once (a second such signal ends the program). Called once before a command runs.
void DeferStopSignals();
