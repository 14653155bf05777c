#include "services/document/selectedshapetag.h"

#include "plinth/zm_comptr.h"
#include "services/document/hostaccess.h"
#include "zmo/abstractshape.h"
#include "zmo/ikselection.h"
#include "zmo/ikshape.h"
#include "zmo/ikview.h"

#include <QJsonDocument>

void selectedShape(IKShape **shape)
{
    IKView *view = activeView();
    IKSelection *selection = view ? view->selection() : nullptr;
    if (!selection || FAILED(selection->getShape(1, shape)))
        *shape = nullptr;
}

drawing::AbstractShape *drawingShapeOf(IKShape *shape)
{
    const auto object = plinth::query<IKDrawingObject>(shape);
    return object ? object->abstractShape() : nullptr;
}

QJsonObject decodeShapeTag(const QString &description)
{
    return QJsonDocument::fromJson(QByteArray::fromHex(description.toLatin1())).object();
}

QJsonObject selectedShapeTag()
{
    plinth::zm_comptr<IKShape> shape;
    selectedShape(shape.put());
    const drawing::AbstractShape *drawingShape = drawingShapeOf(shape.get());
    return drawingShape ? decodeShapeTag(drawingShape->description()) : QJsonObject();
}

QString chartShapeTag(const QString &key)
{
    return selectedShapeTag().value(key).toString();
}
