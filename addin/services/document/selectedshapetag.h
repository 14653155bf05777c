#pragma once

#include <QJsonObject>

class IKShape;

namespace drawing {
class AbstractShape;
}

/// The first selected shape of the active view, with a reference; null when there is none.
void selectedShape(IKShape **shape);
/// Valid for as long as the shape is held.
drawing::AbstractShape *drawingShapeOf(IKShape *shape);

/// The tag that a description holds as hexadecimal JSON; empty when it is absent, foreign or damaged.
QJsonObject decodeShapeTag(const QString &description);
QJsonObject selectedShapeTag();
/// One text of the selected shape's tag.
QString chartShapeTag(const QString &key);
