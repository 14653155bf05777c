#include "hullkit/kgallerycommand.h"

void KGalleryCommand::setDataSource(KGalleryAbstractModel *model)
{
    m_dataSource = model;
    notifyChanged();
}

#include "hullkit/moc_kgallerycommand.cpp"
