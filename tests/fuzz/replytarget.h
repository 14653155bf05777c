#pragma once

#include "support/testhost.h"

/// Hands one input to every parser of the service's replies, and to the selected chart as its tag.
/// What must hold for any input is checked with the tests' expectations.
class ReplyTarget
{
public:
    /// The folder of its seed and findings.
    static constexpr char Inputs[] = FUZZ_INPUTS "/replies/";

    void run(const QByteArray &input);

private:
    void writeTagOver(const QString &description);

    TestHost m_host;
};
