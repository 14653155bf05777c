#pragma once

/// Hears that somebody has signed in or out.
class IKUserInfoEvent
{
public:
    virtual void onUserInfoChanged() = 0;

protected:
    ~IKUserInfoEvent() = default;
};
