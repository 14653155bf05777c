#pragma once

#include <QVariantMap>

class QWidget;

/// Builds the parts of the user interface that the suite's operator decides on.
/// KxApplication::operationStrategyProxy() hands it out.
class KOperationStrategyProxy
{
public:
    enum MessageType {
        /// The content of a dialog's header. Arguments: {"appId"}.
        CreateDialogHeader = 524,
    };

    /// True when the message was understood; `result` is then a new child of `owner`.
    bool Invoke(int messageType, QWidget *&result, QWidget *owner, const QVariantMap &arguments);
};
