#include "gui/dialogs/logform.h"

#include "app/userdialogs.h"
#include "gui/dialogs/guarded.h"
#include "ui_logform.h"

#include <QCoreApplication>
#include <QDate>

TLogForm::TLogForm(IUserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), FUi(std::make_unique<Ui::TLogForm>()), FDialogs(dialogs)
{
    FUi->setupUi(this);
    FUi->LogListView->SetReportModel(&FModel);
    // アーティスト whole in its header; the error, the longest text, gets the most room.
    FUi->LogListView->SetColumnWidths({40, 150, 110, 300});
    connect(FUi->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->Button2, &QPushButton::clicked, this,
            [this] { RunGuarded(FDialogs, [this] { SaveLogAs(); }); });
}

TLogForm::~TLogForm() = default;

void TLogForm::Fill(const TITBSongList &songs, const TCopyReport &report)
{
    FModel.Fill(songs, report);
    FPlayerRoot = report.FPlayerRoot;
}

QList<TTransferLogRow> TLogForm::Rows() const
{
    return FModel.Rows();
}

void TLogForm::SaveLogAs()
{
    const QString path =
        FDialogs.SaveFileName(QCoreApplication::translate("TransferLog", "ログファイルの保存"),
                              QCoreApplication::translate("TransferLog", "ログテキストファイル(*.LOG)|*.LOG"),
                              QStringLiteral("TXT"), TransferLogFileName(QDate::currentDate()));
    if (!path.isEmpty())
        SaveTransferLog(Rows(), path, FPlayerRoot);
}

void TTransferLogWindow::ShowTransferLog(const TCopyReport &report)
{
    TLogForm form(FDialogs, FOwner);
    form.Fill(FSongs, report);
    form.exec();
}
