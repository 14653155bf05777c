#pragma once

#include "standin/charts/charttemplate.h"

namespace standin {

class Document;

enum class ColorSource { Template, DocumentTheme };

/// Inserts a chart made from the template: on the selected data when that suits it, else on its sample data.
/// Returns the new shape's id, or 0.
int insertTemplate(Document &document, const charts::ChartTemplate &source, ColorSource colors);
/// Gives a chart of the document the template's kind, type and look.
bool applyTemplate(Document &document, int shapeId, const charts::ChartTemplate &source, ColorSource colors);

} // namespace standin
