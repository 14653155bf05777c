#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace standin::charts {

/// One area of a map, drawn as a square in a grid.
struct Tile
{
    QString name;
    QPoint cell;
};

/// The tiles of "china", "province" or "world", row by row; none for any other region.
QList<Tile> regionTiles(const QString &region);

} // namespace standin::charts
