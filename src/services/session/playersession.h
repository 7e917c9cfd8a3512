#pragma once

#include "app/messages.h"
#include "app/progress.h"
#include "device/kiruipod.h"
#include "device/playerinfo.h"
#include "music/copyreport.h"
#include "music/itunesdbloader.h"
#include "music/itxmakelibrary.h"
#include "news/newssitemodel.h"
#include "notes/notelist.h"
#include "photos/artworkdbloader.h"
#include "notes/textimport.h"
#include "pim/pimcommands.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <exception>
#include <memory>
#include <stop_token>

class IDriveTable;
class TBackgroundTask;
class IStatusLine;
class IUserDialogs;
class TKiruIPodINI;


/// What a recognition found: the player and the databases read from it.
struct TRecognition
{
    bool FFound = false;
    bool FStopped = false; // asked to stop before it was done: nothing found
    TPlayerInfo FPlayer;
    std::shared_ptr<TITunesDBLoader> FSongs;    // never null once found
    std::shared_ptr<TArtworkDBLoader> FArtwork; // never null once found
    QStringList FWarnings; // told to the user when the player is taken (Play Counts not used, artwork not read)
};

/// How a recognition started with StartRecognition ended.
struct TRecognitionEnd
{
    bool FFound = false;
    bool FStopped = false;
    bool FEndedEarly = false; // the song database ended early: what came before was read
    int FSongs = 0;
    std::exception_ptr FError; // what the reading raised; null when none
};

/// Finds the player (honouring the drive lock) and reads its song database, or scans its music folder,
/// and its artwork database. Touches nothing but the locator and asks nothing, so it may run on a worker
/// thread while the window goes on; the folder walks and the database walk end early once `stop` is
/// asked (FStopped). Reader errors propagate.
TRecognition RecognizePlayer(TKiruIPOD &locator, std::stop_token stop = {});
/// Reads the photo database of a player; null when it has none. May run on a worker thread.
std::shared_ptr<TArtworkDBLoader> ReadPhotoDatabase(const TPlayerInfo &player);

/// Owns what is known of the attached player: the recognised player, its song, artwork and photo
/// databases, its notes, contacts, events and to-do lists, the news sites, and the last copy's report.
/// Says what changed by signals; the window's models and the command line listen to them.
class TPlayerSession : public QObject
{
    Q_OBJECT
public:
    /// `dialogs` receives the readers' and commands' messages; `settings` (may be null) holds the
    /// drive lock and the news sites.
    TPlayerSession(IDriveTable &drives, IUserDialogs &dialogs, TKiruIPodINI *settings,
                   const QString &modelFile = TMPlayerChecker::DefaultModelFile(), QObject *parent = nullptr);
    ~TPlayerSession() override;

    TKiruIPOD &Locator() { return FLocator; }
    IDriveTable &Drives() { return FDrives; }
    IUserDialogs &Dialogs() { return FDialogs; }
    /// Status-line messages of the lists' loaders; none by default.
    void SetStatusLine(IStatusLine *status) { FStatus = status; }
    IStatusLine *StatusLine() const { return FStatus; }
    const TLagugae &Messages() const { return TLagugae::Shared(); }

    // The player
    bool Connected() const { return FPlayer.Recognized(); }
    const TPlayerInfo &Player() const { return FPlayer; }
    /// The whole recognition, here and now (the command line); false when there is no player.
    bool Recognize();
    /// The whole recognition on a worker thread (the window); false, and nothing started, while one is
    /// running. Its progress comes as recognitionProgress; at its end the player is taken (Adopt) and
    /// recognitionEnded is emitted, on this object's thread.
    bool StartRecognition();
    bool Recognizing() const;
    /// Asks running work (the recognition) to stop and waits until it has; its end is still reported.
    void Stop();
    /// Finds the player without reading its databases (commands that need only its folders).
    bool FindPlayer();
    /// Takes what a recognition found: tells its warnings, emits playerFound and songsLoaded, or
    /// nothing when no player was found.
    void Adopt(TRecognition recognition);
    /// Forgets the player and everything read from it; emits playerLost when there was one.
    void Reset();

    // The databases
    const TITunesDBLoader &SongDatabase() const { return *FSongs; }
    const TITBSongList &Songs() const { return FSongs->FSongs; }
    /// The song database for work running elsewhere, which keeps it alive while the session moves on.
    std::shared_ptr<const TITunesDBLoader> SharedSongs() const { return FSongs; }
    const TArtworkDBLoader &Artwork() const { return *FArtwork; }
    std::shared_ptr<const TArtworkDBLoader> SharedArtwork() const { return FArtwork; }
    const TArtworkDBLoader &Photos() const { return *FPhotos; }
    std::shared_ptr<const TArtworkDBLoader> SharedPhotos() const { return FPhotos; }
    bool PhotosLoaded() const { return FPhotosLoaded; }
    /// Reads the photo database here and now; emits photosLoaded.
    void LoadPhotos();
    /// Takes a photo database read elsewhere (null: the player has none); emits photosLoaded.
    void SetPhotos(std::shared_ptr<TArtworkDBLoader> photos);

    // The lists on the player, read when first asked for after a recognition
    const QList<TNoteRow> &Notes() const { return FNotes; }
    bool NotesLoaded() const { return FNotesLoaded; }
    void LoadNotes();
    const QList<TContactRow> &Contacts() const { return FContacts; }
    bool ContactsLoaded() const { return FContactsLoaded; }
    void LoadContacts();
    const QList<TCalendarRow> &Events() const { return FEvents; }
    bool EventsLoaded() const { return FEventsLoaded; }
    void LoadEvents();
    const QList<TTaskRow> &Tasks() const { return FTasks; }
    bool TasksLoaded() const { return FTasksLoaded; }
    void LoadTasks();

    /// Events and to-do items together: a calendar file may hold both.
    void LoadCalendar();

    /// The notes commands over the player's notes folder, with the session's status line.
    TNoteCommands NoteCommands();
    /// The contacts, events and tasks commands over the player's folders, with the session's status line.
    TPimCommands PimCommands();

    // Changes to the lists on the player. Each does the file work through the list's commands, then
    // reads the changed list again and emits its signal, also when the work failed half way.
    /// Asks, deletes the notes of the rows and cleans empty sub-folders; false when nothing was done.
    bool DeleteNotes(const QList<TNoteRow> &rows);
    /// Writes the record (new when `path` is empty); returns the path written.
    QString SaveContact(const QString &path, const TIpodVCF &record);
    QString SaveEvent(const QString &path, const TIpodVCal &record);
    QString SaveTask(const QString &path, const TVTodoObj &record);
    /// Asks, then deletes the files of the rows (whole, also those holding several entries).
    bool DeleteContacts(const QStringList &files);
    bool DeleteEvents(const QStringList &files);
    bool DeleteTasks(const QStringList &files);
    /// Deletes the calendar files whose every entry ended before the threshold, after asking.
    int DeleteExpired(TCalendarList list, const QStringList &files, TDateTime threshold);
    /// Brings files onto the player as notes, contacts or calendar files (the importer set up by the
    /// caller with its dialogs); returns the number imported.
    int Import(TTextImporter &importer, const QStringList &paths, TImportKind kind);

    // The news sites
    /// The site list, as the news tab shows it.
    TNewsSiteModel &NewsSites() { return *FNewsSites; }
    /// The site rows changed (edited, ticked, stamped by a download): emits newsSitesChanged.
    void NewsSitesEdited();
    /// Keeps the site rows in the settings (they are written with them).
    void StoreNewsSites();

    // Copies
    const TCopyReport &LastCopy() const { return FLastCopy; }
    /// Keeps a finished copy's report; emits copyFinished.
    void SetCopyReport(const TCopyReport &report);
    /// The listing of every copy of the session ("iPodLibrary.TXT").
    TITXMakeLibrary &Library() { return FLibrary; }

signals:
    /// From the worker thread: connect with a queued (or automatic) connection.
    void recognitionProgress(qint64 position, qint64 total, const QString &message);
    void recognitionEnded(const TRecognitionEnd &end);
    void playerFound(const TPlayerInfo &player);
    void playerLost();
    void songsLoaded();
    void photosLoaded();
    void notesChanged();
    void contactsChanged();
    void calendarChanged(); // events or to-do items
    void newsSitesChanged();
    void copyFinished(const TCopyReport &report);

private:
    IDriveTable &FDrives;
    IUserDialogs &FDialogs;
    TKiruIPodINI *FSettings;
    IStatusLine *FStatus = nullptr;
    TKiruIPOD FLocator;
    TBackgroundTask *FRecognition; // a child of the session
    std::stop_source FStop;

    TPlayerInfo FPlayer;
    std::shared_ptr<TITunesDBLoader> FSongs;
    std::shared_ptr<TArtworkDBLoader> FArtwork;
    std::shared_ptr<TArtworkDBLoader> FPhotos;
    bool FPhotosLoaded = false;
    QList<TNoteRow> FNotes;
    QList<TContactRow> FContacts;
    QList<TCalendarRow> FEvents;
    QList<TTaskRow> FTasks;
    bool FNotesLoaded = false, FContactsLoaded = false, FEventsLoaded = false, FTasksLoaded = false;
    TNewsSiteModel *FNewsSites; // a child of the session
    TCopyReport FLastCopy;
    TITXMakeLibrary FLibrary;
};
Q_DECLARE_METATYPE(TRecognitionEnd)
