#pragma once

#include "standin/charts/charttemplate.h"
#include "standin/host/document/document.h"

/// A shape with a sample chart of the type key.
standin::Shape chartShape(const char *type = "clustered-column");
/// A document with that many clustered columns on each page, each page led by a line chart and a text box. A text
/// document has them all on its one page. The first of the columns is selected.
standin::Content contentWithColumns(const QString &app, const QVector<int> &counts);

/// The id of the first shape with a chart of the kind, or without a kind of the first text box; 0 when there is none.
int firstShapeOf(const standin::Document &document, std::optional<standin::charts::Kind> kind);

/// A template in a look that no built-in style has.
standin::charts::ChartTemplate darkTemplate(const char *type = "clustered-column",
                                            standin::charts::Kind kind = standin::charts::Kind::Normal);
/// Returns the path.
QString writeFile(const QString &path, const QByteArray &content);
