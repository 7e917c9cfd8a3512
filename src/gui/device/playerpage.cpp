#include "gui/device/playerpage.h"
#include "app/language.h"

#include "app/messages.h"
#include "app/settings.h"
#include "app/statusline.h"
#include "app/userdialogs.h"
#include "common/format.h"
#include "common/paths.h"
#include "gui/device/configform.h"
#include "gui/device/specform.h"
#include "gui/mainform/elidedpath.h"
#include "platform/drivetable.h"
#include "platform/eject.h"
#include "session/playersession.h"
#include "ui_playerpage.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

TPlayerPage::TPlayerPage(TTabContext context, const QString &manualFile, QWidget *parent)
    : TTabPage(context, parent), FUi(std::make_unique<Ui::TPlayerPage>()), FManualFile(manualFile)
{
    FUi->setupUi(this);
    FUi->SButton_Config->setIcon(QIcon(u":/icons/config.png"_s));
    FUi->SButton_SpecData->setIcon(QIcon(u":/icons/details.png"_s));
    FUi->SpeedButton4->setIcon(QIcon(u":/icons/help.png"_s));
    FUi->SButton_Remove->setIcon(QIcon(u":/icons/remove.png"_s));
    FUi->SButton_Recognize->setIcon(QIcon(u":/icons/recognize.png"_s));
#ifndef Q_OS_WIN
    FUi->Label_Product->setText(u"Sorvo for Linux"_s);
#endif
    // The locator's progress comes from the worker, by queued calls.
    connect(&Session(), &TPlayerSession::recognitionProgress, this,
            [this](qint64 position, qint64 total, const QString &message) {
                const auto clamp = [](qint64 v) { return int(qBound(qint64(INT_MIN), v, qint64(INT_MAX))); };
                Status().ShowProgressText(clamp(position), clamp(total), message);
            });
    connect(&Session(), &TPlayerSession::recognitionEnded, this, &TPlayerPage::RecognitionEnded);
    connect(FUi->SButton_Recognize, &QPushButton::clicked, this,
            [this] { Guarded([this] { Recognize(); }); });
    connect(FUi->SButton_SpecData, &QPushButton::clicked, this,
            [this] { Guarded([this] { ShowDeviceDetails(); }); });
    connect(FUi->SButton_Config, &QPushButton::clicked, this,
            [this] { Guarded([this] { ShowSettings(); }); });
    connect(FUi->SButton_Remove, &QPushButton::clicked, this,
            [this] { Guarded([this] { RemovePlayer(); }); });
    connect(FUi->SpeedButton4, &QPushButton::clicked, this, [this] { Guarded([this] { OpenManual(); }); });
    connect(&Session(), &TPlayerSession::playerFound, this, &TPlayerPage::ShowPlayer);
    connect(&Session(), &TPlayerSession::playerLost, this, &TPlayerPage::ShowNoPlayer);
    // The files counted in the music folder and the songs of the database differ by design; both are shown.
    connect(&Session(), &TPlayerSession::songsLoaded, this, [this] {
        ShowValue(FUi->Panel_IPListedSongs,
                  Format(tr("%.0n 曲", nullptr, Session().Songs().ListedSongCount()),
                         {Session().Songs().ListedSongCount()}));
    });
    // Each caption labels its value for a screen reader, which reads the value itself.
    const std::pair<QLabel *, QLabel *> rows[] = {{FUi->Label_IPName, FUi->Panel_IPName},
                                                  {FUi->Label_IPDrive, FUi->Panel_IPDrive},
                                                  {FUi->Label_IPSize, FUi->Panel_IPSize},
                                                  {FUi->Label_IPFreeSize, FUi->Panel_IPFreeSize},
                                                  {FUi->Label_IPMusicCount, FUi->Panel_IPMusicCount},
                                                  {FUi->Label_IPListedSongs, FUi->Panel_IPListedSongs},
                                                  {FUi->Label_IPMusicSize, FUi->Panel_IPMusicSize}};
    for (const auto &[caption, value] : rows)
        caption->setBuddy(value);
    ShowNoPlayer();
}

TPlayerPage::~TPlayerPage() = default;

void TPlayerPage::Entering()
{
    // Notes, news and imports written since the recognition use the player's space: asked again.
    if (Session().Connected() && !Session().Recognizing()) {
        const TDriveFacts facts = Session().Drives().Query(Session().Player().FRoot);
        if (facts.ok)
            ShowValue(FUi->Panel_IPFreeSize, FormatMegabytes(facts.freeBytes));
    }
    if (!FAutoRecognize)
        return;
    FAutoRecognize = false;
    Guarded([this] { Recognize(); });
}

bool TPlayerPage::RecognitionPending() const
{
    return FAutoRecognize || Session().Recognizing();
}

void TPlayerPage::Recognize()
{
    FAutoRecognize = false;
    if (!Session().StartRecognition())
        return;
    FUi->SButton_Recognize->setEnabled(false);
}

void TPlayerPage::RecognitionEnded(const TRecognitionEnd &end)
{
    const TLagugae &messages = Session().Messages();
    if (end.FError || !end.FFound) {
        FUi->SButton_Recognize->setEnabled(!Session().Connected());
        Status().SetStatusText(messages.GetText("MSG_RECG_FAL"));
        if (end.FError)
            Guarded([error = end.FError] { std::rethrow_exception(error); });
        return;
    }
    Status().SetStatusText(
        Format(messages.GetText("MSG_RECG_SUC"), {QDir::toNativeSeparators(Session().Player().FRoot)}));
    if (end.FEndedEarly)
        Status().SetStatusText(EndedEarlyText(end.FSongs));
}

void TPlayerPage::ShowPlayer(const TPlayerInfo &player)
{
    FUi->SButton_Recognize->setEnabled(false);
    FUi->SButton_SpecData->setVisible(true);
    FUi->SButton_SpecData->setEnabled(true);
    FUi->SButton_Remove->setEnabled(true);
    FUi->Panel_Recognize->setText(Session().Messages().GetText("MSG_RECG_HAD"));
    ShowValue(FUi->Panel_IPName, player.FName);
    ShowElidedPath(FUi->Panel_IPDrive, QDir::toNativeSeparators(player.FRoot));
    ShowValue(FUi->Panel_IPSize, FormatMegabytes(player.FTotalBytes));
    ShowValue(FUi->Panel_IPFreeSize, FormatMegabytes(player.FFreeBytes));
    ShowValue(FUi->Panel_IPMusicSize, FormatMegabytes(player.FSongBytes));
    ShowValue(FUi->Panel_IPMusicCount,
              Format(tr("%.0n 曲", nullptr, player.FSongCount), {player.FSongCount}));
}

void TPlayerPage::ShowNoPlayer()
{
    FUi->SButton_Recognize->setEnabled(!Session().Recognizing());
    FUi->SButton_SpecData->setEnabled(false);
    FUi->SButton_SpecData->setVisible(false);
    FUi->SButton_Remove->setEnabled(false);
    FUi->Panel_Recognize->setText(Session().Messages().GetText("MSG_RECG_NOT"));
    for (QLabel *panel : {FUi->Panel_IPName, FUi->Panel_IPSize, FUi->Panel_IPFreeSize,
                          FUi->Panel_IPMusicCount, FUi->Panel_IPListedSongs, FUi->Panel_IPMusicSize})
        ShowValue(panel, QString());
    ShowElidedPath(FUi->Panel_IPDrive, QString());
}

void TPlayerPage::ShowDeviceDetails()
{
    TSpecForm form(Session().Player(), Dialogs(), Window());
    form.exec();
}

void TPlayerPage::ShowSettings()
{
    TConfigForm form(Settings(), Session().Drives(), Dialogs(), Window());
    form.exec();
}

void TPlayerPage::RemovePlayer()
{
    QString error;
    if (!EjectPlayer(Session().Player().FRoot, error))
        Dialogs().Warning(Format(tr("iPodを取り外せませんでした。\n%s"), {error}));
}

QString TPlayerPage::ManualFile() const
{
    if (!FManualFile.isEmpty())
        return FManualFile;
    // The manual in the language of the window; the Japanese one when the English one is missing.
    if (CurrentUiLanguage() == TUiLanguage::English) {
        const QString english = ProgramDataFile(u"manual/en/index.html"_s);
        if (QFileInfo::exists(english))
            return english;
    }
    return ProgramDataFile(u"manual/index.html"_s);
}

void TPlayerPage::OpenManual()
{
    const QString manual = ManualFile();
    if (QFileInfo::exists(manual))
        Dialogs().ShellOpen(manual);
    else
        Dialogs().Warning(tr("Sorvoのヘルプが見つかりません"));
}
