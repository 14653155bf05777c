#pragma once

#include <QObject>
#include <QPointer>

/// Shows changes in the active document on trial. The host drops the preview when another change begins.
class KTransPreview : public QObject
{
public:
    using QObject::QObject;
    /// Drops an open preview.
    ~KTransPreview() override;

    /// Drops the preview before it.
    void startPreview(const QString &description);
    /// With keep, the changes become an undo step under the description.
    void endPreview(bool keep);
    bool isInPreview() const;

private:
    QPointer<QObject> m_document;
};
