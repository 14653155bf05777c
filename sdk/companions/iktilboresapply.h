#pragma once

#include <QVariantMap>

/// Puts downloaded resources into the active document: module "ktilboresapply", entry "GetIKTilboResApply".
class IKTilboResApply
{
public:
    enum ErrorCode {
        Success = 0,
        UnknownType = 1,
        NoDocument = 3,
        DamagedResource = 5,
        ApplierMissing = 6,
        /// The document may not be changed, which is nobody's fault.
        Refused = 17,
    };

    /// "type" of common is "online_chart" or "dscharts". Writes "shapeId" to the result, or "message" on failure,
    /// which leaves the document as it was. Returns an ErrorCode.
    virtual int apply(const QVariantMap &common, const QVariantMap &params, QVariantMap &result) = 0;

protected:
    ~IKTilboResApply() = default;
};
