#pragma once

#include "app/progress.h"
#include "platform/kirustringlist.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class IProgressRunner;
class IUserDialogs;
class TKiruIPodINI;

/// Where a note may be cut.
enum TMemoDivMode : int
{
    dmLine = 0,     // between lines only
    dmJapanese = 1, // after 。、！？．, or a line feed
    dmEnglish = 2,  // after . , ? ! or a line feed
    dmAnyChar = 3,  // after any character
};

/// The stored division mode ("MakeDivMode"); a value out of range divides between lines.
TMemoDivMode MemoDivModeFromSetting(int value);

/// How a text is divided into notes: the choices the division window shows and the divider follows.
struct TMemoDivideChoices
{
    TMemoDivMode MakeDivMode = dmLine;
    bool MakeDelRuby = false;
    int MakeWordSize = 0;
    bool MakeLink = false;
    bool MakeFolder = false;
    bool MakePageNo = false;
    bool AddEncoded = false;
    bool AddTitle = false;
};

/// Splits a long text into numbered, linked note files that each fit the player's note reader.
class TKiruMemoDivider : public TMemoDivideChoices
{
    Q_DECLARE_TR_FUNCTIONS(TKiruMemoDivider)

public:
    /// Replaces the text with a copy of the given lines.
    void SetLines(const TKiruStringList &lines);
    /// Writes the notes below the folder. The pages are made first and written beside the old chain, then
    /// swapped in together under a lock on the folder, so another import of the same title, a failure or
    /// a stop request (RequestStop, from a signal) leaves the old chain or the new one whole, never a mix.
    /// False when line mode met a line that cannot fit any page, or when stopped (FErrorMessage says
    /// which; nothing written). Raises ESorvoError for an unusable title or a file error.
    bool Divide(const QString &destFolder);

    /// Text bytes one note may hold once the added lines are reserved.
    int Budget() const;
    /// "Title 001.txt" for page 1; at least three digits.
    QString PageFileName(int page) const;
    /// Drops 《ruby》 and ［annotations］ (Shift-JIS bytes in, Shift-JIS bytes out).
    QByteArray RemoveRuby(const QByteArray &text) const;

    TKiruStringList Lines;
    QString Title;
    TProgressEvent OnProgress;

    /// Shows the over-long-line message when set.
    IUserDialogs *FDialogs = nullptr;
    /// Full paths of the files the last Divide wrote, in order.
    QStringList FWrittenFiles;
    /// Notes of the same name the last Divide replaced, and pages of the old chain it removed because
    /// the new one is shorter.
    QStringList FReplacedFiles;
    /// The message of a division that stopped; empty otherwise.
    QString FErrorMessage;

    /// The notes of this title that Divide(destFolder) would replace: the single note and the numbered
    /// chain already there.
    QStringList ExistingNotes(const QString &destFolder) const;

private:
    QString OutFolder(const QString &destFolder) const;
    QList<QByteArray> PageHeaders(int page) const;
    QByteArray NextLink(int page) const;
    void WritePage(const QList<QByteArray> &lines, const QString &fileName);
    bool PutPagesInPlace(const QString &destFolder);
    void DivideByLines(int budget);
    void DivideByChars(const QByteArray &text, int budget);
    void Report(qint64 position, qint64 total, const QString &message) const;

    QString FOutFolder;
    struct TPage
    {
        QString FName;
        QByteArray FBytes;
    };
    QList<TPage> FPages; // made by the division, written by PutPagesInPlace
};

/// The choices of the division dialog, with the title and whether the dialog is shown every time;
/// they start as a new settings file has them.
struct TMemoDivideOptions : TMemoDivideChoices
{
    TMemoDivideOptions()
    {
        MakeWordSize = 4050;
        MakeLink = AddEncoded = MakePageNo = AddTitle = MakeFolder = true;
    }

    QString Title;
    bool EveryDisplay = true;

    static TMemoDivideOptions FromSettings(const TKiruIPodINI &settings, const QString &title);
    void StoreInto(TKiruIPodINI &settings) const;
    void ApplyTo(TKiruMemoDivider &divider) const;
};

/// The division settings window: edits the options and says whether the user confirmed.
class IMemoDivideDialog
{
public:
    virtual ~IMemoDivideDialog() = default;
    virtual bool Execute(TMemoDivideOptions &options) = 0;
};

/// Divides a text imported from a file: asks the dialog (when the settings say to show it, and one is
/// given), stores the confirmed choices in the settings and writes the notes, inside the progress window
/// when a runner is given (progress then also goes there). Returns whether confirmed.
/// With `replaced` given, asks before replacing (when its FAsk is set) and receives the notes replaced.
struct TDivideReplacing
{
    bool FAsk = false;
    QStringList FReplaced;
};
bool DivideWithDialog(const QString &destFolder, const TKiruStringList &lines, const QString &sourcePath,
                      TKiruIPodINI &settings, IMemoDivideDialog *dialog, const TProgressEvent &progress,
                      IUserDialogs *dialogs = nullptr, IProgressRunner *runner = nullptr,
                      TDivideReplacing *replacing = nullptr);
