#pragma once

namespace standin {

/// What has to be settled before the application object exists.
void prepareProcess();

} // namespace standin
