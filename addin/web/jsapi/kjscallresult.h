#pragma once

#include "dizaver/kxwebviewjscontext.h"

// The conventions that all of the add-in's page calls share; docs/page-calls.md describes them.

inline constexpr char InvalidInputText[] = "input json invalid";

/// Answers {"callstatus": "error", "errormsg": text}.
void setCallError(KxWebViewJSContext &context, const QString &text);

/// {"status": "ok"} or {"status": "error"}
QVariantMap statusMap(bool ok);

/// The page function that is to get the call's later answer; empty when the page named none.
QString callbackName(const KxWebViewJSContext &context);

/// A call as a page would have made it, for handing one page call on to another.
KxWebViewJSContext makeCallContext(const QString &callback, const QVariantMap &parameters);
