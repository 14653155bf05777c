#pragma once

#include "os/variant.h"

/// Whether both have the same type and value. Values of a type that cannot be compared are never equal.
bool variantEquals(const VARIANT &a, const VARIANT &b);
