#pragma once

#include "app/statusline.h"
#include "music/copyreport.h"
#include "music/songcopy.h"
#include "music/videocopy.h"
#include "photos/photoexport.h"
#include "session/copyresult.h"

#include <QList>
#include <QStringList>

/// Test double for the status line and the transfer log: records what was asked of them.
class TRecordingServices : public IStatusLine, public ITransferLogView
{
public:
    QStringList FStatusTexts;
    QStringList FProgressTexts; // "position/total message"
    int FTransferLogs = 0;
    /// The report the transfer log was last asked for with.
    TCopyReport FLogReport;

    void SetStatusText(const QString &text) override { FStatusTexts << text; }
    void ShowProgressText(int position, int total, const QString &message) override
    {
        FProgressTexts << QString::number(position) + u'/' + QString::number(total) + u' ' + message;
    }
    void ShowTransferLog(const TCopyReport &report) override
    {
        ++FTransferLogs;
        FLogReport = report;
    }
};

/// A copy as the window and the command line run it: the copy (of videos with the video rules when `videos`),
/// then what follows it (status, transfer log, folder, the listing's failure raised), recorded in `services`
/// and `dialogs`.
inline TCopyReport ExtractAndFinish(const TITBSongList &songs, const QString &root,
                                    const QList<TCopyRow> &rows, const TCopyOptions &options,
                                    IProgressRunner &progress, TRecordingServices &services,
                                    IUserDialogs &dialogs, TITXMakeLibrary *listing, bool videos = false)
{
    const TCopyReport report = videos ? ExtractVideos(songs, root, rows, options, progress, listing)
                                      : ExtractEntries(songs, root, rows, options, progress, listing);
    FinishCopy(report, options.FFolder, services, services, dialogs);
    return report;
}

/// A photo export as the window and the command line run it: the export, then what follows it.
inline TPhotoExportResult ExportPhotosAndFinish(const TArtworkDBLoader &photos,
                                                const QList<TAlbumCheckRow> &rows, const QString &folder,
                                                const QString &playerRoot, TPhotoExportKind kind,
                                                IProgressRunner &progress, TRecordingServices &services,
                                                IUserDialogs &dialogs)
{
    const TPhotoExportResult result = ExportPhotos(photos, rows, folder, playerRoot, kind, progress);
    FinishPhotoExport(result, folder, services, dialogs);
    return result;
}
