#pragma once

#include "os/com.h"

#include <QVector>

namespace drawing {
class AbstractShape;
}

enum class ShapeTree { Body, Header, Footer, Notes };

/// The word processor's face of a document.
class ITextDocument : public IUnknown
{
public:
    static constexpr IID iid{0x0002096b, 0x0000, 0x4b30, 0xa9, 0x77, 0xd2, 0x14, 0x85, 0x20, 0x36, 0xfe};

    /// The shapes at the root of one tree. They are valid while the document is open.
    virtual QVector<drawing::AbstractShape *> topLevelShapes(ShapeTree tree) = 0;
};
