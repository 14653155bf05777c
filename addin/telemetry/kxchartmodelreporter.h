#pragma once

#include <QObject>

class KGalleryAbstractModel;

/// Reports the pointer resting on the template items of a gallery. A child of the model.
class KxChartModelReporter : public QObject
{
    Q_OBJECT

public:
    explicit KxChartModelReporter(KGalleryAbstractModel *model);

private slots:
    void onItemHovered(int index);

private:
    KGalleryAbstractModel *m_model;
};
