#pragma once

#include <memory>

/// Everything that loading the add-in sets up; destroying it takes all of that back, in the reverse order.
/// It starts no thread, timer, window or request.
class AddInModule
{
public:
    AddInModule();
    ~AddInModule();

private:
    struct Steps;
    std::unique_ptr<Steps> m_steps;
};
