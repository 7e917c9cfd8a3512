#include "session/copyresult.h"

#include "app/statusline.h"
#include "app/userdialogs.h"
#include "common/sorvoerror.h"
#include "music/copyreport.h"
#include "photos/photoexport.h"

void FinishCopy(const TCopyReport &report, const QString &folder, IStatusLine &status, ITransferLogView &log,
                IUserDialogs &dialogs)
{
    status.SetStatusText(report.FStatusText);
    if (report.HasLogRows())
        log.ShowTransferLog(report);
    if (report.RanToItsEnd())
        dialogs.ShellOpen(folder);
    if (!report.FListingError.isEmpty())
        throw ESorvoError(report.FListingError);
}

void FinishPhotoExport(const TPhotoExportResult &result, const QString &folder, IStatusLine &status,
                       IUserDialogs &dialogs)
{
    status.SetStatusText(result.FStatusText);
    for (const QString &warning : result.FWarnings)
        dialogs.Warning(warning);
    if (result.FOpensFolder)
        dialogs.ShellOpen(folder);
}
