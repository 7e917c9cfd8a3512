#include "app/settings.h"
#include "app/userdialogs.h"
#include "common/sorvoerror.h"
#include "session/playersession.h"

#include "devicefixtures.h"
#include "fakedrivetable.h"
#include "fixturefiles.h"
#include "itunesdbwriter.h"
#include "notefiles.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

class TstPlayerSession : public QObject
{
    Q_OBJECT
private slots:
    void recognizeLoadsSongDatabase();
    void recognizeReadsCompressedSongDatabase();
    void recognizeScansMusicFolderWithoutDatabase();
    void findPlayerReadsNoDatabase();
    void recognitionOnAWorkerThread();
    void stopEndsTheRecognition_data();
    void stopEndsTheRecognition();
    void listsReadOnceAndSignalled();
    void commandsReadTheirListAgain_data();
    void commandsReadTheirListAgain();
    void resetForgetsEverything();
    void sharedDatabaseOutlivesReset();

private:
    static bool MakeIPod(const QString &root, int tracks = 0, bool compressed = false);
    QString ModelFile() const { return FDir.path() + u"/none.MCD"_s; }
    QTemporaryDir FDir;
};

bool TstPlayerSession::MakeIPod(const QString &root, int tracks, bool compressed)
{
    TITunesDBWriter writer;
    for (int i = 0; i < tracks; ++i)
        writer.FTracks << TITunesDBWriter::SampleTrack(i);
    writer.AddMasterPlaylist();
    writer.FCompressed = compressed;
    if (compressed && !TouchFile(root + u"/iPod_Control/iTunes/iTunesDB"_s))
        return false;
    return writer.WriteTo(
        root + (compressed ? u"/iPod_Control/iTunes/iTunesCDB"_s : u"/iPod_Control/iTunes/iTunesDB"_s));
}

void TstPlayerSession::recognizeLoadsSongDatabase()
{
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e, 5));
    QVERIFY(TouchFile(e + u"/iPod_Control/Music/F00/a.mp3"_s, 10));
    TFakeDriveTable drives;
    drives.Add(e, true, u"MYPOD"_s, 100, 50);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QSignalSpy found(&session, &TPlayerSession::playerFound);
    QSignalSpy songs(&session, &TPlayerSession::songsLoaded);
    QSignalSpy lost(&session, &TPlayerSession::playerLost);
    QVERIFY(session.Recognize());
    QVERIFY(session.Connected());
    QCOMPARE(session.Songs().Count(), 5);
    QCOMPARE(session.Player().FSongCount, 1);
    QCOMPARE(session.Player().FName, u"MYPOD"_s);
    QCOMPARE(session.Artwork().Count(), 0);
    QCOMPARE(found.size(), 1);
    QCOMPARE(songs.size(), 1);
    QVERIFY(session.Recognize()); // a second recognition does not add the songs twice
    QCOMPARE(session.Songs().Count(), 5);
    QCOMPARE(lost.size(), 1); // the first player was let go first
    QCOMPARE(found.size(), 2);
}

void TstPlayerSession::recognizeReadsCompressedSongDatabase()
{
    // A later player: the songs in iTunesCDB, iTunesDB left empty.
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e, 7, true));
    TFakeDriveTable drives;
    drives.Add(e, true, u"NANO"_s, 100, 50);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QVERIFY(session.Recognize());
    QCOMPARE(session.Songs().Count(), 7);
    QCOMPARE(session.Songs().Items(6).Title(), TITunesDBWriter::SampleTrack(6).strings.first().text);

    // A damaged compressed database reaches the caller as the reader's message, and no player stays.
    QByteArray damaged = ReadFixtureFile(e + u"/iPod_Control/iTunes/iTunesCDB"_s);
    damaged.truncate(damaged.size() / 2);
    QVERIFY(WriteFixtureFile(e + u"/iPod_Control/iTunes/iTunesCDB"_s, damaged));
    try {
        session.Recognize();
        QFAIL("a damaged database was read");
    } catch (const ESorvoError &error) {
        QCOMPARE(error.Message(), u"ヘッダーが不正です"_s);
    }
    QVERIFY(!session.Connected());
    QCOMPARE(session.Songs().Count(), 0);
}

void TstPlayerSession::recognizeScansMusicFolderWithoutDatabase()
{
    QTemporaryDir dir;
    const QString h10 = dir.path() + u"/H"_s;
    QVERIFY(TouchFile(h10 + u"/System/H10.mi4"_s));
    QVERIFY(TouchFile(h10 + u"/Media/Music/readme.txt"_s));
    TFakeDriveTable drives;
    drives.Add(h10, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QVERIFY(session.Recognize());
    QCOMPARE(int(session.Player().FKind), 6);
    QCOMPARE(session.Songs().Count(), 0); // a text file is no song
}

void TstPlayerSession::findPlayerReadsNoDatabase()
{
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e, 3));
    TFakeDriveTable drives;
    drives.Add(e, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QSignalSpy songs(&session, &TPlayerSession::songsLoaded);
    QVERIFY(session.FindPlayer());
    QCOMPARE(session.Player().FRoot, e + u'/');
    QCOMPARE(session.Songs().Count(), 0);
    QCOMPARE(songs.size(), 0);
}

void TstPlayerSession::recognitionOnAWorkerThread()
{
    // The window's recognition runs beside its thread; the session takes the result and tells the
    // warnings only then, from its own thread.
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e, 4));
    QVERIFY(WriteFixtureFile(e + u"/iPod_Control/iTunes/Play Counts"_s, "damaged"));
    TFakeDriveTable drives;
    drives.Add(e, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QSignalSpy progress(&session, &TPlayerSession::recognitionProgress);
    QSignalSpy ended(&session, &TPlayerSession::recognitionEnded);
    QSignalSpy found(&session, &TPlayerSession::playerFound);
    QVERIFY(session.StartRecognition());
    QVERIFY(!session.StartRecognition()); // one at a time
    QVERIFY(session.Recognizing());
    QVERIFY(!session.Connected()); // nothing changed until the session takes the result
    QVERIFY(ended.wait(10000));
    QVERIFY(!session.Recognizing());
    QCOMPARE(found.size(), 1);
    QVERIFY(!progress.isEmpty());
    const auto end = ended.at(0).at(0).value<TRecognitionEnd>();
    QVERIFY(end.FFound && !end.FStopped && !end.FError);
    QCOMPARE(end.FSongs, 4);
    QCOMPARE(session.Songs().Count(), 4);
    QCOMPARE(session.Player().FRoot, e + u'/');
    QCOMPARE(dialogs.Texts(u"warning"_s).size(), 1);
    QVERIFY(dialogs.Texts(u"warning"_s).at(0).contains(u"Play Counts"_s));
}

void TstPlayerSession::stopEndsTheRecognition_data()
{
    QTest::addColumn<bool>("folderPlayer");
    QTest::addRow("song database") << false;
    QTest::addRow("music folder scan") << true;
}

void TstPlayerSession::stopEndsTheRecognition()
{
    // A stop asked before the first file is read ends the walks at once, with no player and no question.
    QFETCH(bool, folderPlayer);
    QTemporaryDir dir;
    const QString root = dir.path() + u"/P"_s;
    if (folderPlayer) {
        QVERIFY(TouchFile(root + u"/System/H10.mi4"_s));
        QVERIFY(WriteFixtureFile(root + u"/Media/Music/a.mp3"_s, QByteArray(64, 'x')));
    } else
        QVERIFY(MakeIPod(root, 3));
    TFakeDriveTable drives;
    drives.Add(root, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    std::stop_source stop;
    stop.request_stop();
    const TRecognition recognition = RecognizePlayer(session.Locator(), stop.get_token());
    QVERIFY(recognition.FStopped);
    QVERIFY(!recognition.FFound);
    QVERIFY(!session.Locator().Player().Recognized());
    QVERIFY(dialogs.Texts(u"warning"_s).isEmpty());

    // The database walk itself checks the stop between tracks.
    if (!folderPlayer) {
        TITunesDBLoader loader;
        loader.FStop = stop.get_token();
        QVERIFY_THROWS_EXCEPTION(EStopped, loader.LoadFromFile(root + u"/iPod_Control/iTunes/iTunesDB"_s));
    }

    // Stop() on a running recognition waits for its end, which is still reported.
    QSignalSpy ended(&session, &TPlayerSession::recognitionEnded);
    QVERIFY(session.StartRecognition());
    session.Stop();
    QVERIFY(ended.wait(5000));
    QVERIFY(!session.Recognizing());
}

void TstPlayerSession::listsReadOnceAndSignalled()
{
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e));
    QVERIFY(WriteFixtureFile(e + u"/Notes/a.txt"_s, "first line\r\n"));
    QVERIFY(WriteFixtureFile(e + u"/Contacts/b.vcf"_s, "BEGIN:VCARD\r\nN:Name;\r\nEND:VCARD\r\n"));
    TFakeDriveTable drives;
    drives.Add(e, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QVERIFY(session.Recognize());
    QVERIFY(!session.NotesLoaded());
    QSignalSpy notes(&session, &TPlayerSession::notesChanged);
    QSignalSpy contacts(&session, &TPlayerSession::contactsChanged);
    session.LoadNotes();
    session.LoadContacts();
    QVERIFY(session.NotesLoaded() && session.ContactsLoaded());
    QCOMPARE(session.Notes().size(), 1);
    QCOMPARE(session.Notes().first().FFileName, u"a.txt"_s);
    QCOMPARE(session.Contacts().size(), 1);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(contacts.size(), 1);
}

void TstPlayerSession::commandsReadTheirListAgain_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("list"); // the list the command changed: read again and signalled
    QTest::addColumn<int>("rows");     // its rows afterwards
    QTest::addRow("save a contact") << 0 << u"contacts"_s << 2;
    QTest::addRow("refused contact name: still read again") << 1 << u"contacts"_s << 1;
    QTest::addRow("delete a contact") << 2 << u"contacts"_s << 0;
    QTest::addRow("save an event") << 3 << u"events"_s << 2;
    QTest::addRow("save a task") << 4 << u"tasks"_s << 2;
    QTest::addRow("delete expired events") << 5 << u"events"_s << 0;
    QTest::addRow("delete a file holding an event and a task") << 6 << u"tasks"_s << 0;
    QTest::addRow("delete notes") << 7 << u"notes"_s << 0;
    QTest::addRow("import a note") << 8 << u"notes"_s << 2;
    QTest::addRow("import a calendar holding a task") << 9 << u"tasks"_s << 2;
    QTest::addRow("refused import: still read again") << 10 << u"contacts"_s << 1;
}

void TstPlayerSession::commandsReadTheirListAgain()
{
    QFETCH(int, command);
    QFETCH(QString, list);
    QFETCH(int, rows);
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e));
    QVERIFY(WriteFixtureFile(e + u"/Notes/a.txt"_s, "first line\r\n"));
    QVERIFY(WriteFixtureFile(e + u"/Contacts/b.vcf"_s, "BEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n"));
    QVERIFY(WriteFixtureFile(e + u"/Calendars/both.ics"_s,
                             "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20000101T100000\r\nEND:VEVENT\r\n"
                             "BEGIN:VTODO\r\nDUE:20000102T100000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"));
    QVERIFY(WriteFixtureFile(dir.path() + u"/b.vcf"_s, "BEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n"));
    QVERIFY(WriteFixtureFile(dir.path() + u"/new.txt"_s, "note\r\n"));
    QVERIFY(WriteFixtureFile(dir.path() + u"/t.ics"_s,
                             "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nDUE:20300102T100000\r\nEND:VTODO\r\n"
                             "END:VCALENDAR\r\n"));
    TFakeDriveTable drives;
    drives.Add(e, true);
    TScriptedDialogs dialogs;
    dialogs.FAnswers = {TDialogAnswer::Yes};
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QVERIFY(session.Recognize());
    session.LoadNotes();
    session.LoadContacts();
    session.LoadCalendar();
    QSignalSpy notes(&session, &TPlayerSession::notesChanged);
    QSignalSpy contacts(&session, &TPlayerSession::contactsChanged);
    QSignalSpy calendar(&session, &TPlayerSession::calendarChanged);
    TKiruIPodINI settings(dir.path() + u"/Velmor.INI"_s);
    TTextImporter importer(settings, dialogs, nullptr);
    TIpodVCF card;
    card.FullName = u"新"_s;
    TIpodVCal event;
    event.DtStart = u"20300101T100000"_s;
    TVTodoObj task;
    task.Due = u"20300101T100000"_s;
    try {
        switch (command) {
        case 0: session.SaveContact(QString(), card); break;
        case 1: card.FullName = u".."_s; session.SaveContact(QString(), card); break;
        case 2: QVERIFY(session.DeleteContacts({u"b.vcf"_s})); break;
        case 3: session.SaveEvent(QString(), event); break;
        case 4: session.SaveTask(QString(), task); break;
        case 5:
            dialogs.FAnswers = {TDialogAnswer::Ok};
            QCOMPARE(session.DeleteExpired(TCalendarList::Events, {u"both.ics"_s}, 0), 0); // the task is old too
            QCOMPARE(session.DeleteExpired(TCalendarList::Events, {u"both.ics"_s}, 1e6), 1);
            break;
        case 6: QVERIFY(session.DeleteEvents({u"both.ics"_s})); break;
        case 7: QVERIFY(session.DeleteNotes(session.Notes())); break;
        case 8: QCOMPARE(session.Import(importer, {dir.path() + u"/new.txt"_s}, ikNote), 1); break;
        case 9: QCOMPARE(session.Import(importer, {dir.path() + u"/t.ics"_s}, ikCalendar), 1); break;
        case 10: QCOMPARE(session.Import(importer, {dir.path() + u"/b.vcf"_s}, ikContact), 0); break;
        }
    } catch (const ESorvoError &) {
        QCOMPARE(command, 1);
    }
    const QMap<QString, qsizetype> counts{{u"notes"_s, session.Notes().size()},
                                          {u"contacts"_s, session.Contacts().size()},
                                          {u"events"_s, session.Events().size()},
                                          {u"tasks"_s, session.Tasks().size()}};
    QCOMPARE(counts.value(list), qsizetype(rows));
    QCOMPARE(notes.size(), list == u"notes"_s ? 1 : 0);
    QCOMPARE(contacts.size(), list == u"contacts"_s ? 1 : 0);
    QVERIFY(list == u"events"_s || list == u"tasks"_s ? calendar.size() >= 1 : calendar.isEmpty());
}

void TstPlayerSession::resetForgetsEverything()
{
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e, 2));
    QVERIFY(WriteFixtureFile(e + u"/Notes/a.txt"_s, "first line\r\n"));
    TFakeDriveTable drives;
    drives.Add(e, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QVERIFY(session.Recognize());
    session.LoadNotes();
    QSignalSpy lost(&session, &TPlayerSession::playerLost);
    session.Reset();
    QCOMPARE(lost.size(), 1);
    QVERIFY(!session.Connected());
    QVERIFY(!session.NotesLoaded());
    QVERIFY(session.Notes().isEmpty());
    QCOMPARE(session.Songs().Count(), 0);
    QCOMPARE(int(session.Player().FKind), 0);
    session.Reset(); // nothing more to lose: no second signal
    QCOMPARE(lost.size(), 1);
}

void TstPlayerSession::sharedDatabaseOutlivesReset()
{
    // Work running beside the window keeps the database it started on, whatever the session does.
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e, 3));
    TFakeDriveTable drives;
    drives.Add(e, true);
    TScriptedDialogs dialogs;
    TPlayerSession session(drives, dialogs, nullptr, ModelFile());
    QVERIFY(session.Recognize());
    const std::shared_ptr<const TITunesDBLoader> songs = session.SharedSongs();
    session.Reset();
    QCOMPARE(songs->FSongs.Count(), 3);
    QCOMPARE(songs->FSongs.Items(2).Title(), TITunesDBWriter::SampleTrack(2).strings.first().text);
}

QTEST_GUILESS_MAIN(TstPlayerSession)
#include "tst_playersession.moc"
