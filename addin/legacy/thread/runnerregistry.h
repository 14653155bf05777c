#pragma once

#include <QSharedPointer>
#include <QString>

namespace tilbo::base {

class KThreadRunner;

/// The runner of that name, created on first use; null for an unknown name.
QSharedPointer<KThreadRunner> findOrCreateRunner(const QString &name);

/// Releases every runner. It runs once by itself, when the application quits.
void clearRunnerRegistry();

} // namespace tilbo::base
