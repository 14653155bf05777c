/*
 * Supplies the add-in by loading it from its library.
 */
#include "support/testhost.h"

std::unique_ptr<standin::AddIn> loadTestAddIn()
{
    return standin::AddIn::loadLibrary();
}
