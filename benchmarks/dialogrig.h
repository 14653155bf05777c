#pragma once

#include "benchmarks/serverthread.h"
#include "support/chartgallery.h"
#include "support/testhost.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

inline constexpr QSize DialogSize(1280, 800);
inline constexpr char ListPath[] = "/deliver/meta/v2/rec";
/// The type of which the store has more than a page of templates, and another on the same row of tabs.
inline constexpr char ClusteredColumn[] = "clustered-column";
inline constexpr char StackedColumn[] = "stacked-column";

/// The host's Insert Chart dialog, with the store behind a server that can delay and script its answers.
class DialogRig
{
public:
    DialogRig();

    void open(const QString &typeKey);
    /// Returns when the dialog is gone.
    void close();
    void chooseType(const QString &typeKey);
    ChartGallery gallery() const { return ChartGallery(m_dialog); }

    /// Waits until nothing moves and every cell in view has its picture. Answers those cells, as parts of the dialog.
    QList<QRect> settle() const;
    /// Blanks what has been painted, so that no old picture can pass for a new one.
    void wipeScreen();
    /// Returns in the very turn of the event loop in which the last of the cells is painted with a picture.
    void waitForPictures(const QList<QRect> &cells) const;

    ServerThread server;
    TestHost host;

private:
    QList<QRect> cellsInView() const;
    bool havePictures(const QList<QRect> &cells) const;
    /// What the dialog has painted; looking at it causes no paint.
    QImage &pixels() const;

    QPointer<QDialog> m_dialog;
};
