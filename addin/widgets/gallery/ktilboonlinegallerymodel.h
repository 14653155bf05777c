#pragma once

#include "widgets/gallery/ktilbogallerymodel.h"

/// A gallery model whose items come from the network. stateChanged() fires once for each change of the load state.
class KTilboOnlineGalleryModel : public KTilboGalleryModel
{
    Q_OBJECT

public:
    /// In the order of the pages of KTilboOnlineGalleryView.
    enum class LoadState { Loading, Loaded, Empty, Failed, TimedOut };
    Q_ENUM(LoadState)

    explicit KTilboOnlineGalleryModel(QObject *owner);

    LoadState state() const { return m_state; }
    void setState(LoadState state);

signals:
    void stateChanged(KTilboOnlineGalleryModel::LoadState state);

private:
    LoadState m_state = LoadState::Loading;
};
