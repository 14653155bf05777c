#pragma once

#include "shell/gallery/kxchartgalleryview.h"

/// The maps of the category that is chosen in the dialog.
class KxChartOperationGalleryView : public KxChartGalleryView
{
    Q_OBJECT

public:
    explicit KxChartOperationGalleryView(QWidget *parent);

public slots:
    void onOperationChanged(const QString &key);
    /// Inserts the map that the user composed on the custom map page, and closes the dialog.
    void onNewMap(const QVariantMap &data);

protected:
    void requestPage(int request) override;
    QString containerName() const override { return "mappage"; }
    QVariantMap dynamicChartArguments(const KRecommendInfo &record, const QString &chartId) const override;

private:
    void addEntryFields(QVariantMap &arguments) const;

    QString m_operationKey;
};
