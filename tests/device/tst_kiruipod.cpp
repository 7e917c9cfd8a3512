#include "app/settings.h"
#include "device/kiruipod.h"
#include "fakedrivetable.h"
#include "platform/drivetable.h"

#include "devicefixtures.h"
#include "fixturefiles.h"
#include "itunesdbwriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TstKiruIPOD : public QObject
{
    Q_OBJECT
private slots:
    void firstPlayerWins();
    void fixedDiskSkipped();
    void driveLock();
    void namedDrivesBeatDriveLock();
    void driveLockFromSettings_data();
    void driveLockFromSettings();
    void listFiles();
    void countEntriesCountsHidden();
    void removeEmptyFolders_data();
    void removeEmptyFolders();
    void driveInfoOfMissingFolder();

private:
    static bool MakeIPod(const QString &root, int tracks = 0);
    QTemporaryDir FDir;
    QString Path(const QString &name) const { return FDir.path() + u'/' + name; }
};

bool TstKiruIPOD::MakeIPod(const QString &root, int tracks)
{
    TITunesDBWriter writer;
    for (int i = 0; i < tracks; ++i)
        writer.FTracks << TITunesDBWriter::SampleTrack(i);
    writer.AddMasterPlaylist();
    return writer.WriteTo(root + u"/iPod_Control/iTunes/iTunesDB"_s);
}

void TstKiruIPOD::firstPlayerWins()
{
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s, f = dir.path() + u"/F"_s, g = dir.path() + u"/G"_s;
    QVERIFY(MakeIPod(e) && MakeIPod(g));
    QDir().mkpath(f);
    TFakeDriveTable drives;
    drives.Add(f, true);
    drives.Add(e, true);
    drives.Add(g, true);
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    QList<QPair<qint64, QString>> reports;
    ipod.SetOnProgress([&](qint64 pos, qint64 total, const QString &m) {
        if (total == 26)
            reports.append({pos, m});
    });
    QCOMPARE(ipod.ScanDrives(), e);
    QVERIFY(!drives.FQueried.contains(g));
    QCOMPARE(reports.size(), 3);
    QCOMPARE(reports[0], (QPair<qint64, QString>(4, u"iPodを検索中"_s)));
    QCOMPARE(reports[1], (QPair<qint64, QString>(5, u"iPodを検索中"_s)));
    QCOMPARE(reports[2], (QPair<qint64, QString>(5, u"iPodを[ "_s + e + u"/ ]ドライブで発見しました"_s)));
}

void TstKiruIPOD::fixedDiskSkipped()
{
    QTemporaryDir dir;
    QVERIFY(MakeIPod(dir.path() + u"/C"_s));
    TFakeDriveTable drives;
    drives.Add(dir.path() + u"/C"_s, false);
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    QVERIFY(!ipod.FindPlayer());
    QCOMPARE(ipod.ScanDrives(), QString());
}

void TstKiruIPOD::driveLock()
{
    QTemporaryDir dir;
    const QString f = dir.path() + u"/F"_s;
    QVERIFY(MakeIPod(dir.path() + u"/E"_s) && MakeIPod(f, 2));
    TFakeDriveTable drives;
    drives.Add(dir.path() + u"/E"_s, true);
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    QList<QPair<qint64, qint64>> figures;
    ipod.SetOnProgress([&](qint64 pos, qint64 total, const QString &) {
        if (total != 0)
            figures.append({pos, total});
    });
    ipod.FLockPath = f; // no trailing separator: it is added
    QVERIFY(ipod.FindPlayer());
    QCOMPARE(ipod.Player().FRoot, f + u'/');
    QCOMPARE(figures, (QList<QPair<qint64, qint64>>{{1, 1}, {1, 1}}));
}

void TstKiruIPOD::namedDrivesBeatDriveLock()
{
    QTemporaryDir dir;
    const QString e = dir.path() + u"/E"_s;
    QVERIFY(MakeIPod(e));
    TFakeDriveTable drives;
    drives.Add(e, true);
    drives.FNamedByUser = true;
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    ipod.FLockPath = dir.path() + u"/elsewhere"_s;
    QVERIFY(ipod.FindPlayer());
    QCOMPARE(ipod.Player().FRoot, e + u'/');
}

void TstKiruIPOD::driveLockFromSettings_data()
{
    QTest::addColumn<bool>("lockOn");
    QTest::addColumn<QString>("found");
    QTest::addRow("lock off: the first drive") << false << u"E"_s;
    QTest::addRow("lock on: only the locked folder") << true << u"F"_s;
}

void TstKiruIPOD::driveLockFromSettings()
{
    QFETCH(bool, lockOn);
    QFETCH(QString, found);
    QTemporaryDir dir;
    QVERIFY(MakeIPod(dir.path() + u"/E"_s) && MakeIPod(dir.path() + u"/F"_s, 2));
    TFakeDriveTable drives;
    drives.Add(dir.path() + u"/E"_s, true);
    TKiruIPodINI settings(dir.path() + u"/Velmor.INI"_s);
    settings.FRecognize_MakeFolder = lockOn;
    settings.FDriveLockPath = dir.path() + u"/F"_s;
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    ipod.UseDriveLock(settings);
    QVERIFY(ipod.FindPlayer());
    QCOMPARE(ipod.Player().FRoot, dir.path() + u'/' + found + u'/');
}

void TstKiruIPOD::listFiles()
{
    QTemporaryDir dir;
    QVERIFY(TouchFile(dir.path() + u"/Notes/a.txt"_s));
    QVERIFY(TouchFile(dir.path() + u"/Notes/sub/b.txt"_s));
    QVERIFY(TouchFile(dir.path() + u"/Notes/.hidden"_s));
    TFakeDriveTable drives;
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    QStringList files{u"kept"_s};
    QVERIFY(ipod.ListFiles(dir.path() + u"/Notes"_s, files));
    QCOMPARE(files, (QStringList{u"kept"_s, dir.path() + u"/Notes/.hidden"_s, dir.path() + u"/Notes/a.txt"_s,
                                 dir.path() + u"/Notes/sub/b.txt"_s}));
    QVERIFY(ipod.ListFiles(dir.path() + u"/missing"_s, files));
    QCOMPARE(files.size(), 4);
}

void TstKiruIPOD::countEntriesCountsHidden()
{
    QTemporaryDir dir;
    QVERIFY(TouchFile(dir.path() + u"/f/.hidden"_s));
    TFakeDriveTable drives;
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    QCOMPARE(ipod.CountEntries(dir.path() + u"/f"_s), 1);
    QDir().mkpath(dir.path() + u"/f/sub"_s);
    QCOMPARE(ipod.CountEntries(dir.path() + u"/f/"_s), 2);
}

void TstKiruIPOD::removeEmptyFolders_data()
{
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<bool>("oldRemains");
    QTest::addRow("no keeps it") << false << true;
    QTest::addRow("yes removes it") << true << false;
}

void TstKiruIPOD::removeEmptyFolders()
{
    QFETCH(bool, agreed);
    QFETCH(bool, oldRemains);
    QTemporaryDir dir;
    const QString notes = dir.path() + u"/Notes"_s;
    QDir().mkpath(notes + u"/old"_s);
    QVERIFY(TouchFile(notes + u"/new/x.txt"_s));
    TFakeDriveTable drives;
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    QStringList asked;
    QVERIFY(ipod.RemoveEmptyFolders(notes, [&](const QString &folder) {
        asked << TKiruIPOD::EmptyFolderQuestion(folder);
        return agreed;
    }));
    QCOMPARE(asked,
             QStringList{u"フォルダ [ "_s + notes + u"/old ] が空ですので削除してもよろしいですか？"_s});
    QCOMPARE(QFileInfo::exists(notes + u"/old"_s), oldRemains);
    QVERIFY(QFileInfo::exists(notes + u"/new/x.txt"_s));
}

void TstKiruIPOD::driveInfoOfMissingFolder()
{
    QTemporaryDir dir;
    TFakeDriveTable drives;
    drives.Add(dir.path(), true, u"VOL"_s, 1000, 400);
    TKiruIPOD ipod(drives, Path(u"none.MCD"_s));
    const TDriveDataInfo there = ipod.GetDriveDataInfo(dir.path());
    QCOMPARE(there.total, 1000);
    QCOMPARE(there.free, 400);
    QCOMPARE(there.used, 600);
    const TDriveDataInfo missing = ipod.GetDriveDataInfo(dir.path() + u"/not/there"_s);
    QCOMPARE(missing.total, 0);
    QCOMPARE(missing.free, 0);
    QCOMPARE(missing.volumeName, u"VOL"_s);
    QCOMPARE(missing.driveType, u"Removable"_s);
}

QTEST_GUILESS_MAIN(TstKiruIPOD)
#include "tst_kiruipod.moc"
