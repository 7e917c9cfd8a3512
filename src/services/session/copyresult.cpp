#include "session/copyresult.h"

#include "app/statusline.h"
#include "app/userdialogs.h"
#include "common/format.h"
#include "common/sorvoerror.h"
#include "music/copyreport.h"
#include "photos/photoexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

bool ConfirmDestinationFolder(const QString &folder, IUserDialogs &dialogs)
{
    if (QFileInfo(folder).isDir())
        return true;
    const TDialogAnswer answer = dialogs.AskYesNo(
        Format(QCoreApplication::translate("TCopyDestination",
                                           "フォルダ[ %s ]は存在しません。作成してもよろしいですか？"),
               {QDir::toNativeSeparators(folder)}));
    if (answer == TDialogAnswer::No)
        return false;
    QDir().mkpath(folder);
    return true;
}
