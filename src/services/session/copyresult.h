#pragma once

class IStatusLine;
class IUserDialogs;
class QString;
struct TCopyReport;
struct TPhotoExportResult;

/// Where a copy's failures are shown: the window's transfer log, or the terminal.
class ITransferLogView
{
public:
    virtual ~ITransferLogView() = default;
    /// Shows the songs that were not copied, or were copied without their tags.
    virtual void ShowTransferLog(const TCopyReport &report) = 0;
};

/// What follows a copy, on the thread of whoever started it: the status text, the transfer log when some
/// copies failed, the folder opened after a run that went to its end and put something there (never after a
/// stop). A listing that could not be saved is raised last (ESorvoError), once the rest was shown.
void FinishCopy(const TCopyReport &report, const QString &folder, IStatusLine &status, ITransferLogView &log,
                IUserDialogs &dialogs);

/// What follows a photo export: the status text, a warning for pictures not read or not copied, the folder
/// opened after a run that went to its end and wrote something.
void FinishPhotoExport(const TPhotoExportResult &result, const QString &folder, IStatusLine &status,
                       IUserDialogs &dialogs);

/// OK in a copy's settings: true when the destination folder exists, or the user agreed to create it and it
/// was made (or at least attempted); false when the user said No.
bool ConfirmDestinationFolder(const QString &folder, IUserDialogs &dialogs);
