#include "hullkit/kgallerycommand.h"

#include "hullkit/kgalleryabstractmodel.h"
#include "hullkit/kgalleryview.h"

void KGalleryCommand::setDataSource(KGalleryAbstractModel *model)
{
    if (m_dataSource)
        disconnect(m_dataSource, &KGalleryAbstractModel::indexClicked, this, &KGalleryCommand::sigIndexCliked);
    m_dataSource = model;
    if (model)
        connect(model, &KGalleryAbstractModel::indexClicked, this, &KGalleryCommand::sigIndexCliked);
    notifyChanged();
}

QWidget *KGalleryCommand::createExtendedWidget(QWidget *parent)
{
    if (!m_dataSource)
        return nullptr;
    m_dataSource->fetchItems();
    return new KGalleryView(m_dataSource, KGalleryViewType::Extended, parent);
}

#include "hullkit/moc_kgallerycommand.cpp"
