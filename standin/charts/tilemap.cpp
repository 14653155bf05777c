#include "standin/charts/tilemap.h"

#include <QHash>
#include <QStringList>

namespace standin::charts {

QList<Tile> regionTiles(const QString &region)
{
    // One text a row, one word a cell; a dot is an empty cell.
    static const QHash<QString, QStringList> layouts = {
        {"china",
         {".  .  .  .  .  .  .  HL", "XJ .  .  NM BJ .  LN JL", ".  GS NX SX HE TJ .  .", "XZ QH SN HA AH SD .  .",
          ".  SC CQ HB JX JS SH .", ".  YN GZ HN FJ ZJ .  .", ".  .  GX GD .  .  .  .", ".  .  HI .  .  .  .  ."}},
        {"province",
         {". Hills North Lakes .", "West Mills City Park East", "Vale Farms Fort Port Bay", ". Delta South Cape ."}},
        {"world",
         {"CA .  .  .  GB NO SE FI RU .  .", "US .  .  .  FR DE PL KZ MN KR JP", "MX CU .  .  ES IT TR IR CN .  .",
          ".  CO VE .  MA EG SA .  IN TH PH", ".  PE BR .  NG KE .  .  .  ID .", ".  CL AR .  .  ZA .  .  .  AU NZ"}},
    };

    QList<Tile> tiles;
    const QStringList rows = layouts.value(region);
    for (int y = 0; y < rows.size(); ++y) {
        const QStringList names = rows[y].split(' ', Qt::SkipEmptyParts);
        for (int x = 0; x < names.size(); ++x) {
            if (names[x] != ".")
                tiles.append({names[x], {x, y}});
        }
    }
    return tiles;
}

} // namespace standin::charts
