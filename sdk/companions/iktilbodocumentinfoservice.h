#pragma once

#include <QString>

class IKDocument;

/// Remembers which of the store's resources a document uses.
class IKTilboDocumentInfoService
{
public:
    static constexpr int ChartResourceClass = 8;
    static constexpr int Complete = 100;

    /// A JSON object that lists the used resources' ids under the number of their class.
    virtual QString documentInfo(IKDocument *document) = 0;
    /// A resource counts as used once its progress is Complete.
    virtual void noteResourceApplied(IKDocument *document, int resourceClass, const QString &resourceId,
                                     int progress) = 0;

protected:
    ~IKTilboDocumentInfoService() = default;
};
