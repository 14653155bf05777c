#pragma once

#include "hullkit/iktaskpane.h"

#include <memory>

namespace standin {

/// The add-in, which stays loaded for as long as this object lives.
class AddIn
{
public:
    static constexpr char Name[] = "plotbay";

    /// Loads the library from the plug-in folder. Throws StartupError.
    static std::unique_ptr<AddIn> loadLibrary();

    virtual ~AddIn() = default;
    virtual QWidget *createTaskPane(QWidget *parent, QObject *hostPane, const QString &commandName) = 0;
};

} // namespace standin
