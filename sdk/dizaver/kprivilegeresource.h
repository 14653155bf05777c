#pragma once

/// The suite's newer generation of membership features.
class KPrivilegeResource
{
public:
    /// Whether it is rolled out to this installation: the cloud switch "PrivilegeResource".
    static bool isSwitchOn();
};
