#include "standin/host/core/hostapplication.h"
#include "support/headlessprocess.h"

#include <gmock/gmock.h>

#include <cxxabi.h>

extern "C" void *__dso_handle; // NOLINT(bugprone-reserved-identifier)

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    // CTest lists the tests without the suppressions that an application object would need.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const HeadlessProcess process;
    const standin::HostApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();

    // Unloading destroys the add-in's statics while the application object still lives. Here they belong to the
    // program, so have them destroyed at the same point.
    abi::__cxa_finalize(__dso_handle);
    return result;
}
