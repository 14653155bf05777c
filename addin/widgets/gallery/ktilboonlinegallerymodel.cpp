/*
 * Holds the load state of a networked gallery and stores a new state before announcing it, so
 * receivers already read the new value.
 */
#include "widgets/gallery/ktilboonlinegallerymodel.h"

#include <utility>

KTilboOnlineGalleryModel::KTilboOnlineGalleryModel(QObject *owner)
    : KTilboGalleryModel(owner)
{}

void KTilboOnlineGalleryModel::setState(LoadState state)
{
    if (std::exchange(m_state, state) != state)
        emit stateChanged(state);
}

#include "moc_ktilboonlinegallerymodel.cpp"
