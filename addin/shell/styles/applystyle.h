#pragma once

#include "os/variant.h"

#include <QString>

enum class ApplyStyleResult { Applied, NoChart, Refused };

/// Gives the selected chart the look of a style file, as one undo step or as a part of the host's open format
/// transaction. The chart gets @p styleNumber back afterwards, unless that is unknown.
ApplyStyleResult applyStyleToSelectedChart(const QString &path, const VARIANT &styleNumber);
