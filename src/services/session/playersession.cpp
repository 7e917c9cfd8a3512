#include "session/playersession.h"

#include "app/backgroundtask.h"
#include "app/messages.h"
#include "app/settings.h"
#include "app/userdialogs.h"
#include "common/ownthread.h"
#include "music/musicfolderscan.h"
#include "notes/textimport.h"
#include "pim/pimcommands.h"
#include "platform/playerpaths.h"

#include <QFileInfo>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {
/// Reads the song database (or scans the music folder) and the artwork database of a found player into
/// `result`; the song reads end with EStopped once `stop` is asked.
void ReadPlayer(const TKiruIPOD &locator, std::stop_token stop, TRecognition &result)
{
    const TPlayerInfo &player = locator.Player();
    auto songs = std::make_shared<TITunesDBLoader>();
    songs->FOnProgress = locator.FOnProgress;
    songs->FStop = stop;
    if (QFileInfo(player.FSongDBFile).isFile()) {
        songs->LoadFromFile(player.FSongDBFile);
        songs->FRecordedPlays.LoadFromFile(
            TPlayerPaths(player.FRoot).Resolve(u"iPod_Control/iTunes/Play Counts"_s));
        songs->FRecordedPlays.ApplyTo(songs->FSongs);
        if (!songs->FRecordedPlays.FWarning.isEmpty())
            result.FWarnings.append(songs->FRecordedPlays.FWarning);
    } else
        ScanMusicFolder(*songs, player.FMusicDir, player.FRoot);
    songs->FOnProgress = nullptr;
    songs->FStop = {};
    auto artwork = std::make_shared<TArtworkDBLoader>();
    if (QFileInfo(player.FArtworkDBFile).isFile()) {
        artwork->LoadFromFile(player.FArtworkDBFile);
        if (!artwork->FWarning.isEmpty())
            result.FWarnings.append(artwork->FWarning);
    }
    result.FFound = true;
    result.FPlayer = player;
    result.FSongs = std::move(songs);
    result.FArtwork = std::move(artwork);
}
} // namespace

TRecognition RecognizePlayer(TKiruIPOD &locator, std::stop_token stop)
{
    // The locator keeps no token of a finished run: a later FindPlayer must not stop at once.
    struct TTokenLent
    {
        TKiruIPOD &FLocator;
        ~TTokenLent() { FLocator.SetStopToken({}); }
    } lent{locator};
    locator.SetStopToken(stop);
    TRecognition result;
    try {
        if (locator.FindPlayer())
            ReadPlayer(locator, stop, result);
    } catch (const EStopped &) {
        locator.Clear();
        result = TRecognition();
        result.FStopped = true;
    }
    return result;
}

std::shared_ptr<TArtworkDBLoader> ReadPhotoDatabase(const TPlayerInfo &player)
{
    const QString file = player.FPhotoDBFile;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return nullptr;
    auto photos = std::make_shared<TArtworkDBLoader>();
    photos->LoadFromFile(file);
    return photos;
}

namespace {
/// Runs a command that changes files of a list and reads the list again afterwards, also when the
/// command failed half way: what it wrote before the failure is on the player.
template <typename TCommand> auto ThenReload(TCommand command, const std::function<void()> &reload)
{
    try {
        auto result = command();
        reload();
        return result;
    } catch (...) {
        reload();
        throw;
    }
}

/// Shows a deletion's warnings; true when the user agreed to it.
bool Shown(IUserDialogs &dialogs, const TPimCommands::TDeleteOutcome &outcome)
{
    for (const QString &warning : outcome.FWarnings)
        dialogs.Warning(warning);
    return outcome.FConfirmed;
}
} // namespace

TPlayerSession::TPlayerSession(IDriveTable &drives, IUserDialogs &dialogs, TKiruIPodINI *settings,
                               const QString &modelFile, QObject *parent)
    : QObject(parent), FDrives(drives), FDialogs(dialogs), FSettings(settings), FLocator(drives, modelFile),
      FRecognition(new TBackgroundTask(this)), FSongs(std::make_shared<TITunesDBLoader>()),
      FArtwork(std::make_shared<TArtworkDBLoader>()), FPhotos(std::make_shared<TArtworkDBLoader>()),
      FNewsSites(new TNewsSiteModel(this))
{
    if (FSettings) {
        FLocator.UseDriveLock(*FSettings);
        FNewsSites->LoadFromSettings(FSettings->FSiteList);
    }
}

TPlayerSession::~TPlayerSession()
{
    // The worker reads the locator and reports through this object: it ends before they go.
    Stop();
}

bool TPlayerSession::Recognize()
{
    AssertOwnThread(this);
    Reset();
    if (FSettings)
        FLocator.UseDriveLock(*FSettings);
    TRecognition recognition = RecognizePlayer(FLocator);
    const bool found = recognition.FFound;
    Adopt(std::move(recognition));
    return found;
}

bool TPlayerSession::StartRecognition()
{
    AssertOwnThread(this);
    if (FRecognition->Running())
        return false;
    if (FSettings)
        FLocator.UseDriveLock(*FSettings);
    FStop = std::stop_source();
    // The locator reports from the worker; the signal reaches the receivers by queued calls.
    FLocator.SetOnProgress([this](qint64 position, qint64 total, const QString &message) {
        emit recognitionProgress(position, total, message);
    });
    auto result = std::make_shared<TRecognition>();
    FRecognition->Start(
        [this, result, stop = FStop.get_token()] { *result = RecognizePlayer(FLocator, stop); },
        [this, result](std::exception_ptr error) {
            FLocator.SetOnProgress({});
            TRecognitionEnd end;
            end.FError = error;
            end.FStopped = result->FStopped;
            if (error || !result->FFound) {
                // A damaged database leaves no half-read player behind.
                FLocator.Clear();
            } else {
                end.FFound = true;
                end.FEndedEarly = result->FSongs->FEndedEarly;
                end.FSongs = result->FSongs->FSongs.Count();
                Adopt(std::move(*result));
            }
            emit recognitionEnded(end);
        });
    return true;
}

bool TPlayerSession::Recognizing() const
{
    return FRecognition->Running();
}

void TPlayerSession::Stop()
{
    FStop.request_stop();
    FRecognition->Wait();
}

bool TPlayerSession::FindPlayer()
{
    AssertOwnThread(this);
    Reset();
    if (FSettings)
        FLocator.UseDriveLock(*FSettings);
    if (!FLocator.FindPlayer())
        return false;
    FPlayer = FLocator.Player();
    emit playerFound(FPlayer);
    return true;
}

void TPlayerSession::Adopt(TRecognition recognition)
{
    AssertOwnThread(this);
    if (!recognition.FFound)
        return;
    Reset();
    for (const QString &warning : std::as_const(recognition.FWarnings))
        FDialogs.Warning(warning);
    FPlayer = recognition.FPlayer;
    FSongs = std::move(recognition.FSongs);
    FArtwork = std::move(recognition.FArtwork);
    emit playerFound(FPlayer);
    emit songsLoaded();
}

void TPlayerSession::Reset()
{
    AssertOwnThread(this);
    const bool had = Connected();
    // Sites added or edited since the start are kept in the settings before the player goes.
    StoreNewsSites();
    FPlayer = TPlayerInfo();
    FLocator.Clear();
    FSongs = std::make_shared<TITunesDBLoader>();
    FArtwork = std::make_shared<TArtworkDBLoader>();
    FPhotos = std::make_shared<TArtworkDBLoader>();
    FPhotosLoaded = false;
    FNotes.clear();
    FContacts.clear();
    FEvents.clear();
    FTasks.clear();
    FNotesLoaded = FContactsLoaded = FEventsLoaded = FTasksLoaded = false;
    FLastCopy = TCopyReport();
    if (had)
        emit playerLost();
}

void TPlayerSession::LoadPhotos()
{
    AssertOwnThread(this);
    SetPhotos(ReadPhotoDatabase(FPlayer));
}

void TPlayerSession::SetPhotos(std::shared_ptr<TArtworkDBLoader> photos)
{
    AssertOwnThread(this);
    if (photos && !photos->FWarning.isEmpty())
        FDialogs.Warning(photos->FWarning);
    FPhotos = photos ? std::move(photos) : std::make_shared<TArtworkDBLoader>();
    FPhotosLoaded = true;
    emit photosLoaded();
}

void TPlayerSession::LoadNotes()
{
    AssertOwnThread(this);
    FNotes = NoteCommands().LoadNoteList();
    FNotesLoaded = true;
    emit notesChanged();
}

TNoteCommands TPlayerSession::NoteCommands()
{
    return TNoteCommands(FPlayer.FNotesDir, FDialogs, FStatus, &TLagugae::Shared());
}

TPimCommands TPlayerSession::PimCommands()
{
    return TPimCommands(FPlayer.FContactsDir, FPlayer.FCalendarsDir, FStatus, &TLagugae::Shared());
}

void TPlayerSession::LoadContacts()
{
    AssertOwnThread(this);
    FContacts = PimCommands().LoadContactList();
    FContactsLoaded = true;
    emit contactsChanged();
}

void TPlayerSession::LoadEvents()
{
    AssertOwnThread(this);
    FEvents = PimCommands().LoadEventList();
    FEventsLoaded = true;
    emit calendarChanged();
}

void TPlayerSession::LoadTasks()
{
    AssertOwnThread(this);
    FTasks = PimCommands().LoadTaskList();
    FTasksLoaded = true;
    emit calendarChanged();
}

void TPlayerSession::LoadCalendar()
{
    AssertOwnThread(this);
    LoadEvents();
    LoadTasks();
}

bool TPlayerSession::DeleteNotes(const QList<TNoteRow> &rows)
{
    AssertOwnThread(this);
    return ThenReload([&] { return NoteCommands().DeleteSelectedNotes(rows); }, [this] { LoadNotes(); });
}

QString TPlayerSession::SaveContact(const QString &path, const TIpodVCF &record)
{
    AssertOwnThread(this);
    return ThenReload([&] { return PimCommands().SaveContact(path, record); }, [this] { LoadContacts(); });
}

QString TPlayerSession::SaveEvent(const QString &path, const TIpodVCal &record)
{
    AssertOwnThread(this);
    return ThenReload([&] { return PimCommands().SaveEvent(path, record); }, [this] { LoadEvents(); });
}

QString TPlayerSession::SaveTask(const QString &path, const TVTodoObj &record)
{
    AssertOwnThread(this);
    return ThenReload([&] { return PimCommands().SaveTask(path, record); }, [this] { LoadTasks(); });
}

bool TPlayerSession::DeleteContacts(const QStringList &files)
{
    AssertOwnThread(this);
    return ThenReload(
        [&] { return Shown(FDialogs, PimCommands().DeleteSelectedContacts(files, ConfirmYesNo(FDialogs))); },
        [this] { LoadContacts(); });
}

bool TPlayerSession::DeleteEvents(const QStringList &files)
{
    AssertOwnThread(this);
    // A file holding events and to-dos goes whole: both lists are read again.
    return ThenReload(
        [&] { return Shown(FDialogs, PimCommands().DeleteSelectedEvents(files, ConfirmYesNo(FDialogs))); },
        [this] { LoadCalendar(); });
}

bool TPlayerSession::DeleteTasks(const QStringList &files)
{
    AssertOwnThread(this);
    return ThenReload(
        [&] { return Shown(FDialogs, PimCommands().DeleteSelectedTasks(files, ConfirmYesNo(FDialogs))); },
        [this] { LoadCalendar(); });
}

int TPlayerSession::DeleteExpired(TCalendarList list, const QStringList &files, TDateTime threshold)
{
    AssertOwnThread(this);
    return ThenReload(
        [&] {
            TPimCommands commands = PimCommands();
            const TPimCommands::TExpiredScan scan = commands.ScanExpired(files, threshold);
            for (const QString &warning : TPimCommands::ExpiredScanWarnings(scan))
                FDialogs.Warning(warning);
            const TPimCommands::TDeleteOutcome outcome =
                commands.DeleteExpired(list, scan, ConfirmOkCancel(FDialogs));
            Shown(FDialogs, outcome);
            return outcome.FDeleted;
        },
        [this] { LoadCalendar(); });
}

int TPlayerSession::Import(TTextImporter &importer, const QStringList &paths, TImportKind kind)
{
    AssertOwnThread(this);
    importer.SetDevice(FPlayer);
    return ThenReload([&] { return importer.ImportFiles(paths, kind); },
                      [this, kind] {
                          if (kind == ikContact)
                              LoadContacts();
                          else if (kind == ikCalendar)
                              LoadCalendar();
                          else
                              LoadNotes();
                      });
}

void TPlayerSession::NewsSitesEdited()
{
    AssertOwnThread(this);
    emit newsSitesChanged();
}

void TPlayerSession::StoreNewsSites()
{
    AssertOwnThread(this);
    if (FSettings)
        FNewsSites->StoreToSettings(FSettings->FSiteList);
}

void TPlayerSession::SetCopyReport(const TCopyReport &report)
{
    AssertOwnThread(this);
    FLastCopy = report;
    emit copyFinished(FLastCopy);
}
