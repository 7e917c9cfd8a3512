#pragma once

#include "app/settings.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class IProgressRunner;
class TKiruStringList;
class TProgressContext;

/// Downloads the ticked news sites and writes each onto the player as a chain of linked notes.
class TNewsDownloader
{
    Q_DECLARE_TR_FUNCTIONS(TNewsDownloader)

public:
    explicit TNewsDownloader(const TKiruIPodINI &settings);

    /// The warning its callers show before a download when the computer is offline; empty when online.
    QString OfflineWarning() const;
    /// The download command: the progress run over every row, which goes on when offline. The notes it
    /// wrote are on the player even when it raises.
    void Download(QList<TSiteRow> &rows, const QString &notesFolder, IProgressRunner &progress);
    /// What the last run did, for the status line: notes written, stopped, characters lost, sites failed.
    QString Outcome() const;
    /// One pass over the rows inside a progress display; stamps the rows that were fetched.
    void DownloadStep(QList<TSiteRow> &rows, const QString &notesFolder, TProgressContext &context);

    /// Where the news notes go; raises ESorvoError for a save folder that would leave the notes folder.
    QString DestinationFolder(const QString &notesFolder) const;
    /// "RDFData" next to the program when that folder is writable, else in the user's cache folder.
    static QString DefaultWorkFolder();
    /// The caption as one file name: refused characters become blanks, nothing usable gives "news".
    static QString SafeCaption(const QString &caption);

    QString FWorkFolder; // empty: DefaultWorkFolder()
    std::function<bool()> FIsOnline;
    int FIdleTimeoutSeconds = 60;
    /// No site may hold the run longer than this, however slowly it keeps sending.
    int FTotalTimeoutSeconds = 120;
    qint64 FMaxBytes = qint64(32) * 1024 * 1024;
    /// Full paths of the notes written by the last run.
    QStringList FWrittenNotes;
    /// "[ site ]を取得できませんでした (reason)" for every ticked site the last run could not turn into
    /// notes.
    QStringList FFailures;
    /// "[ site ] の次の文字は…「?」に置き換えました: é ü" for every site whose notes lost characters that
    /// Shift-JIS cannot hold.
    QStringList FLostCharacters;
    /// Messages for the user from the last run, in the order they arose: a site whose text has a line
    /// too long for any note.
    QStringList FWarnings;
    /// The user stopped the last run before its end.
    bool FStopped = false;

private:
    /// After a run that was not stopped: removes from the save folder what the run did not write, except
    /// the notes of the sites (titles) that got no new ones.
    void RemoveOldNotes(const QString &dest, const QStringList &unfinished) const;
    /// False with the divider's message in `error` when the text could not be divided.
    bool DivideIntoNotes(const TKiruStringList &lines, const QString &title, const QString &folder,
                         QString &error);

    const TKiruIPodINI &FSettings;
};
