#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

/// What a preview window is shown for.
struct KTilboPreviewHost
{
    QPointer<QWidget> widget;
    QPointer<QObject> page;
};

/// How a preview window looks, which counts when it is created, and what it shows.
struct KxCorePreviewConfig
{
    /// Where the window goes: left of a task pane, or on whichever side of a popup has room.
    enum Mode { TaskPane = 0, DropDown = 1, QuickBar = 2 };

    int mode = TaskPane;
    QString ownerName;
    QSize windowSize;
    QSize pictureSize;

    QString previewId;
    /// "V2_default_id_visible" shows the id beside the title.
    QString option;
    /// The picture is the image or else the local file, which is downloaded from the address when it is missing.
    QImage image;
    QString localPath;
    QString imageUrl;
};

/// The chart core's popup with a large picture of a template or a style. It never takes the focus.
class KTilboPreviewWindow : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void setTitle(const QString &title) = 0;
    /// Shows the window with the picture.
    virtual void setPicture(const QPixmap &picture) = 0;
    /// Shows the window with what the configuration names.
    virtual void applyConfig(const KxCorePreviewConfig &config) = 0;
};
