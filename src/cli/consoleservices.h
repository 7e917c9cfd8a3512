#pragma once

#include "app/statusline.h"
#include "session/copyresult.h"

#include <functional>

/// The status line and the transfer log on the command line: status lines go to standard error, the
/// transfer log is printed when the command asks for it.
class TConsoleServices : public IStatusLine, public ITransferLogView
{
public:
    void SetStatusText(const QString &text) override;
    void ShowProgressText(int position, int total, const QString &message) override;
    void ShowTransferLog(const TCopyReport &report) override;

    /// Prints the transfer log; may be empty.
    std::function<void(const TCopyReport &report)> FOnTransferLog;
};
