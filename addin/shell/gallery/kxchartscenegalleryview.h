#pragma once

#include "shell/gallery/kxchartgalleryview.h"

/// The templates of the scene that is chosen in the dialog.
class KxChartSceneGalleryView : public KxChartGalleryView
{
    Q_OBJECT

public:
    explicit KxChartSceneGalleryView(QWidget *parent);

public slots:
    void onSceneChanged(const QVariantMap &data);

protected:
    void requestPage(int request) override;
    QString pageName() const override { return "scene"; }
    QString containerName() const override { return "scenepage"; }

private:
    QVariantMap m_package;
};
