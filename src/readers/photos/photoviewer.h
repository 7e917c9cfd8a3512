#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class TArtworkDBLoader;

/// Where a pw × ph picture is drawn in a W × H canvas, proportions kept; empty when nothing can be drawn.
QRect PhotoFitRect(int pictureWidth, int pictureHeight, int canvasWidth, int canvasHeight);

/// The full-size file of a grid row's photo (row texts are image ids); empty when it has none.
QString PhotoPathForRow(const TArtworkDBLoader &photos, const QStringList &rowIds, int row);

/// What became of a saved copy: the message tells it, as information when saved, as a warning when not.
struct TPhotoSaveResult
{
    bool FSaved = false;
    QString FMessage;
};

/// The photo viewer without its window: the loaded picture, the fitted drawing, stepping and saving.
class TPhotoViewer
{
    Q_DECLARE_TR_FUNCTIONS(TPhotoViewer)

public:
    /// Moves the grid's selection to the previous (-1) or next (+1) photo; returns its path (empty when there
    /// is none) and sets `index` to its row.
    using TStepCallback = std::function<QString(int direction, int &index)>;

    /// Loads a BMP or JPEG file; false when it is missing or not a supported picture, `why` (may be null)
    /// then receiving the message.
    bool OpenPhoto(const QString &path, int index, int count, QString *why = nullptr);
    /// Steps to the previous (`next` false) or next photo; false when there is none (`why` left empty) or it
    /// cannot be shown (`why` receives the message).
    bool Step(bool next, QString *why = nullptr);
    /// The black canvas of a scroll box of the given size with the picture fitted into it.
    QImage Render(QSize scrollBox) const;
    /// True when `folder` (with its trailing "/") already holds a file of the photo's name.
    bool CopyExists(const QString &folder) const;
    /// "ファイルに保存する": copies the file into `folder`, replacing one of the same name.
    TPhotoSaveResult SaveCopy(const QString &folder) const;

    QImage FPicture;
    QString FFileName;
    QString FSizeText; // status panel 0: "%dx%d"
    bool FPriorEnabled = false;
    bool FNextEnabled = false;
    int FIndex = 0;
    int FCount = 0;
    TStepCallback FOnStep;
};
