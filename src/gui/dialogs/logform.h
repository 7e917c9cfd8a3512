#pragma once

#include "music/transferlog.h"
#include "session/copyresult.h"

#include <QDialog>

#include <QList>

#include <memory>

namespace Ui {
class TLogForm;
}
class IUserDialogs;
class TITBSongList;

/// The window listing the songs that could not be copied, with a save button.
class TLogForm : public QDialog
{
    Q_OBJECT
public:
    TLogForm(IUserDialogs &dialogs, QWidget *parent = nullptr);
    ~TLogForm() override;

    /// Lists the failed entries of a copy over `songs`, which must outlive the window.
    void Fill(const TITBSongList &songs, const TCopyReport &report);
    QList<TTransferLogRow> Rows() const;

    /// "ログを保存(&S)": asks for a file (proposing the dated name) and writes the rows; raises ESorvoError
    /// when it cannot write there or the file lies inside the player.
    void SaveLogAs();

private:
    std::unique_ptr<Ui::TLogForm> FUi;
    IUserDialogs &FDialogs;
    TTransferLogModel FModel;
    QString FPlayerRoot;
};

/// The transfer log of a copy in its window, over the list it copied.
class TTransferLogWindow : public ITransferLogView
{
public:
    TTransferLogWindow(IUserDialogs &dialogs, const TITBSongList &songs, QWidget *owner)
        : FDialogs(dialogs), FSongs(songs), FOwner(owner)
    {}
    void ShowTransferLog(const TCopyReport &report) override;

private:
    IUserDialogs &FDialogs;
    const TITBSongList &FSongs;
    QWidget *FOwner;
};
