#pragma once

#include "app/progress.h"
#include "common/sorvoerror.h"
#include "device/mplayerchecker.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class IDriveTable;
class TKiruIPodINI;

/// Removing an empty folder on the player failed.
class EIPODError : public ESorvoError
{
public:
    using ESorvoError::ESorvoError;
};

/// What the drive-information query reports of a path.
struct TDriveDataInfo
{
    QString path;
    QString volumeName; // "NotFound" when the volume cannot be queried
    QString driveType;  // "Unknown", "Removable", "HardDisk", "Network", "CD/DVD", "RAMDisk"
    qint64 total = 0;
    qint64 free = 0;
    qint64 used = 0;
};

/// Appends the path of every file below the folder, recursively; linked folders are not followed.
void ListFilesBelow(const QString &folder, QStringList &list);

/// Finds the player among the drives and has it identified; the disk helpers of the player's folders.
class TKiruIPOD
{
    Q_DECLARE_TR_FUNCTIONS(TKiruIPOD)

public:
    explicit TKiruIPOD(IDriveTable &drives, const QString &modelFile = TMPlayerChecker::DefaultModelFile());

    /// Takes the stored drive lock: when the settings switch it on, only that folder is tested.
    void UseDriveLock(const TKiruIPodINI &settings);
    /// The recognition alone: finds the player (honouring the drive lock) and fills the device
    /// record; false when there is none. The window and every command find the player here.
    bool FindPlayer();
    /// Root of the first candidate drive that holds a player (no trailing "/"); empty when none.
    QString ScanDrives();
    /// The same, testing only FLockPath.
    QString CheckLockedPath();
    /// Appends the path of every file below the folder, recursively.
    bool ListFiles(const QString &folder, QStringList &list);
    /// Files and sub-folders directly inside the folder, hidden ones included.
    int CountEntries(const QString &folder);
    /// Removes every empty direct sub-folder that `confirm` agrees to (asked per folder, in name order);
    /// raises EIPODError when one cannot be removed.
    bool RemoveEmptyFolders(const QString &folder, const std::function<bool(const QString &folder)> &confirm);
    /// The question asked before an empty folder is removed.
    static QString EmptyFolderQuestion(const QString &folder);
    TDriveDataInfo GetDriveDataInfo(const QString &path) const;

    /// Hands the reporter on to the device record.
    void SetOnProgress(TProgressEvent event);
    /// Hands the stop token on to the device record's walk of the music folder.
    void SetStopToken(std::stop_token stop) { FChecker.SetStopToken(std::move(stop)); }
    /// Forgets the player found last.
    void Clear() { FChecker.Clear(); }
    /// The player found by the last FindPlayer.
    const TPlayerInfo &Player() const { return FChecker.FInfo; }

    QString FLockPath;
    TProgressEvent FOnProgress;
    TMPlayerChecker FChecker;

private:
    void Report(qint64 position, qint64 total, const QString &message);
    IDriveTable &FDrives;
};
