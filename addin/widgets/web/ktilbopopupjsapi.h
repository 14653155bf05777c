#pragma once

#include "widgets/web/ktilbopopupjsapilegacy.h"

/// The page calls of the current web popup: the older ones, and the add-in's own "common.account".
class KTilboPopupJsApi : public KTilboPopupJsApiLegacy
{
    Q_OBJECT

public:
    using KTilboPopupJsApiLegacy::KTilboPopupJsApiLegacy;

    void initHandlers() override;
};
