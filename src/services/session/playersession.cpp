#include "session/playersession.h"

#include "app/messages.h"
#include "app/settings.h"
#include "app/userdialogs.h"
#include "music/musicfolderscan.h"
#include "notes/textimport.h"
#include "pim/pimcommands.h"
#include "platform/playerpaths.h"

#include <QFileInfo>

#include <functional>

using namespace Qt::Literals::StringLiterals;

TRecognition RecognizePlayer(TKiruIPOD &locator, IUserDialogs *dialogs)
{
    TRecognition result;
    if (!locator.FindPlayer())
        return result;
    const TPlayerInfo &player = locator.Player();
    auto songs = std::make_shared<TITunesDBLoader>();
    songs->FOnProgress = locator.FOnProgress;
    if (QFileInfo(player.FSongDBFile).isFile()) {
        songs->LoadFromFile(player.FSongDBFile);
        songs->FRecordedPlays.LoadFromFile(
            TPlayerPaths(player.FRoot).Resolve(u"iPod_Control/iTunes/Play Counts"_s));
        songs->FRecordedPlays.ApplyTo(songs->FSongs);
        if (dialogs && !songs->FRecordedPlays.FWarning.isEmpty())
            dialogs->Warning(songs->FRecordedPlays.FWarning);
    } else
        ScanMusicFolder(*songs, player.FMusicDir, player.FRoot);
    songs->FOnProgress = nullptr;
    auto artwork = std::make_shared<TArtworkDBLoader>(dialogs);
    if (QFileInfo(player.FArtworkDBFile).isFile())
        artwork->LoadFromFile(player.FArtworkDBFile);
    result.FFound = true;
    result.FPlayer = player;
    result.FSongs = std::move(songs);
    result.FArtwork = std::move(artwork);
    return result;
}

std::shared_ptr<TArtworkDBLoader> ReadPhotoDatabase(const TPlayerInfo &player, IUserDialogs *dialogs)
{
    const QString file = player.FPhotoDBFile;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return nullptr;
    auto photos = std::make_shared<TArtworkDBLoader>(dialogs);
    photos->LoadFromFile(file);
    return photos;
}

namespace {
/// Runs a command that changes files of a list and reads the list again afterwards, also when the
/// command failed half way: what it wrote before the failure is on the player.
template <typename TCommand>
auto ThenReload(TCommand command, const std::function<void()> &reload)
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
} // namespace

TPlayerSession::TPlayerSession(IDriveTable &drives, IUserDialogs &dialogs, TKiruIPodINI *settings,
                               const QString &modelFile, QObject *parent)
    : QObject(parent), FDrives(drives), FDialogs(dialogs), FSettings(settings),
      FMessages(std::make_unique<TLagugae>()),
      FLocator(drives, &dialogs, modelFile), FSongs(std::make_shared<TITunesDBLoader>()),
      FArtwork(std::make_shared<TArtworkDBLoader>(&dialogs)),
      FPhotos(std::make_shared<TArtworkDBLoader>(&dialogs)), FNewsSites(new TNewsSiteModel(this))
{
    if (FSettings) {
        FLocator.UseDriveLock(*FSettings);
        FNewsSites->LoadFromSettings(FSettings->FSiteList);
    }
}

TPlayerSession::~TPlayerSession() = default;

bool TPlayerSession::Recognize()
{
    Reset();
    if (FSettings)
        FLocator.UseDriveLock(*FSettings);
    TRecognition recognition = RecognizePlayer(FLocator, &FDialogs);
    const bool found = recognition.FFound;
    Adopt(std::move(recognition));
    return found;
}

bool TPlayerSession::FindPlayer()
{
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
    if (!recognition.FFound)
        return;
    Reset();
    FPlayer = recognition.FPlayer;
    FSongs = std::move(recognition.FSongs);
    FArtwork = std::move(recognition.FArtwork);
    emit playerFound(FPlayer);
    emit songsLoaded();
}

void TPlayerSession::Reset()
{
    const bool had = Connected();
    // Sites added or edited since the start are kept in the settings before the player goes.
    StoreNewsSites();
    FPlayer = TPlayerInfo();
    FLocator.Clear();
    FSongs = std::make_shared<TITunesDBLoader>();
    FArtwork = std::make_shared<TArtworkDBLoader>(&FDialogs);
    FPhotos = std::make_shared<TArtworkDBLoader>(&FDialogs);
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
    SetPhotos(ReadPhotoDatabase(FPlayer, &FDialogs));
}

void TPlayerSession::SetPhotos(std::shared_ptr<TArtworkDBLoader> photos)
{
    FPhotos = photos ? std::move(photos) : std::make_shared<TArtworkDBLoader>(&FDialogs);
    FPhotosLoaded = true;
    emit photosLoaded();
}

void TPlayerSession::LoadNotes()
{
    FNotes = NoteCommands().LoadNoteList();
    FNotesLoaded = true;
    emit notesChanged();
}

TNoteCommands TPlayerSession::NoteCommands()
{
    return TNoteCommands(FPlayer.FNotesDir, FDialogs, FStatus, FMessages.get());
}

TPimCommands TPlayerSession::PimCommands()
{
    return TPimCommands(FPlayer.FContactsDir, FPlayer.FCalendarsDir, FDialogs, FStatus, FMessages.get());
}

void TPlayerSession::LoadContacts()
{
    FContacts = PimCommands().LoadContactList();
    FContactsLoaded = true;
    emit contactsChanged();
}

void TPlayerSession::LoadEvents()
{
    FEvents = PimCommands().LoadEventList();
    FEventsLoaded = true;
    emit calendarChanged();
}

void TPlayerSession::LoadTasks()
{
    FTasks = PimCommands().LoadTaskList();
    FTasksLoaded = true;
    emit calendarChanged();
}

void TPlayerSession::LoadCalendar()
{
    LoadEvents();
    LoadTasks();
}

bool TPlayerSession::DeleteNotes(const QList<TNoteRow> &rows)
{
    return ThenReload([&] { return NoteCommands().DeleteSelectedNotes(rows); }, [this] { LoadNotes(); });
}

QString TPlayerSession::SaveContact(const QString &path, const TIpodVCF &record)
{
    return ThenReload([&] { return PimCommands().SaveContact(path, record); }, [this] { LoadContacts(); });
}

QString TPlayerSession::SaveEvent(const QString &path, const TIpodVCal &record)
{
    return ThenReload([&] { return PimCommands().SaveEvent(path, record); }, [this] { LoadEvents(); });
}

QString TPlayerSession::SaveTask(const QString &path, const TVTodoObj &record)
{
    return ThenReload([&] { return PimCommands().SaveTask(path, record); }, [this] { LoadTasks(); });
}

bool TPlayerSession::DeleteContacts(const QStringList &files)
{
    return ThenReload([&] { return PimCommands().DeleteSelectedContacts(files); },
                      [this] { LoadContacts(); });
}

bool TPlayerSession::DeleteEvents(const QStringList &files)
{
    // A file holding events and to-dos goes whole: both lists are read again.
    return ThenReload([&] { return PimCommands().DeleteSelectedEvents(files); }, [this] { LoadCalendar(); });
}

bool TPlayerSession::DeleteTasks(const QStringList &files)
{
    return ThenReload([&] { return PimCommands().DeleteSelectedTasks(files); }, [this] { LoadCalendar(); });
}

int TPlayerSession::DeleteExpired(TCalendarList list, const QStringList &files, TDateTime threshold)
{
    return ThenReload([&] { return PimCommands().DeleteExpired(list, files, threshold); },
                      [this] { LoadCalendar(); });
}

int TPlayerSession::Import(TTextImporter &importer, const QStringList &paths, TImportKind kind)
{
    importer.SetDevice(FPlayer);
    const std::function<void()> reload = kind == ikContact    ? std::function<void()>([this] { LoadContacts(); })
                                         : kind == ikCalendar ? std::function<void()>([this] { LoadCalendar(); })
                                                              : std::function<void()>([this] { LoadNotes(); });
    return ThenReload([&] { return importer.ImportFiles(paths, kind); }, reload);
}

void TPlayerSession::NewsSitesEdited()
{
    emit newsSitesChanged();
}

void TPlayerSession::StoreNewsSites()
{
    if (FSettings)
        FNewsSites->StoreToSettings(FSettings->FSiteList);
}

void TPlayerSession::SetCopyReport(const TCopyReport &report)
{
    FLastCopy = report;
    emit copyFinished(FLastCopy);
}
